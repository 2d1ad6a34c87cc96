#pragma once

#include <QString>

// A file's or folder's path as the user reads it in a message.
namespace ShownPath {

// path made absolute and clean, in the platform's separators; a path inside the user's home
// folder starts with "~" in its place, as the user's shell writes it.
QString of(const QString &path);

} // namespace ShownPath
