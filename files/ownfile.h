#pragma once

#include <QString>

// The rule for every file the program keeps in its folder (the store and the files the engine
// keeps beside it, the text files, printed copies): such a file is used only when it is a
// regular file or absent. A symbolic link is never followed, so nothing outside the folder is
// ever read or written through one, and anything else (a folder, a named pipe, a device) is
// never opened, so none can hold the program up.
namespace OwnFile {

// Empty when the file at path may be used: it is absent or a regular file. Otherwise why it
// is not used, as the end of a sentence for the user ("it is a symbolic link, …"), found
// without following a link and without opening anything.
QString refusal(const QString &path);

// Removes the file at path when it is a regular file; a link or anything else of that name
// stays as it is. True when it was removed.
bool removeIfRegular(const QString &path);

// Whether the open file handle is still the regular file named path, the name itself: not
// removed, not replaced by another file or a link since it was opened.
bool isNamed(int handle, const QString &path);

// Puts the folder that holds path onto the disk, so that a name made or changed in it lasts.
void syncFolderOf(const QString &path);

} // namespace OwnFile
