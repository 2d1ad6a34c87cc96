#pragma once

#include <QString>

// Where the store "data.mdb" and the text files live. A portable copy keeps them in its own
// folder; an installed program, whose folder its user cannot write, in the user's data folder.
namespace DataFolder {

// Where the menu entry of a program installed in programFolder lies, as the install rules put
// it. A portable copy has none there.
QString installedMenuEntry(const QString &programFolder);

// userFolder for an installed program (its menu entry lies beside its folder): that folder
// belongs to the system, even to a user who may write it, such as root. Otherwise programFolder
// when it holds a "data.mdb" (of any kind) or can be written, else userFolder. userFolder is
// made (for this user only) when it is chosen and missing; it is returned even when it cannot
// be made: the store's load then says that its file cannot be created there. Without a
// userFolder (no home to put it in) programFolder stays the choice.
QString choose(const QString &programFolder, const QString &userFolder);

// The user's data folder for the program, "$XDG_DATA_HOME/Round Robin", by default
// "~/.local/share/Round Robin". As the desktop's base folders are only ever absolute paths, a
// relative XDG_DATA_HOME is ignored as a missing one is, and dropped from the program's
// environment, so that nothing the program starts lands under its current folder either.
QString userFolder();

} // namespace DataFolder
