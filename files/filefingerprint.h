#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// What makes a file the very file it was: which file it is on its disk, its size and time of
// change, and a digest of its whole content. Two fingerprints of one name are equal only when
// the name still leads to the same, unchanged file.
struct FileFingerprint
{
    // The fingerprint of the regular file at path (a link is not followed), or nothing when
    // it cannot be read, *error saying why.
    static std::optional<FileFingerprint> of(const QString &path, QString *error);

    bool operator==(const FileFingerprint &) const = default;

    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 changedNs = 0;
    QByteArray digest;
};
