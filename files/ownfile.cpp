/*
 * Looks at what a name itself stands for, using lstat so that a link is seen as a link and not as
 * its target. An empty string from refusal() means the path may be used; otherwise the text tells
 * the user what is in the way. The other functions remove a regular file, compare an open handle
 * with a name, and put a folder's entries on the disk.
 */
#include "files/ownfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a file of another kind is, in the user's words.
QString kindName(mode_t mode)
{
    if (S_ISDIR(mode))
        return QCoreApplication::translate("OwnFile", "a folder");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("OwnFile", "a named pipe");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("OwnFile", "a socket");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("OwnFile", "a device");
    return QCoreApplication::translate("OwnFile", "a file of an unusual kind");
}

} // namespace

namespace OwnFile {

QString refusal(const QString &path)
{
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
        // A missing file is no obstacle, so it gets the same answer as a regular one.
        if (errno == ENOENT)
            return QString();
        return QCoreApplication::translate("OwnFile", "it cannot be looked at: %1")
            .arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    if (S_ISREG(info.st_mode))
        return QString();
    if (S_ISLNK(info.st_mode))
        return QCoreApplication::translate(
            "OwnFile", "it is a symbolic link, and the program follows no link: it "
                       "reads and writes only files of its own. Put the file itself "
                       "in its place, or remove the link");
    return QCoreApplication::translate("OwnFile", "it is %1, not a regular file. Move it away")
        .arg(kindName(info.st_mode));
}

// False also when nothing has the name or the removal fails.
bool removeIfRegular(const QString &path)
{
    const QByteArray local = QFile::encodeName(path);
    struct stat info;
    return ::lstat(local.constData(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::unlink(local.constData()) == 0;
}

// An unlinked file can still be open, so the handle alone does not show that the name leads to it.
// BuildingRecord asks this after locking its book: a lock on a removed book would not keep out a
// copy that opens a new one.
bool isNamed(int handle, const QString &path)
{
    struct stat opened;
    struct stat named;
    return ::fstat(handle, &opened) == 0 &&
           ::lstat(QFile::encodeName(path).constData(), &named) == 0 && S_ISREG(named.st_mode) &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// A new name is an entry in its folder, so syncing the file alone need not make the name last.
// Failure is not reported.
void syncFolderOf(const QString &path)
{
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    ::fsync(folder);
    ::close(folder);
}

} // namespace OwnFile
