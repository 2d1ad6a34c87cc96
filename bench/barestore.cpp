#include "barestore.h"

#include "core/schedule.h"
#include "scratchfolder.h"
#include "sqlitecheck.h"
#include "store/storefile.h"

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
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

void bareInsert(const QString &path, int system, const std::vector<std::array<int, 3>> &rows)
{
    sqlite3 *db = openBare(path);
    checkSqlite(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), db, "begin");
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
    checkSqlite(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db, "commit");
    sqlite3_close(db);
}

void bareDelete(const QString &path, int system)
{
    sqlite3 *db = openBare(path);
    sqlite3_stmt *remove = nullptr;
    checkSqlite(sqlite3_prepare_v2(db, "DELETE FROM Zreb WHERE System = ?", -1, &remove, nullptr),
                db, "prepare");
    sqlite3_bind_int(remove, 1, system);
    checkSqlite(sqlite3_step(remove), db, "delete");
    sqlite3_finalize(remove);
    sqlite3_close(db);
}
