#pragma once

#include <QString>

// The floor of writing the text file, and the state of the folder each timed write starts
// from, shared by the text file's benchmarks through the library and through the window.
namespace PlainTextFile {

// What a timed write finds: no file of its name, or the complete file of the write before,
// which it replaces.
enum class Target { newFile, replacing };

// "a new file" or "replacing one", for the figures.
const char *targetName(Target target);

// Makes path ready for a timed write of target, outside the clock: for a new file the old one
// removed and the removal on the disk; for replacing one the text file of competitors there
// and on the disk, written by write() unless a write before left it.
void prepare(const QString &path, Target target, int competitors);

// The floor: the round lines of competitors, made by the lists' own line making, written as
// they come into a new file beside path by plain system calls, each chunk written while the
// next is made and the written bytes put on the disk along the way, as the program does; then
// one last fdatasync, renamed over path and the folder's new entry put on the disk, as the
// program replaces a file; false when any of that failed.
bool write(const QString &path, int competitors);

// Whether two files hold the same bytes.
bool sameBytes(const QString &one, const QString &other);

} // namespace PlainTextFile
