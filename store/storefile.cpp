#include "store/storefile.h"

#include "files/buildingfile.h"
#include "files/ownfile.h"
#include "files/shownpath.h"
#include "store/engineproblem.h"
#include "store/rowcountschema.h"
#include "store/schema.h"
#include "store/statement.h"
#include "store/storeconnection.h"
#include "store/writetransaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <sqlite3.h>
#include <unistd.h>
#include <utility>

namespace {

// The first bytes of every SQLite database file.
constexpr char sqliteHeader[] = "SQLite format 3"; // the terminating zero belongs to it
constexpr int sqliteHeaderSize = 16;

// How long a statement waits for another program's lock before it fails as busy.
int g_busyTimeoutMs = 5000;

// The file named as an SQLite URI, so the open mode can be stated: "ro" and "rw" never
// create a missing file.
QString uriFor(const QString &path, const char *mode)
{
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded) +
           QStringLiteral("?mode=") + QLatin1String(mode);
}

// How a present file can be reached: written, only read, or only read in a folder where
// nobody can write, so that SQLite can neither make the files its readers share nor need
// them, since no one can change the database there.
enum class Reach { Write, Read, ReadUnchangeable };

Reach reachOf(const QString &path)
{
    const QFileInfo info(path);
    const bool folderWritable =
        ::access(QFile::encodeName(info.absolutePath()).constData(), W_OK) == 0;
    if (folderWritable &&
        ::access(QFile::encodeName(info.absoluteFilePath()).constData(), W_OK) == 0)
        return Reach::Write;
    if (!folderWritable && !QFileInfo::exists(path + QStringLiteral("-wal")))
        return Reach::ReadUnchangeable;
    return Reach::Read;
}

// The file named for reading only, in the way its folder allows.
QString readUri(const QString &path)
{
    return uriFor(path, reachOf(path) == Reach::ReadUnchangeable ? "ro&immutable=1" : "ro");
}

enum class Header { Sqlite, Foreign, Unreadable };

// Read through the engine's own file layer (see StoreConnection::readStart()).
Header readHeader(const QString &path, QString *reason)
{
    char start[sqliteHeaderSize];
    const StoreConnection::StartRead read =
        StoreConnection::readStart(path, start, sqliteHeaderSize);
    switch (read.outcome) {
    case StoreConnection::StartRead::NoFileLayer:
        *reason = QCoreApplication::translate("StoreFile", "the database engine has no file layer");
        return Header::Unreadable;
    case StoreConnection::StartRead::Unopened:
        *reason = qt_error_string(read.error);
        return Header::Unreadable;
    case StoreConnection::StartRead::Unreadable:
        *reason = QCoreApplication::translate("StoreFile", "it could not be read");
        return Header::Unreadable;
    case StoreConnection::StartRead::Short:
        return Header::Foreign;
    case StoreConnection::StartRead::Read:
        break;
    }
    return std::equal(start, start + sqliteHeaderSize, sqliteHeader) ? Header::Sqlite
                                                                     : Header::Foreign;
}

QString foreignProblem(const QString &path)
{
    return QCoreApplication::translate(
               "StoreFile", "The file \"%1\" is not a database this program can read (it may be "
                            "an old Access-format file). It has been left as it is; move it "
                            "away to start with a new, empty database.")
        .arg(ShownPath::of(path));
}

QString tableProblem(const QString &path)
{
    return QCoreApplication::translate(
               "StoreFile", "The database \"%1\" has no table Zreb with the fields Kolo, Bijeli, "
                            "Crni and System. It has been left as it is.")
        .arg(ShownPath::of(path));
}

QString shadowedRowsProblem(const QString &path)
{
    return QCoreApplication::translate(
               "StoreFile", "The database \"%1\" has a table Zreb with a field named rowid, which "
                            "this program's store never has: its rows could not be told apart. It "
                            "has been left as it is.")
        .arg(ShownPath::of(path));
}

QString unreadableProblem(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("StoreFile",
                                       "The database file \"%1\" could not be read: %2")
        .arg(ShownPath::of(path), reason);
}

// Says why the store is not ready, and how.
StoreFile::Preparation notReady(StoreFile::Preparation preparation, QString *error,
                                const QString &problem)
{
    if (error)
        *error = problem;
    return preparation;
}

