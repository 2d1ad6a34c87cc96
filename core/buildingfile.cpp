#include "core/buildingfile.h"

#include "core/ownfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Tries of new names before the folder is taken to refuse new files for another reason.
constexpr int nameTries = 100;

const QString &marker()
{
    static const QString text = QStringLiteral(".new-");
    return text;
}

QString systemProblem(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

QString randomPart()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString part;
    for (int i = 0; i < 6; ++i)
        part += QLatin1Char(letters[QRandomGenerator::system()->bounded(62)]);
    return part;
}

QByteArray local(const QString &path)
{
    return QFile::encodeName(path);
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether fd still is the regular file named path.
bool stillNamed(int fd, const QString &path)
{
    struct stat opened;
    struct stat named;
    return ::fstat(fd, &opened) == 0 && ::lstat(local(path).constData(), &named) == 0 &&
           S_ISREG(named.st_mode) && sameFile(opened, named);
}

void syncFolderOf(const QString &path)
{
    const int folder = ::open(local(QFileInfo(path).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    ::fsync(folder);
    ::close(folder);
}

// Removes the building file at path when no copy holds it; false when one does.
bool removeUnheld(const QString &path)
{
    const int fd = ::open(local(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT;
    bool removed = false;
    // Holding it now keeps a copy that is just making a file of this name from using it.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && stillNamed(fd, path)) {
        for (const QLatin1String &suffix : BuildingFile::engineSuffixes())
            OwnFile::removeIfRegular(path + suffix);
        removed = ::unlink(local(path).constData()) == 0;
    }
    ::close(fd);
    return removed;
}

} // namespace

const std::array<QLatin1String, 3> &BuildingFile::engineSuffixes()
{
    static const std::array<QLatin1String, 3> suffixes{
        QLatin1String("-journal"), QLatin1String("-wal"), QLatin1String("-shm")};
    return suffixes;
}

BuildingFile::BuildingFile(const QString &target, unsigned int permissions)
    : m_target(QFileInfo(target).absoluteFilePath())
{
    for (int attempt = 0; attempt < nameTries; ++attempt) {
        const QString candidate = m_target + marker() + randomPart();
        const int fd = ::open(local(candidate).constData(),
                              O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, permissions);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            m_problem = QStringLiteral("\"%1\" could not be made: %2")
                            .arg(QDir::toNativeSeparators(candidate), systemProblem(errno));
            return;
        }
        // Another copy clearing leftovers may have taken the new file away before it was
        // held; then it is made once more under another name.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && stillNamed(fd, candidate)) {
            m_path = candidate;
            m_handle = fd;
            return;
        }
        ::close(fd);
    }
    m_problem = QStringLiteral("no new file could be made beside \"%1\"")
                    .arg(QDir::toNativeSeparators(m_target));
}

BuildingFile::~BuildingFile()
{
    remove();
}

bool BuildingFile::place(Placing placing, QString *error)
{
    if (m_handle < 0) {
        *error = m_problem.isEmpty() ? QStringLiteral("the new file is gone") : m_problem;
        return false;
    }
    if (::fsync(m_handle) != 0) {
        *error = QStringLiteral("it could not be put on the disk: %1").arg(systemProblem(errno));
        return false;
    }
    const QByteArray from = local(m_path);
    const QByteArray to = local(m_target);
    int result = 0;
    if (placing == Placing::replace) {
        result = ::rename(from.constData(), to.constData());
    } else {
        result =
            ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
        if (result != 0 && (errno == EINVAL || errno == ENOSYS)) {
            // A file system without that kind of rename: a second name refuses a taken one too.
            result = ::link(from.constData(), to.constData());
            if (result == 0)
                ::unlink(from.constData());
        }
    }
    if (result != 0) {
        *error =
            errno == EEXIST ? QStringLiteral("the file is there already") : systemProblem(errno);
        return false;
    }
    // The placed file is no building file any more. Letting go of it at once matters: the
    // engine's locks on a file are the process's, and closing a handle on the file later,
    // once the store is open on it, would drop them.
    release();
    m_path.clear();
    syncFolderOf(m_target);
    return true;
}

void BuildingFile::remove()
{
    if (m_path.isEmpty())
        return;
    for (const QLatin1String &suffix : engineSuffixes())
        OwnFile::removeIfRegular(m_path + suffix);
    // Removed while still held, so no other copy can take the name in between.
    if (m_handle >= 0 && stillNamed(m_handle, m_path))
        ::unlink(local(m_path).constData());
    release();
    m_path.clear();
}

void BuildingFile::release()
{
    if (m_handle >= 0)
        ::close(m_handle);
    m_handle = -1;
}

void BuildingFile::clearLeftovers(const QString &folder, const BuiltHere &builtHere)
{
    static const QRegularExpression buildingName(
        QStringLiteral("^((.+)\\.new-[A-Za-z0-9]{6})(-journal|-wal|-shm)?$"));
    const QDir dir(folder);
    const QStringList names =
        dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const QRegularExpressionMatch match = buildingName.match(name);
        if (!match.hasMatch() || !builtHere(match.captured(2)))
            continue;
        const QString base = dir.filePath(match.captured(1));
        if (match.captured(3).isEmpty())
            removeUnheld(base);
        else if (!QFileInfo::exists(base) && !QFileInfo(base).isSymLink())
            // The engine's file of a building file that is gone; nobody can be using it.
            OwnFile::removeIfRegular(dir.filePath(name));
    }
}
