/*
 * Reads a file's identity and SHA-256 digest through one open handle, so both describe the same
 * file even if its name passes to another one meanwhile.
 */
#include "files/filefingerprint.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::optional<FileFingerprint> FileFingerprint::of(const QString &path, QString *error)
{
    const auto failed = [&](int code) {
        *error =
            QCoreApplication::translate("FileFingerprint", "The file \"%1\" could not be read: %2.")
                .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(code)));
        return std::nullopt;
    };
    // O_NONBLOCK keeps a named pipe without a writer from holding up the open; a link as the last
    // part of path fails here with ELOOP.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return failed(errno);
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        // Kept first, as close() may change errno.
        const int code = errno;
        ::close(fd);
        return failed(code);
    }
    // Once opened, file owns fd and closes it on each later return.
    QFile file;
    if (!S_ISREG(info.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return failed(S_ISREG(info.st_mode) ? EIO : EINVAL);
    }
    QCryptographicHash digest(QCryptographicHash::Sha256);
    if (!digest.addData(&file))
        return failed(EIO);
    FileFingerprint fingerprint;
    fingerprint.device = info.st_dev;
    fingerprint.inode = info.st_ino;
    fingerprint.size = info.st_size;
    // In nanoseconds: 2 s and 5 ns give 2000000005.
    fingerprint.changedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    fingerprint.digest = digest.result();
    return fingerprint;
}