// Reads the present file without writing to it: an SQLite database whose table Zreb has
// the four fields and a row identifier.
StoreFile::Preparation checkPresent(const QString &path, QString *error)
{
    using StoreFile::Preparation;
    QString reason;
    switch (readHeader(path, &reason)) {
    case Header::Unreadable:
        return notReady(Preparation::NotReady, error, unreadableProblem(path, reason));
    case Header::Foreign:
        return notReady(Preparation::NotTheStore, error, foreignProblem(path));
    case Header::Sqlite:
        break;
    }

    StoreConnection connection(readUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                               g_busyTimeoutMs);
    if (!connection.isOpen())
        return notReady(Preparation::NotReady, error,
                        unreadableProblem(path, connection.problem()));
    {
        Statement table(connection, Schema::countTables);
        if (!table.next()) {
            // A file with a valid header but damaged inside ends here too.
            return notReady(connection.foundNoDatabase() ? Preparation::NotTheStore
                                                         : Preparation::NotReady,
                            error, unreadableProblem(path, connection.problem()));
        }
        if (table.columnInt(0) != 1)
            return notReady(Preparation::NotTheStore, error, tableProblem(path));
        // Preparing names every field the grid reads; a missing one fails here.
        if (!Statement(connection, Schema::readsEveryField).prepared())
            return notReady(Preparation::NotTheStore, error, tableProblem(path));
        // The program tells rows apart by their identifier, rowid; a field of that name
        // would stand in its place, and an edit of one row could change many.
        Statement shadowing(connection, Schema::countRowidFields);
        if (!shadowing.next())
            return notReady(Preparation::NotReady, error,
                            unreadableProblem(path, connection.problem()));
        if (shadowing.columnInt(0) != 0)
            return notReady(Preparation::NotTheStore, error, shadowedRowsProblem(path));
    }
    return Preparation::Ready;
}

// Makes the table and its index in a fresh file beside the final one, then gives it the
// final name in one step, so the store is either absent or complete.
StoreFile::Preparation create(const QString &path, QString *error)
{
    const auto failure = [&](const QString &reason) {
        return notReady(StoreFile::Preparation::NotReady, error,
                        QCoreApplication::translate(
                            "StoreFile", "The database file \"%1\" could not be created: %2")
                            .arg(ShownPath::of(path), reason));
    };

    // Held while it is built, so another copy of the program starting meanwhile leaves it be.
    BuildingFile building(path);
    if (!building.isMade())
        return failure(building.problem());
    const QString made = building.path();

    QString reason;
    {
        // When the only connection closes, SQLite folds its journal back into the file and
        // removes it, so renaming the one file moves the whole database.
        StoreConnection connection(uriFor(made, "rw"), SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI);
        // Kept in the file: every later connection reads while another writes.
        if (!connection.isOpen() || !connection.run(Schema::commitToDisk) ||
            !connection.run(Schema::begin) || !RowCountSchema::makeNewStore(connection) ||
            !connection.run(Schema::commit) || !connection.run(Schema::useWriteAheadLog))
            reason = connection.problem();
    }
    // Only once the engine has let go of the file: closing the file would drop its locks.
    if (!reason.isEmpty()) {
        building.remove();
        return failure(reason);
    }

    // Never replaces: if another program made the store meanwhile, theirs is kept.
    if (!building.place(BuildingFile::Placing::keepExisting, &reason)) {
        building.remove();
        if (QFileInfo::exists(path))
            return checkPresent(path, error);
        return failure(reason);
    }
    return StoreFile::Preparation::Ready;
}

// Why the store is not used when it, or a file the engine keeps beside it, is a link or not
// a regular file; empty when all are as they should be. The engine would follow a link, and
// opening a named pipe would hold the program up.
QString refusalOf(const QString &path)
{
    if (const QString refusal = OwnFile::refusal(path); !refusal.isEmpty())
        return QCoreApplication::translate("StoreFile", "The database file \"%1\" is not used: %2.")
            .arg(ShownPath::of(path), refusal);
    for (const char *suffix : {"-wal", "-shm", "-journal"}) {
        const QString beside = path + QLatin1String(suffix);
        if (const QString refusal = OwnFile::refusal(beside); !refusal.isEmpty())
            return QCoreApplication::translate(
                       "StoreFile",
                       "The database file \"%1\" is not used, because of \"%2\" beside "
                       "it: %3.")
                .arg(ShownPath::of(path), ShownPath::of(beside), refusal);
    }
    return QString();
}

// Hands the engine's progress through a long statement on as done of an estimated total.
struct CountingProgress
{
    const Progress *progress;
    qint64 steps = 0;
    qint64 total = 1;

    static int report(void *self)
    {
        auto *counting = static_cast<CountingProgress *>(self);
        ++counting->steps;
        if (*counting->progress)
            (*counting->progress)(std::min(counting->steps, counting->total - 1), counting->total);
        return 0;
    }
};

// Engine instructions between reports of progress.
constexpr int instructionsPerStep = 100000;

} // namespace

