#pragma once

#include <QString>

// Where the store "data.mdb" and the text files live. A portable copy keeps them in its own
// folder; an installed program, whose folder its user cannot write, in the user's data folder.
namespace DataFolder {

// programFolder when it holds a "data.mdb" (of any kind) or can be written; otherwise
// userFolder, made (for this user only) when it is missing. The result is returned even when
// it cannot be made: the store's load then says that its file cannot be created there. Without
// a userFolder (no home to put it in) programFolder stays the choice.
QString choose(const QString &programFolder, const QString &userFolder);

} // namespace DataFolder
