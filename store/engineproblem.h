#pragma once

#include <QString>

struct sqlite3;

// Why the engine refused the last statement on a connection, as a sentence in the program's
// words: busy, the disk full (or the file grown to the largest size allowed), the file not
// writable, or the engine's own text for anything else. Called right after the call that
// failed, before anything else can set the system's error.
namespace EngineProblem {

QString of(sqlite3 *db);

// Whether the engine refused because the file is no database or a damaged one, which no
// later try can change; busy, unreachable or unwritable files may pass later.
bool isNoDatabase(sqlite3 *db);

} // namespace EngineProblem
