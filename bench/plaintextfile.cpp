#include "plaintextfile.h"

#include "plainroundtext.h"

#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace PlainTextFile {

namespace {

// Puts the folder's entries of path on the disk.
bool syncFolderOf(const QString &path)
{
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY);
    if (folder < 0)
        return false;
    const bool synced = ::fsync(folder) == 0;
    return ::close(folder) == 0 && synced;
}

} // namespace

const char *targetName(Target target)
{
    return target == Target::newFile ? "a new file" : "replacing one";
}

void prepare(const QString &path, Target target, int competitors)
{
    if (target == Target::newFile) {
        if ((QFile::exists(path) && !QFile::remove(path)) || !syncFolderOf(path))
            qFatal("%s could not be removed", qPrintable(path));
        return;
    }
    // Both the program and the floor leave their file on the disk, so either's will do.
    if (!QFile::exists(path) && !write(path, competitors))
        qFatal("the old file %s could not be made", qPrintable(path));
}

bool write(const QString &path, int competitors)
{
    QByteArray building = QFile::encodeName(path) + ".plain-XXXXXX";
    const int fd = ::mkostemp(building.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = PlainRoundText::make(competitors,
                                              [fd](const char *data, std::size_t size) {
                                                  return ::write(fd, data, size) == ssize_t(size);
                                              }) &&
                         ::fdatasync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed ||
        ::rename(building.constData(), QFile::encodeName(path).constData()) != 0) {
        ::unlink(building.constData());
        return false;
    }
    return syncFolderOf(path);
}

bool sameBytes(const QString &one, const QString &other)
{
    QFile a(one);
    QFile b(other);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.size() != b.size())
        return false;
    while (!a.atEnd())
        if (a.read(1 << 20) != b.read(1 << 20))
            return false;
    return true;
}

} // namespace PlainTextFile