namespace StoreFile {

void setBusyTimeout(int milliseconds)
{
    g_busyTimeoutMs = milliseconds;
}

QString fileName()
{
    return QStringLiteral("data.mdb");
}

QString pathIn(const QString &programFolder)
{
    return QDir(programFolder).filePath(fileName());
}

Preparation prepare(const QString &path, QString *error)
{
    if (const QString refusal = refusalOf(path); !refusal.isEmpty())
        return notReady(Preparation::NotReady, error, refusal);
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink())
        return checkPresent(path, error);

    // Journal files without their database would be replayed into a new file of the same
    // name and damage it; they are the user's to look at, so nothing is made.
    for (const char *suffix : {"-journal", "-wal"}) {
        const QString leftover = path + QLatin1String(suffix);
        if (QFileInfo::exists(leftover)) {
            return notReady(Preparation::NotReady, error,
                            QCoreApplication::translate(
                                "StoreFile", "The database file \"%1\" is missing, but \"%2\" "
                                             "is left over from it. Move that file away to start "
                                             "with a new, empty database.")
                                .arg(ShownPath::of(path), ShownPath::of(leftover)));
        }
    }
    return create(path, error);
}

std::unique_ptr<StoreConnection> open(const QString &path, QString *error)
{
    if (QString refusal = refusalOf(path); !refusal.isEmpty()) {
        *error = std::move(refusal);
        return nullptr;
    }
    // SQLite would take an empty file for a new database and write into it; only a file
    // that already is an SQLite database is opened.
    QString reason;
    switch (readHeader(path, &reason)) {
    case Header::Unreadable:
        *error = unreadableProblem(path, reason);
        return nullptr;
    case Header::Foreign:
        *error = foreignProblem(path);
        return nullptr;
    case Header::Sqlite:
        break;
    }

    // A file that cannot be written is still opened, so what is stored can be shown; every
    // write on it then fails and says so.
    const bool writable = reachOf(path) == Reach::Write;
    auto connection = std::make_unique<StoreConnection>(
        writable ? uriFor(path, "rw") : readUri(path),
        (writable ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY) | SQLITE_OPEN_URI,
        g_busyTimeoutMs);
    if (!connection->isOpen()) {
        reason = connection->problem();
    } else if (writable) {
        Statement journal(*connection, Schema::useWriteAheadLog);
        if (!journal.next())
            reason = connection->problem();
        else if (journal.columnText(0).compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
            reason = QCoreApplication::translate(
                "StoreFile", "it could not be switched to write-ahead logging.");
        else if (journal.reset(); !connection->run(Schema::commitToDisk))
            reason = connection->problem();
    }
    if (reason.isEmpty())
        return connection;
    *error =
        QCoreApplication::translate("StoreFile", "The database file \"%1\" could not be opened: %2")
            .arg(ShownPath::of(path), reason);
    return nullptr;
}

} // namespace StoreFile

namespace {

enum class Counting { WhenMissing, Always };

bool keepRowCounts(const QString &path, Counting counting, const Progress &progress, QString *error)
{
    const auto fail = [&](const QString &reason) {
        *error = QCoreApplication::translate(
                     "StoreFile", "The stored rows of \"%1\" could not be counted: %2 The grid "
                                  "shows them all the same, only more slowly.")
                     .arg(ShownPath::of(path), reason);
        return false;
    };
    QString opening;
    const std::unique_ptr<StoreConnection> connection = StoreFile::open(path, &opening);
    if (!connection) {
        *error = opening;
        return false;
    }
    // Rows said to be left out where none are would keep the grid from the counts for good.
    if (connection->isReadOnly() ||
        (counting == Counting::WhenMissing && RowCountSchema::isCurrent(*connection) &&
         RowCountSchema::uncountedRowsAgree(*connection)))
        return true;

    // About as many steps as a few dozen instructions for every row.
    qint64 rows = 0;
    {
        Statement highest(*connection, Schema::highestRowid);
        if (highest.next())
            rows = highest.columnInt64(0);
    }
    CountingProgress steps{&progress};
    steps.total = std::max<qint64>(2, rows * 40 / instructionsPerStep);

    WriteTransaction transaction(*connection);
    if (!transaction.begun())
        return fail(connection->problem());
    connection->setProgressReport(instructionsPerStep, &CountingProgress::report, &steps);
    const bool made = RowCountSchema::make(*connection);
    connection->setProgressReport(0, nullptr, nullptr);
    if (!made)
        return fail(connection->problem());
    if (!transaction.commit())
        return fail(connection->problem());
    if (progress)
        progress(steps.total, steps.total);
    return true;
}

} // namespace

namespace StoreFile {

bool addRowCounts(const QString &path, const Progress &progress, QString *error)
{
    return keepRowCounts(path, Counting::WhenMissing, progress, error);
}

bool recountRows(const QString &path, const Progress &progress, QString *error)
{
    return keepRowCounts(path, Counting::Always, progress, error);
}

} // namespace StoreFile
