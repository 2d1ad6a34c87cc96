#include "conversion/legacyconversion.h"

#include "conversion/legacyreaderprocess.h"
#include "core/boxnumber.h"
#include "core/messages.h"
#include "core/usertext.h"
#include "files/buildingfile.h"
#include "files/filefingerprint.h"
#include "files/folderlock.h"
#include "files/shownpath.h"
#include "store/schema.h"
#include "store/storebuilder.h"
#include "store/storefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <array>
#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Past this many taken kept names something is wrong with the folder, not with the names.
constexpr int lastKeptNumber = 9999;

// How long a copy waits for another one to finish putting its new store in place.
constexpr int swapWaitMs = 30000;

QString systemProblem(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

QString keptName(int number)
{
    return number == 1 ? QStringLiteral("data-access.mdb")
                       : QStringLiteral("data-access-%1.mdb").arg(number);
}

// Whether a name is taken in the folder, by a file, a folder or even a dangling link.
bool nameTaken(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 || errno != ENOENT;
}

bool removeIfPresent(const QString &path, QString *error)
{
    if (::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT)
        return true;
    *error =
        QCoreApplication::translate("LegacyConversion", "The file \"%1\" could not be removed: %2.")
            .arg(ShownPath::of(path), systemProblem(errno));
    return false;
}

bool syncPath(const QString &path, int flags, QString *error)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        const int code = errno;
        if (fd >= 0)
            ::close(fd);
        *error = QCoreApplication::translate("LegacyConversion",
                                             "\"%1\" could not be written to the disk: %2.")
                     .arg(ShownPath::of(path), systemProblem(code));
        return false;
    }
    ::close(fd);
    return true;
}

// Makes the names in the folder (a new link, a rename) survive a power cut.
bool syncFolder(const QString &folder, QString *error)
{
    return syncPath(folder, O_RDONLY | O_DIRECTORY, error);
}

bool writeAll(int fd, const char *data, ssize_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

enum class Copy { done, nameTaken, failed };

// Copies the file to a new file target that must not exist yet, written to the disk before
// it returns. A partial copy is removed again.
Copy copyNew(const QString &from, const QString &target, QString *error)
{
    const QByteArray fromName = QFile::encodeName(from);
    const QByteArray targetName = QFile::encodeName(target);
    const int in = ::open(fromName.constData(), O_RDONLY | O_CLOEXEC);
    struct stat info;
    if (in < 0 || ::fstat(in, &info) != 0) {
        *error = QCoreApplication::translate("LegacyConversion",
                                             "The file \"%1\" could not be read: %2.")
                     .arg(ShownPath::of(from), systemProblem(errno));
        if (in >= 0)
            ::close(in);
        return Copy::failed;
    }
    const int out = ::open(targetName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                           info.st_mode & 0777);
    if (out < 0) {
        const int code = errno;
        ::close(in);
        if (code == EEXIST)
            return Copy::nameTaken;
        *error = QCoreApplication::translate("LegacyConversion",
                                             "The file \"%1\" could not be made: %2.")
                     .arg(ShownPath::of(target), systemProblem(code));
        return Copy::failed;
    }
    std::array<char, 1 << 16> buffer;
    bool copied = true;
    int code = 0;
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got == 0)
            break;
        if (got < 0 || !writeAll(out, buffer.data(), got)) {
            code = errno;
            copied = false;
            break;
        }
    }
    if (copied && ::fsync(out) != 0) {
        code = errno;
        copied = false;
    }
    ::close(in);
    if (::close(out) != 0 && copied) {
        code = errno;
        copied = false;
    }
    if (!copied) {
        ::unlink(targetName.constData());
        *error = QCoreApplication::translate("LegacyConversion",
                                             "The original could not be copied to \"%1\": %2.")
                     .arg(ShownPath::of(target), systemProblem(code));
        return Copy::failed;
    }
    return Copy::done;
}

// Gives the original a second name, the first free kept name: a hard link where the folder
// allows one, else a copy. *kept receives the name's path.
bool keepOriginal(const QString &storePath, const QString &programFolder, QString *kept,
                  QString *error)
{
    const QByteArray storeName = QFile::encodeName(storePath);
    for (int number = 1; number <= lastKeptNumber; ++number) {
        const QString target = QDir(programFolder).filePath(keptName(number));
        // link() and O_EXCL both refuse a taken name, so nothing existing is ever replaced.
        if (::link(storeName.constData(), QFile::encodeName(target).constData()) == 0) {
            *kept = target;
            return true;
        }
        if (errno == EEXIST)
            continue;
        const Copy copy = copyNew(storePath, target, error);
        if (copy == Copy::nameTaken)
            continue;
        if (copy == Copy::failed)
            return false;
        *kept = target;
        return true;
    }
    *error =
        QCoreApplication::translate(
            "LegacyConversion", "Every name from \"%1\" to \"%2\" is taken in the folder \"%3\".")
            .arg(keptName(1), keptName(lastKeptNumber), ShownPath::of(programFolder));
    return false;
}

