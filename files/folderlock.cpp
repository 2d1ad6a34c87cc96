/*
 * Holds an flock on an open handle to the folder, trying again until it is got or waitMs has
 * passed. The handle in m_handle stands for the lock, so closing it in the destructor lets go.
 * When the lock is not got, m_handle stays -1 and m_problem says why.
 */
#include "files/folderlock.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

FolderLock::FolderLock(const QString &folder, int waitMs)
{
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        const int code = errno;
        m_problem =
            QCoreApplication::translate("FolderLock", "the folder \"%1\" could not be opened: %2")
                .arg(QDir::toNativeSeparators(folder), QString::fromLocal8Bit(std::strerror(code)));
        return;
    }
    QElapsedTimer waited;
    waited.start();
    int code = 0;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            m_handle = fd;
            return;
        }
        code = errno;
        // Only a busy lock or an interrupted call is tried again. The time is looked at after each
        // try, so waitMs 0 still gives one try, and 25 gives tries at about 0, 10, 20 and 30 ms.
        if ((code != EWOULDBLOCK && code != EINTR) || waited.elapsed() >= waitMs)
            break;
        QThread::msleep(10);
    }
    ::close(fd);
    const QString shown = QDir::toNativeSeparators(folder);
    m_problem =
        code == EWOULDBLOCK || code == EINTR
            ? QCoreApplication::translate("FolderLock",
                                          "another copy of the program kept the folder \"%1\" busy")
                  .arg(shown)
            : QCoreApplication::translate("FolderLock", "the folder \"%1\" could not be locked: %2")
                  .arg(shown, QString::fromLocal8Bit(std::strerror(code)));
}

FolderLock::~FolderLock()
{
    if (m_handle >= 0)
        ::close(m_handle);
}
