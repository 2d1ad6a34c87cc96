#include "barestore.h"

#include "core/schedule.h"
#include "scratchfolder.h"
#include "sqlitecheck.h"
#include "store/schema.h"
#include "store/storefile.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QTemporaryDir>

#include <fcntl.h>
#include <initializer_list>
#include <sqlite3.h>
#include <unistd.h>

namespace {

// A bare connection set up as the store's own: WAL, synchronous=FULL, a busy timeout.
sqlite3 *openBare(const QString &path)
{
    sqlite3 *db = nullptr;
    checkSqlite(
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr),
        db, "open");
    checkSqlite(sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr), db, "wal");
    checkSqlite(sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr), db, "sync");
    sqlite3_busy_timeout(db, 5000);
    return db;
}

void runAll(sqlite3 *db, const QList<QByteArray> &statements, const char *what)
{
    for (const QByteArray &statement : statements)
        checkSqlite(sqlite3_exec(db, statement.constData(), nullptr, nullptr, nullptr), db, what);
}

// Runs a statement prepared with whole numbers bound from ?1 on.
void runWith(sqlite3 *db, const QByteArray &sql, std::initializer_list<qint64> values,
             const char *what)
{
    sqlite3_stmt *statement = nullptr;
    checkSqlite(sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr), db, what);
    int index = 0;
    for (const qint64 value : values)
        sqlite3_bind_int64(statement, ++index, value);
    checkSqlite(sqlite3_step(statement), db, what);
    sqlite3_finalize(statement);
}

} // namespace

void removeStore(const QString &path)
{
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
}

// A fresh, empty store file with the table and its index.
QString freshStore(const QString &name)
{
    const QString path = scratchFolder().filePath(name);
    removeStore(path);
    if (!StoreFile::prepare(path).ready)
        qFatal("the store file %s could not be prepared", qPrintable(path));
    return path;
}

// Copies a store file and puts the copy on the disk, so no timed commit flushes it.
void copyDurably(const QString &from, const QString &to)
{
    removeStore(to);
    if (!QFile::copy(from, to))
        qFatal("%s could not be copied", qPrintable(from));
    const int fd = ::open(QFile::encodeName(to).constData(), O_RDONLY);
    if (fd < 0 || ::fsync(fd) != 0)
        qFatal("%s could not be synced", qPrintable(to));
    ::close(fd);
}

// The rows of a system, Kolo, Bijeli, Crni, made before the bare insert is timed.
std::vector<std::array<int, 3>> rowsOf(int competitors)
{
    const Schedule schedule(competitors);
    std::vector<std::array<int, 3>> rows;
    rows.reserve(std::size_t(schedule.rounds()) * std::size_t(schedule.gamesPerRound()));
    for (int k = 1; k <= schedule.rounds(); ++k)
        for (int g = 0; g < schedule.gamesPerRound(); ++g) {
            const Game game = schedule.game(k, g);
            rows.push_back({k, game.white, game.black});
        }
    return rows;
}

// The tightest honest program for what saving leaves in the file, the rows and their counts:
// inside the one transaction it takes the counting triggers out, inserts the rows, writes the
// count of every round and of the system once from what it inserted, and puts the triggers
// back.
void bareInsert(const QString &path, int system, const std::vector<std::array<int, 3>> &rows)
{
    sqlite3 *db = openBare(path);
    checkSqlite(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), db, "begin");
    runAll(db, Schema::dropRowCountTriggers(), "drop triggers");
    sqlite3_stmt *insert = nullptr;
    checkSqlite(
        sqlite3_prepare_v2(db, "INSERT INTO Zreb (Kolo, Bijeli, Crni, System) VALUES (?, ?, ?, ?)",
                           -1, &insert, nullptr),
        db, "prepare");
    sqlite3_bind_int(insert, 4, system);
    for (const auto &[kolo, white, black] : rows) {
        sqlite3_bind_int(insert, 1, kolo);
        sqlite3_bind_int(insert, 2, white);
        sqlite3_bind_int(insert, 3, black);
        checkSqlite(sqlite3_step(insert), db, "insert");
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    // The rows come round by round, so each round's are one run of them.
    sqlite3_stmt *round = nullptr;
    checkSqlite(sqlite3_prepare_v2(db, Schema::addRoundRows().constData(), -1, &round, nullptr), db,
                "prepare");
    sqlite3_bind_int(round, 1, system);
    for (std::size_t first = 0; first < rows.size();) {
        std::size_t end = first;
        while (end < rows.size() && rows[end][0] == rows[first][0])
            ++end;
        sqlite3_bind_int(round, 2, rows[first][0]);
        sqlite3_bind_int64(round, 3, qint64(end - first));
        checkSqlite(sqlite3_step(round), db, "round count");
        sqlite3_reset(round);
        first = end;
    }
    sqlite3_finalize(round);
    runWith(db, Schema::addSystemRows(), {system, qint64(rows.size())}, "system count");
    runAll(db, Schema::createRowCountTriggers(), "create triggers");
    checkSqlite(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db, "commit");
    sqlite3_close(db);
}

// Likewise for deleting: the rows of the system and its counts go, the triggers out meanwhile.
void bareDelete(const QString &path, int system)
{
    sqlite3 *db = openBare(path);
    checkSqlite(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), db, "begin");
    runAll(db, Schema::dropRowCountTriggers(), "drop triggers");
    runWith(db, "DELETE FROM Zreb WHERE System = ?1", {system}, "delete");
    for (const QByteArray &counts : Schema::removeSystemCounts())
        runWith(db, counts, {system}, "delete counts");
    runAll(db, Schema::createRowCountTriggers(), "create triggers");
    checkSqlite(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db, "commit");
    sqlite3_close(db);
}
