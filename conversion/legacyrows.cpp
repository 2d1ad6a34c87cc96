#include "conversion/legacyrows.h"

#include "files/ownfile.h"

#include <QByteArray>
#include <QFile>

#include <fcntl.h>
#include <unistd.h>

bool LegacyRows::hasAccessHeader(const QString &path)
{
    // A link or a named pipe is no old store: it is neither followed nor opened, and the
    // file is opened so that nothing can hold the program up.
    if (!OwnFile::refusal(path).isEmpty())
        return false;
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    const QByteArray head = file.read(19);
    if (head.size() < 19 || !head.startsWith(QByteArrayView("\x00\x01\x00\x00", 4)))
        return false;
    const QByteArray kind = head.mid(4, 15);
    return kind == "Standard Jet DB" || kind == "Standard ACE DB";
}
