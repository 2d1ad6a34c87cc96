#include "files/buildingrecord.h"

#include "files/ownfile.h"
#include "files/systemproblem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace {

// The book is a row of places of one size, each for one note and locked by the copy that
// writes it; the first holds the heading that marks the book as the program's.
constexpr qint64 placeSize = 8192;
constexpr qint64 mostPlaces = 1024;
// Tries to open the book before it is taken to be going away again and again for another
// reason.
constexpr int openTries = 10;

const QByteArray &heading()
{
    static const QByteArray text("Round Robin: files being built\n");
    return text;
}

QString systemProblem()
{
    return SystemProblem::of(errno);
}

// A lock of the open book's own (the lock goes with the handle, so a copy ended in any way
// lets go of it), over length bytes from start; 0 for all to the end.
bool lockRange(int book, short type, qint64 start, qint64 length, bool wait)
{
    struct flock range = {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = start;
    range.l_len = length;
    for (;;) {
        if (::fcntl(book, wait ? F_OFD_SETLKW : F_OFD_SETLK, &range) == 0)
            return true;
        if (errno != EINTR)
            return false;
    }
}

void unlockRange(int book, qint64 start, qint64 length)
{
    lockRange(book, F_UNLCK, start, length, false);
}

QByteArray readAt(int book, qint64 offset, qint64 size)
{
    QByteArray bytes(size, '\0');
    const ssize_t got = ::pread(book, bytes.data(), std::size_t(size), offset);
    bytes.truncate(got > 0 ? qsizetype(got) : 0);
    return bytes;
}

bool isBlank(const QByteArray &bytes)
{
    return std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return c == '\0'; });
}

// Writes all the bytes at offset; on failure errno says why.
bool writeAt(int book, qint64 offset, const QByteArray &bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const ssize_t done = ::pwrite(book, bytes.constData() + written,
                                      std::size_t(bytes.size() - written), offset + written);
        if (done == 0)
            errno = EIO;
        if (done == 0 || (done < 0 && errno != EINTR))
            return false;
        written += qMax<ssize_t>(done, 0);
    }
    return true;
}

bool writePlace(int book, qint64 place, const QByteArray &bytes)
{
    QByteArray whole = bytes;
    whole.resize(placeSize, '\0');
    return writeAt(book, place * placeSize, whole);
}

// "made <device> <inode> <birth> <length>\n<path>" or "naming <length>\n<path>".
QByteArray encoded(const BuildingRecord::Note &note)
{
    const QByteArray path = QFile::encodeName(note.path);
    QByteArray line = note.made ? "made " + QByteArray::number(note.device) + ' ' +
                                      QByteArray::number(note.inode) + ' ' +
                                      QByteArray::number(note.birth) + ' '
                                : QByteArray("naming ");
    return line + QByteArray::number(path.size()) + '\n' + path;
}

// Whether the file system keeps its files' inode numbers on the disk. FAT and exFAT make one
// up for a file each time it is read into memory, and a stick plugged in again gets another
// device number, so there a file is told by its name and the moment it was made alone.
bool keepsInodes(const struct statfs &system)
{
    return system.f_type != MSDOS_SUPER_MAGIC && system.f_type != EXFAT_SUPER_MAGIC;
}

// The identity of a file: of the open handle with AT_EMPTY_PATH and "", else of path in folder.
bool identityOf(int folder, const char *path, int flags, BuildingRecord::Note *note,
                struct statx *info)
{
    struct statfs system;
    if (::statx(folder, path, flags | AT_SYMLINK_NOFOLLOW,
                STATX_TYPE | STATX_INO | STATX_SIZE | STATX_BTIME, info) != 0 ||
        ((flags & AT_EMPTY_PATH) ? ::fstatfs(folder, &system) : ::statfs(path, &system)) != 0)
        return false;
    note->made = true;
    const bool kept = keepsInodes(system);
    note->device = kept ? (quint64(info->stx_dev_major) << 32) | info->stx_dev_minor : 0;
    note->inode = kept ? info->stx_ino : 0;
    note->birth = (info->stx_mask & STATX_BTIME)
                      ? qint64(info->stx_btime.tv_sec) * 1000000000 + info->stx_btime.tv_nsec
                      : -1;
    return true;
}