// The text of a row as the user finds it in the old program.
QString shownRow(int number, const LegacyRows::Row &row)
{
    QStringList values;
    for (std::size_t field = 0; field < row.size(); ++field)
        values << QStringLiteral("%1 \"%2\"")
                      .arg(QLatin1String(Schema::fieldNames[field]),
                           UserText::isolated(row[field]));
    return QCoreApplication::translate("LegacyConversion", "Row %1 of the table Zreb (%2)")
        .arg(number)
        .arg(values.join(u", "));
}

// The row's values as whole numbers, or nothing and *error naming the row and the field.
std::optional<std::array<qint16, 4>> rowValues(int number, const LegacyRows::Row &row,
                                               QString *error)
{
    std::array<qint16, 4> values{};
    for (std::size_t field = 0; field < row.size(); ++field) {
        const QLatin1String name(Schema::fieldNames[field]);
        if (row[field].isEmpty()) {
            *error = QCoreApplication::translate("LegacyConversion", "%1 has no %2.")
                         .arg(shownRow(number, row), name);
            return std::nullopt;
        }
        const std::optional<qint16> value = BoxNumber::read(row[field]);
        if (!value) {
            *error =
                QCoreApplication::translate("LegacyConversion",
                                            "%1 has a %2 that is not a whole number from -32768 to "
                                            "32767.")
                    .arg(shownRow(number, row), name);
            return std::nullopt;
        }
        values[field] = *value;
    }
    return values;
}

// Makes a store in the new, empty file at path and fills its table Zreb with every row of
// source, in one transaction; after every row asks whether it is still wanted, and stops when
// it is not.
bool copyRows(const QString &path, LegacyRows &source, const std::function<bool()> &stillWanted,
              QString *error)
{
    const QString writeProblem = QCoreApplication::translate(
        "LegacyConversion", "The new store \"%1\" could not be written: %2");
    StoreBuilder store(path);
    if (!store.ready()) {
        *error = writeProblem.arg(ShownPath::of(path), store.problem());
        return false;
    }
    LegacyRows::Row row;
    int number = 0;
    for (;;) {
        const LegacyRows::Read read = source.readRow(&row, error);
        if (read == LegacyRows::Read::end)
            break;
        if (read == LegacyRows::Read::failed)
            return false;
        const auto values = rowValues(++number, row, error);
        if (!values)
            return false;
        if (!store.add({(*values)[Schema::Round], (*values)[Schema::White],
                        (*values)[Schema::Black], (*values)[Schema::System]})) {
            *error = writeProblem.arg(ShownPath::of(path), store.problem());
            return false;
        }
        if (!stillWanted())
            return false;
    }
    if (!store.finish()) {
        *error = writeProblem.arg(ShownPath::of(path), store.problem());
        return false;
    }
    return true;
}

// Whether another copy of the program has put a store of this program's own in the place of
// the old file.
bool convertedMeanwhile(const QString &storePath)
{
    return QFileInfo::exists(storePath) && !LegacyRows::hasAccessHeader(storePath) &&
           StoreFile::prepare(storePath, nullptr) == StoreFile::Preparation::Ready;
}

} // namespace

