#include "files/buildingfile.h"

#include "files/buildingrecord.h"
#include "files/ownfile.h"
#include "files/systemproblem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Tries of new names before the folder is taken to refuse new files for another reason.
constexpr int nameTries = 100;

struct Settings
{
    QString recordFolder;
    bool unnamedRefused = false;
};

Settings &settings()
{
    static Settings kept;
    return kept;
}

const QString &marker()
{
    static const QString text = QStringLiteral(".new-");
    return text;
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

QString folderOf(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

QString recordFolderFor(const QString &target)
{
    const QString &set = settings().recordFolder;
    return set.isEmpty() ? folderOf(target) : set;
}

// Gives the unnamed file open as handle the name in folder; fails with EEXIST when it is taken.
int linkUnnamed(int handle, int folder, const QByteArray &name)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(handle);
    if (::linkat(AT_FDCWD, self.constData(), folder, name.constData(), AT_SYMLINK_FOLLOW) == 0)
        return 0;
    if (errno != ENOENT)
        return -1;
    // Without /proc: this way needs the right to look up any file, which root has.
    return ::linkat(handle, "", folder, name.constData(), AT_EMPTY_PATH);
}

} // namespace

const std::array<QLatin1String, 3> &BuildingFile::engineSuffixes()
{
    static const std::array<QLatin1String, 3> suffixes{
        QLatin1String("-journal"), QLatin1String("-wal"), QLatin1String("-shm")};
    return suffixes;
}

void BuildingFile::keepRecordsIn(const QString &folder)
{
    settings().recordFolder = folder.isEmpty() ? QString() : QFileInfo(folder).absoluteFilePath();
}

void BuildingFile::setUnnamedFilesRefused(bool refused)
{
    settings().unnamedRefused = refused;
}

BuildingFile::BuildingFile(const QString &target, unsigned int permissions, Naming naming)
    : m_target(QFileInfo(target).absoluteFilePath())
{
    if (naming == Naming::unnamedWherePossible && makeUnnamed(permissions))
        return;
    makeNamed(permissions);
}

BuildingFile::~BuildingFile()
{
    remove();
}

bool BuildingFile::makeUnnamed(unsigned int permissions)
{
    if (settings().unnamedRefused)
        return false;
    const int fd =
        ::open(local(folderOf(m_target)).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, permissions);
    if (fd >= 0) {
        m_handle = fd;
        return true;
    }
    // What a file system without unnamed files answers, and a kernel that does not know them.
    if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL || errno == ENOSYS)
        return false;
    m_problem = QCoreApplication::translate("BuildingFile", "\"%1\" could not be made: %2")
                    .arg(QDir::toNativeSeparators(m_target), SystemProblem::of(errno));
    return true;
}

void BuildingFile::makeNamed(unsigned int permissions)
{
    auto record = std::make_unique<BuildingRecord>(recordFolderFor(m_target));
    if (!record->isHeld()) {
        m_problem = QCoreApplication::translate("BuildingFile",
                                                "no new file could be made beside \"%1\": %2")
                        .arg(QDir::toNativeSeparators(m_target), record->problem());
        return;
    }
    for (int attempt = 0; attempt < nameTries; ++attempt) {
        const QString candidate = m_target + marker() + randomPart();
        const QByteArray name = local(candidate);
        // The note never names a file that is there already.
        struct stat taken;
        if (::lstat(name.constData(), &taken) == 0)
            continue;
        QString problem;
        if (!record->note({candidate, false, 0, 0}, &problem)) {
            m_problem = QCoreApplication::translate("BuildingFile",
                                                    "no new file could be made beside \"%1\": %2")
                            .arg(QDir::toNativeSeparators(m_target), problem);
            return;
        }
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              permissions);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            m_problem = QCoreApplication::translate("BuildingFile", "\"%1\" could not be made: %2")
                            .arg(QDir::toNativeSeparators(candidate), SystemProblem::of(errno));
            return;
        }
        // From here on the note says which file it is, before anything is written into it.
        BuildingRecord::Note made;
        if (!BuildingRecord::identify(fd, candidate, &made) || !record->note(made, &problem)) {
            if (problem.isEmpty())
                problem = SystemProblem::of(errno);
            ::unlink(name.constData());
            ::close(fd);
            m_problem = QCoreApplication::translate("BuildingFile",
                                                    "no new file could be made beside \"%1\": %2")
                            .arg(QDir::toNativeSeparators(m_target), problem);
            return;
        }
        m_path = candidate;
        m_handle = fd;
        m_record = std::move(record);
        return;
    }
    m_problem =
        QCoreApplication::translate("BuildingFile", "no new file could be made beside \"%1\"")
            .arg(QDir::toNativeSeparators(m_target));
}

