#include "files/replacingfile.h"

#include "files/ownfile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

ReplacingFile::ReplacingFile(const QString &path) : m_path(QFileInfo(path).absoluteFilePath()) {}

ReplacingFile::~ReplacingFile()
{
    m_file.close();
}

bool ReplacingFile::open(QString *reason)
{
    if (const QString refusal = OwnFile::refusal(m_path); !refusal.isEmpty()) {
        *reason = refusal;
        return false;
    }
    const QByteArray local = QFile::encodeName(m_path);
    struct stat old;
    const bool exists = ::stat(local.constData(), &old) == 0;
    // Replacing the name would get round the old file's own protection.
    if (exists && ::access(local.constData(), W_OK) != 0) {
        *reason = QCoreApplication::translate("ReplacingFile", "the existing file is not writable");
        return false;
    }
    m_building =
        std::make_unique<BuildingFile>(m_path, 0666, BuildingFile::Naming::unnamedWherePossible);
    if (!m_building->isMade()) {
        *reason = m_building->problem();
        return false;
    }
    // The new file keeps what the old one allowed.
    if (exists)
        ::fchmod(m_building->handle(), old.st_mode & 07777);
    if (!m_file.open(m_building->handle(), QIODevice::WriteOnly | QIODevice::Unbuffered,
                     QFileDevice::DontCloseHandle)) {
        *reason = m_file.errorString();
        return false;
    }
    return true;
}

bool ReplacingFile::commit(QString *reason)
{
    if (!m_building || !m_file.isOpen()) {
        *reason = QCoreApplication::translate("ReplacingFile", "the file is not open");
        return false;
    }
    if (!m_file.flush()) {
        *reason = m_file.errorString();
        return false;
    }
    m_file.close();
    // A link put in the file's place meanwhile is itself replaced, never followed.
    return m_building->place(BuildingFile::Placing::replace, reason);
}