std::optional<BuildingRecord::Note> decoded(const QByteArray &bytes)
{
    const qsizetype end = bytes.indexOf('\n');
    if (end < 0)
        return std::nullopt;
    const QList<QByteArray> words = bytes.left(end).split(' ');
    BuildingRecord::Note note;
    note.made = words.value(0) == "made";
    if (words.size() != (note.made ? 5 : 2) || (!note.made && words.value(0) != "naming"))
        return std::nullopt;
    bool read = true;
    if (note.made) {
        bool device = false;
        bool inode = false;
        bool birth = false;
        note.device = words[1].toULongLong(&device);
        note.inode = words[2].toULongLong(&inode);
        note.birth = words[3].toLongLong(&birth);
        read = device && inode && birth;
    }
    bool sized = false;
    const qsizetype length = words.last().toLongLong(&sized);
    if (!read || !sized || length <= 0 || end + 1 + length > bytes.size())
        return std::nullopt;
    note.path = QFile::decodeName(bytes.mid(end + 1, length));
    return note;
}

// Opens the book at path, making it if create says so; -1 when there is none to use, with
// *problem saying why unless there simply is none.
int openBook(const QString &path, bool create, QString *problem)
{
    const QString shown = QDir::toNativeSeparators(path);
    const QByteArray local = QFile::encodeName(path);
    constexpr int flags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    for (int attempt = 0; attempt < openTries; ++attempt) {
        bool made = create;
        int book = create ? ::open(local.constData(), flags | O_CREAT | O_EXCL, 0600) : -1;
        if (book < 0 && (!create || errno == EEXIST)) {
            made = false;
            book = ::open(local.constData(), flags);
            if (book < 0 && create && errno == ENOENT)
                continue; // removed in between
        }
        if (book < 0) {
            if (create || errno != ENOENT)
                *problem =
                    QCoreApplication::translate("BuildingRecord", "\"%1\" could not be opened: %2")
                        .arg(shown, systemProblem());
            return -1;
        }
        struct stat info;
        if (::fstat(book, &info) != 0 || !S_ISREG(info.st_mode)) {
            *problem = QCoreApplication::translate("BuildingRecord", "\"%1\" is not a regular file")
                           .arg(shown);
            ::close(book);
            return -1;
        }
        // One copy at a time looks at the heading and writes it into a new book.
        if (!lockRange(book, F_WRLCK, 0, placeSize, true)) {
            *problem =
                QCoreApplication::translate("BuildingRecord", "\"%1\" could not be locked: %2")
                    .arg(shown, systemProblem());
            ::close(book);
            return -1;
        }
        // The book was removed meanwhile, as the last copy to use it left it empty.
        if (!OwnFile::isNamed(book, path)) {
            ::close(book);
            continue;
        }
        const QByteArray start = readAt(book, 0, heading().size());
        if (start == heading()) {
            unlockRange(book, 0, placeSize);
            return book;
        }
        // Empty: just made, or made by a copy ended before it wrote the heading. It holds
        // nothing, so it is the program's to finish (and to clear).
        if (start.isEmpty()) {
            if (writeAt(book, 0, heading())) {
                // The book's name goes onto the disk with it, before any note is relied on.
                if (made)
                    OwnFile::syncFolderOf(path);
                unlockRange(book, 0, placeSize);
                return book;
            }
            *problem =
                QCoreApplication::translate("BuildingRecord", "\"%1\" could not be written: %2")
                    .arg(shown, systemProblem());
            if (made)
                ::unlink(local.constData());
        } else {
            *problem = QCoreApplication::translate(
                           "BuildingRecord", "\"%1\" is not the program's, so it is left as it is")
                           .arg(shown);
        }
        ::close(book);
        return -1;
    }
    *problem = QCoreApplication::translate("BuildingRecord", "\"%1\" kept going away").arg(shown);
    return -1;
}

// Removes the book when no copy holds a place in it and no note is left.
void removeIfEmpty(int book, const QString &path)
{
    struct stat info;
    if (!lockRange(book, F_WRLCK, 0, 0, false) || ::fstat(book, &info) != 0 ||
        !OwnFile::isNamed(book, path))
        return;
    if (isBlank(readAt(book, placeSize, qMax<qint64>(0, qint64(info.st_size) - placeSize))))
        ::unlink(QFile::encodeName(path).constData());
}

} // namespace

bool BuildingRecord::identify(int handle, const QString &path, Note *note)
{
    struct statx info;
    note->path = path;
    return identityOf(handle, "", AT_EMPTY_PATH, note, &info);
}