bool BuildingFile::place(Placing placing, QString *error)
{
    if (m_handle < 0) {
        *error = m_problem.isEmpty()
                     ? QCoreApplication::translate("BuildingFile", "the new file is gone")
                     : m_problem;
        return false;
    }
    if (::fsync(m_handle) != 0) {
        *error = QCoreApplication::translate("BuildingFile", "it could not be put on the disk: %1")
                     .arg(SystemProblem::of(errno));
        return false;
    }
    return m_path.isEmpty() ? placeUnnamed(placing, error) : placeNamed(placing, error);
}

bool BuildingFile::placeNamed(Placing placing, QString *error)
{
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
        *error = errno == EEXIST
                     ? QCoreApplication::translate("BuildingFile", "the file is there already")
                     : SystemProblem::of(errno);
        return false;
    }
    // The placed file is no building file any more. Letting go of it at once matters: the
    // engine's locks on a file are the process's, and closing a handle on the file later,
    // once the store is open on it, would drop them.
    release();
    m_path.clear();
    OwnFile::syncFolderOf(m_target);
    m_record.reset();
    return true;
}

bool BuildingFile::placeUnnamed(Placing placing, QString *error)
{
    const QFileInfo target(m_target);
    const int folder =
        ::open(local(target.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        *error = SystemProblem::of(errno);
        return false;
    }
    const QByteArray name = local(target.fileName());
    // Straight onto the name where it is free: a link never takes a name that is taken.
    QString problem;
    if (linkUnnamed(m_handle, folder, name) != 0) {
        if (errno != EEXIST)
            problem = SystemProblem::of(errno);
        else if (placing == Placing::keepExisting)
            problem = QCoreApplication::translate("BuildingFile", "the file is there already");
        else
            problem = replaceThroughMomentaryName(folder, name);
    }
    if (problem.isEmpty())
        ::fsync(folder);
    ::close(folder);
    if (!problem.isEmpty()) {
        *error = problem;
        return false;
    }
    release();
    return true;
}

// A file takes the place of another only by a rename, which needs a name to rename from: the
// unnamed file gets one for a moment, noted first with the very file it names, so that even a
// copy ended in that moment leaves nothing the next start cannot clear.
QString BuildingFile::replaceThroughMomentaryName(int folder, const QByteArray &name)
{
    BuildingRecord::Note made;
    if (!BuildingRecord::identify(m_handle, QString(), &made))
        return SystemProblem::of(errno);
    BuildingRecord record(recordFolderFor(m_target));
    if (!record.isHeld())
        return record.problem();
    for (int attempt = 0; attempt < nameTries; ++attempt) {
        const QString momentary = m_target + marker() + randomPart();
        const QByteArray momentaryName = local(QFileInfo(momentary).fileName());
        made.path = momentary;
        QString problem;
        if (!record.note(made, &problem))
            return problem;
        if (linkUnnamed(m_handle, folder, momentaryName) != 0) {
            if (errno == EEXIST)
                continue;
            return SystemProblem::of(errno);
        }
        if (::renameat(folder, momentaryName.constData(), folder, name.constData()) == 0)
            return QString();
        problem = SystemProblem::of(errno);
        if (BuildingRecord::isNoted(made))
            ::unlink(local(momentary).constData());
        return problem;
    }
    return QCoreApplication::translate("BuildingFile", "no new name could be found beside \"%1\"")
        .arg(QDir::toNativeSeparators(m_target));
}

void BuildingFile::remove()
{
    if (!m_path.isEmpty()) {
        for (const QLatin1String &suffix : engineSuffixes())
            OwnFile::removeIfRegular(m_path + suffix);
        // Only the very file built: one put in its place meanwhile is not the program's.
        if (m_handle >= 0 && OwnFile::isNamed(m_handle, m_path))
            ::unlink(local(m_path).constData());
    }
    // An unnamed file goes as its handle is closed.
    release();
    m_path.clear();
    m_record.reset();
}

void BuildingFile::release()
{
    if (m_handle >= 0)
        ::close(m_handle);
    m_handle = -1;
}

void BuildingFile::clearLeftovers(const QString &folder)
{
    BuildingRecord::takeLeftNotes(folder, [](const BuildingRecord::Note &note) {
        if (!BuildingRecord::isNoted(note))
            return;
        for (const QLatin1String &suffix : engineSuffixes())
            OwnFile::removeIfRegular(note.path + suffix);
        ::unlink(local(note.path).constData());
    });
}
