#pragma once

#include <QString>

// What copies of the program ended midway left behind, and nothing else: the files they were
// building under names noted in the book of files being built that the program keeps in its
// folder (the store "data.mdb" and the files the engine keeps beside it, and any file written
// where the file system has no unnamed files: the text files, the competitors' names, PDFs and
// CSV files saved in any folder). Every other file is the user's, however its name ends: also
// "data.mdb.new-backup" or "data.mdb.converting".
namespace FolderLeftovers {

// Removes those leftovers; what a running copy is building stays.
void clear(const QString &folder);

} // namespace FolderLeftovers
