#pragma once

#include "files/buildingfile.h"

#include <QFile>
#include <QString>

#include <memory>

// A file written anew (a text file, a printed copy): built beside it without a name where the
// file system allows (see BuildingFile), and given the file's name only once it is complete,
// so a failed write leaves the old file as it was and an ended one leaves nothing. Only a regular
// file or none is replaced, by the name itself, so nothing is ever written through a symbolic link.
class ReplacingFile
{
public:
    explicit ReplacingFile(const QString &path);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile &) = delete;
    ReplacingFile &operator=(const ReplacingFile &) = delete;

    // Starts the new file. Refuses (false, *reason says why) a file that is a link or not a
    // regular file, and an existing file that may not be written.
    bool open(QString *reason);

    // The new file, open for writing, until commit().
    QFile &file() { return m_file; }

    // Puts the complete new file in the place of the old one, on the disk. On failure returns
    // false, *reason says why, and the old file is as it was.
    bool commit(QString *reason);

private:
    QString m_path;
    std::unique_ptr<BuildingFile> m_building;
    QFile m_file;
};