namespace LegacyConversion {

QString keptNameIn(const QString &programFolder)
{
    for (int number = 1; number < lastKeptNumber; ++number)
        if (!nameTaken(QDir(programFolder).filePath(keptName(number))))
            return keptName(number);
    return keptName(lastKeptNumber);
}

Outcome convert(const QString &programFolder, LegacyRows &source, QString *keptName, QString *error,
                const CancellableProgress &progress)
{
    const QString storePath = StoreFile::pathIn(programFolder);
    const std::optional<FileFingerprint> read = FileFingerprint::of(storePath, error);
    if (!read)
        return Outcome::failed;

    // Every copy of the program builds under a name of its own.
    BuildingFile building(storePath);
    if (!building.isMade()) {
        *error =
            QCoreApplication::translate("LegacyConversion", "The new store could not be made: %1.")
                .arg(building.problem());
        return Outcome::failed;
    }
    // The rows copied so far, for the progress; once it says stop, nothing is wanted any more.
    qint64 copied = 0;
    bool cancelled = false;
    const auto stillWanted = [&] {
        cancelled = cancelled || (progress && !progress(copied, source.rowCount()));
        return !cancelled;
    };
    const auto copiedOne = [&] {
        ++copied;
        return stillWanted();
    };
    source.setStillWanted(stillWanted);
    const bool built =
        source.open(storePath, error) && copyRows(building.path(), source, copiedOne, error);
    source.setStillWanted({});
    source.close();
    // Cancelled: the half-built store goes with its building file, the original stays.
    if (cancelled)
        return Outcome::cancelled;

    // What "data.mdb" is now is looked at, and the swap made, under the lock that every copy
    // takes for it, so two copies never both put a store in its place.
    FolderLock lock(programFolder, swapWaitMs);
    if (!lock.held()) {
        *error = QCoreApplication::translate(
                     "LegacyConversion", "The new store could not take the place of \"%1\": %2.")
                     .arg(ShownPath::of(storePath), lock.problem());
        return Outcome::failed;
    }
    if (convertedMeanwhile(storePath))
        return Outcome::convertedByAnotherCopy;
    if (!built)
        return Outcome::failed;
    QString ignored;
    if (FileFingerprint::of(storePath, &ignored) != read) {
        *error = QCoreApplication::translate(
                     "LegacyConversion",
                     "The file \"%1\" changed while it was being converted, so it was "
                     "not replaced.")
                     .arg(ShownPath::of(storePath));
        return Outcome::failed;
    }

    QString kept;
    if (!keepOriginal(storePath, programFolder, &kept, error))
        return Outcome::failed;
    // Journal files beside the old file can only be left over from an SQLite store that
    // once had this name; SQLite would play them into the new store.
    bool placed = syncFolder(programFolder, error);
    for (const QLatin1String &suffix : BuildingFile::engineSuffixes())
        placed = placed && removeIfPresent(storePath + suffix, error);
    QString reason;
    if (placed && !building.place(BuildingFile::Placing::replace, &reason)) {
        *error = QCoreApplication::translate(
                     "LegacyConversion", "The new store could not take the place of \"%1\": %2.")
                     .arg(ShownPath::of(storePath), reason);
        placed = false;
    }
    if (!placed) {
        removeIfPresent(kept, &ignored);
        return Outcome::failed;
    }
    *keptName = QFileInfo(kept).fileName();
    return Outcome::converted;
}

bool offerIfNeeded(const QString &programFolder, Messages &messages,
                   const LongWorkRunner &runLongWork)
{
    const QString storePath = StoreFile::pathIn(programFolder);
    if (!LegacyRows::hasAccessHeader(storePath))
        return true;

    // Declined or cancelled: the file is foreign to this program's store like any other.
    const auto leftAsItIs = [&] {
        QString problem;
        if (StoreFile::prepare(storePath, &problem) == StoreFile::Preparation::Ready)
            problem =
                QCoreApplication::translate(
                    "LegacyConversion", "The database file \"%1\" is not in this program's format, "
                                        "so the stored systems cannot be used.")
                    .arg(ShownPath::of(storePath));
        messages.inform(problem);
        return false;
    };
    const QString offeredName = keptNameIn(programFolder);
    if (!messages.confirm(
            QCoreApplication::translate(
                "LegacyConversion",
                "The database file \"%1\" is in the Access format of the old program. "
                "Convert it into this program's format now?\n\nThe original file is "
                "kept, renamed to \"%2\".")
                .arg(ShownPath::of(storePath), offeredName)))
        return leftAsItIs();

    LegacyReaderProcess source;
    QString kept;
    QString error;
    const Work work = [&](const CancellableProgress &progress) {
        return convert(programFolder, source, &kept, &error, progress);
    };
    switch (runLongWork ? runLongWork(work) : work({})) {
    case Outcome::cancelled:
        return leftAsItIs();
    case Outcome::failed:
        messages.inform(
            QCoreApplication::translate("LegacyConversion",
                                        "The database file \"%1\" was not converted and is left "
                                        "as it was.\n\n%2")
                .arg(ShownPath::of(storePath), error));
        return false;
    case Outcome::convertedByAnotherCopy:
        messages.inform(
            QCoreApplication::translate("LegacyConversion",
                                        "Another copy of the program has converted the database "
                                        "file \"%1\" meanwhile; its new store is used.")
                .arg(ShownPath::of(storePath)));
        return true;
    case Outcome::converted:
        break;
    }
    if (kept != offeredName)
        messages.inform(
            QCoreApplication::translate("LegacyConversion",
                                        "The database file \"%1\" was converted. The original "
                                        "is kept as \"%2\".")
                .arg(ShownPath::of(storePath), kept));
    return true;
}

} // namespace LegacyConversion
