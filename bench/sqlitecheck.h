#pragma once

struct sqlite3;

// Ends the program with what and the connection's error unless result is SQLITE_OK,
// SQLITE_DONE or SQLITE_ROW: a benchmark's own SQLite work must not fail quietly.
void checkSqlite(int result, sqlite3 *db, const char *what);
