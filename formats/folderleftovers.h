#pragma once

#include <QString>

// What copies of the program ended midway left in its folder, and nothing else: the files it
// builds there under building names (the store "data.mdb", the text files "Berger<N>.txt",
// the PDFs "Berger<N>.pdf" and CSV files "Berger<N>.csv" saved there, the competitors' names
// "competitors.txt", with the files the engine keeps beside them), and the half-built
// store "data.mdb.converting" of earlier versions. Every other file of the folder is the
// user's, however its name ends.
namespace FolderLeftovers {

// Whether the program builds files for this name (a bare file name) in its folder.
bool builtHere(const QString &targetName);

// Removes those leftovers from the folder; what a running copy is building stays.
void clear(const QString &folder);

} // namespace FolderLeftovers