bool BuildingRecord::isNoted(const Note &note)
{
    Note found;
    struct statx info;
    if (!identityOf(AT_FDCWD, QFile::encodeName(note.path).constData(), 0, &found, &info) ||
        !S_ISREG(info.stx_mode))
        return false;
    if (!note.made)
        return info.stx_size == 0;
    return found.device == note.device && found.inode == note.inode && found.birth == note.birth;
}

QString BuildingRecord::bookName()
{
    return QStringLiteral("building-files");
}

BuildingRecord::BuildingRecord(const QString &folder)
    : m_bookPath(QDir(folder).absoluteFilePath(bookName()))
{
    for (int attempt = 0; attempt < openTries; ++attempt) {
        const int book = openBook(m_bookPath, true, &m_problem);
        if (book < 0)
            return;
        qint64 place = 1;
        for (; place <= mostPlaces; ++place) {
            const qint64 start = place * placeSize;
            if (!lockRange(book, F_WRLCK, start, placeSize, false)) {
                if (errno == EAGAIN || errno == EACCES)
                    continue; // a running copy's
                m_problem =
                    QCoreApplication::translate("BuildingRecord", "\"%1\" could not be locked: %2")
                        .arg(QDir::toNativeSeparators(m_bookPath), systemProblem());
                ::close(book);
                return;
            }
            // A note of a copy that ended midway stays for the next start to clear.
            if (isBlank(readAt(book, start, placeSize)))
                break;
            unlockRange(book, start, placeSize);
        }
        if (place > mostPlaces) {
            m_problem = QCoreApplication::translate("BuildingRecord", "\"%1\" has no free place")
                            .arg(QDir::toNativeSeparators(m_bookPath));
            ::close(book);
            return;
        }
        // The book may have been removed between opening it and taking the place.
        if (OwnFile::isNamed(book, m_bookPath)) {
            m_book = book;
            m_place = place;
            m_problem.clear();
            return;
        }
        ::close(book);
    }
    m_problem = QCoreApplication::translate("BuildingRecord", "\"%1\" kept going away")
                    .arg(QDir::toNativeSeparators(m_bookPath));
}

BuildingRecord::~BuildingRecord()
{
    forget();
}

bool BuildingRecord::note(const Note &note, QString *problem)
{
    const QString shown = QDir::toNativeSeparators(m_bookPath);
    if (m_book < 0) {
        *problem = m_problem;
        return false;
    }
    const QByteArray bytes = encoded(note);
    if (bytes.size() > placeSize) {
        *problem = QCoreApplication::translate("BuildingRecord",
                                               "the name is too long to be noted in \"%1\"")
                       .arg(shown);
        return false;
    }
    if (!writePlace(m_book, m_place, bytes) || ::fdatasync(m_book) != 0) {
        *problem = QCoreApplication::translate("BuildingRecord", "\"%1\" could not be written: %2")
                       .arg(shown, systemProblem());
        return false;
    }
    return true;
}

void BuildingRecord::forget()
{
    if (m_book < 0)
        return;
    // Not waited onto the disk: a note that comes back names a file that has its final name
    // by now, or is gone, so it leads to nothing.
    writePlace(m_book, m_place, QByteArray());
    removeIfEmpty(m_book, m_bookPath);
    ::close(m_book);
    m_book = -1;
}

void BuildingRecord::takeLeftNotes(const QString &folder,
                                   const std::function<void(const Note &)> &leftBehind)
{
    const QString path = QDir(folder).absoluteFilePath(bookName());
    QString ignored;
    const int book = openBook(path, false, &ignored);
    if (book < 0)
        return;
    struct stat info;
    if (::fstat(book, &info) == 0) {
        for (qint64 place = 1; place * placeSize < qint64(info.st_size); ++place) {
            const qint64 start = place * placeSize;
            // A place locked is a running copy's.
            if (!lockRange(book, F_WRLCK, start, placeSize, false))
                continue;
            const QByteArray bytes = readAt(book, start, placeSize);
            if (const std::optional<Note> note = decoded(bytes))
                leftBehind(*note);
            if (!isBlank(bytes))
                writePlace(book, place, QByteArray());
            unlockRange(book, start, placeSize);
        }
    }
    removeIfEmpty(book, path);
    ::close(book);
}
