#include "barestoreconnection.h"

#include "sqlitecheck.h"
#include "store/schema.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <initializer_list>
#include <span>
#include <sqlite3.h>

namespace {

// Rows inserted by one statement: four values each, well within SQLite's limit of bound values.
constexpr int rowsPerStatement = 256;

// "INSERT INTO Zreb (Kolo, Bijeli, Crni, System) VALUES (?, ?, ?, ?), …" for rows rows.
QByteArray insertOf(int rows)
{
    QByteArray sql = "INSERT INTO Zreb (Kolo, Bijeli, Crni, System) VALUES (?, ?, ?, ?)";
    for (int row = 1; row < rows; ++row)
        sql += ", (?, ?, ?, ?)";
    return sql;
}

// Inserts rows[first, first + count) as system with the statement made for count rows.
void insertRows(sqlite3 *db, sqlite3_stmt *insert, const std::array<int, 3> *rows, int count,
                int system)
{
    for (int row = 0; row < count; ++row) {
        const auto &[kolo, white, black] = rows[row];
        sqlite3_bind_int(insert, 4 * row + 1, kolo);
        sqlite3_bind_int(insert, 4 * row + 2, white);
        sqlite3_bind_int(insert, 4 * row + 3, black);
        sqlite3_bind_int(insert, 4 * row + 4, system);
    }
    checkSqlite(sqlite3_step(insert), db, "insert");
    sqlite3_reset(insert);
}

// Prepares sql on db.
sqlite3_stmt *prepared(sqlite3 *db, const QByteArray &sql)
{
    sqlite3_stmt *statement = nullptr;
    checkSqlite(sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &statement, nullptr), db,
                "prepare");
    return statement;
}

void runAll(sqlite3 *db, std::span<const char *const> statements, const char *what)
{
    for (const char *statement : statements)
        checkSqlite(sqlite3_exec(db, statement, nullptr, nullptr, nullptr), db, what);
}

// Runs a statement prepared with whole numbers bound from ?1 on.
void runWith(sqlite3 *db, const char *sql, std::initializer_list<qint64> values, const char *what)
{
    sqlite3_stmt *statement = nullptr;
    checkSqlite(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr), db, what);
    int index = 0;
    for (const qint64 value : values)
        sqlite3_bind_int64(statement, ++index, value);
    checkSqlite(sqlite3_step(statement), db, what);
    sqlite3_finalize(statement);
}

} // namespace

BareStoreConnection::BareStoreConnection(const QString &path)
{
    checkSqlite(
        sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr),
        m_db, "open");
    checkSqlite(sqlite3_exec(m_db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr), m_db,
                "wal");
    checkSqlite(sqlite3_exec(m_db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr), m_db,
                "sync");
    // Room for every page a save or delete of the largest system touches, so none is written
    // to the log before the commit and written again after.
    checkSqlite(sqlite3_exec(m_db, "PRAGMA cache_size=-262144", nullptr, nullptr, nullptr), m_db,
                "cache");
    sqlite3_busy_timeout(m_db, 5000);
}

BareStoreConnection::~BareStoreConnection()
{
    sqlite3_close(m_db);
}

// Inside the one transaction it takes the counting triggers out, inserts the rows, writes the
// count of every round and of the system once from what it inserted, and puts the triggers
// back.
void BareStoreConnection::insert(int system, const std::vector<std::array<int, 3>> &rows)
{
    sqlite3 *const db = m_db;
    checkSqlite(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), db, "begin");
    runAll(db, Schema::dropRowCountTriggers, "drop triggers");
    // Many rows a statement: the engine's work per statement is paid once for them all.
    const auto whole = int(rows.size()) / rowsPerStatement;
    const auto rest = int(rows.size()) % rowsPerStatement;
    if (whole > 0) {
        sqlite3_stmt *insert = prepared(db, insertOf(rowsPerStatement));
        for (int batch = 0; batch < whole; ++batch)
            insertRows(db, insert, rows.data() + batch * rowsPerStatement, rowsPerStatement,
                       system);
        sqlite3_finalize(insert);
    }
    if (rest > 0) {
        sqlite3_stmt *insert = prepared(db, insertOf(rest));
        insertRows(db, insert, rows.data() + whole * rowsPerStatement, rest, system);
        sqlite3_finalize(insert);
    }
    // The rows come round by round, so each round's are one run of them.
    sqlite3_stmt *round = nullptr;
    checkSqlite(sqlite3_prepare_v2(db, Schema::addRoundRows, -1, &round, nullptr), db, "prepare");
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
    runWith(db, Schema::addSystemRows, {system, qint64(rows.size())}, "system count");
    runAll(db, Schema::createRowCountTriggers, "create triggers");
    checkSqlite(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db, "commit");
}

// Likewise for deleting: the rows of the system and its counts go, the triggers out meanwhile.
void BareStoreConnection::remove(int system)
{
    sqlite3 *const db = m_db;
    checkSqlite(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), db, "begin");
    runAll(db, Schema::dropRowCountTriggers, "drop triggers");
    runWith(db, "DELETE FROM Zreb WHERE System = ?1", {system}, "delete");
    for (const char *counts : Schema::removeSystemCounts)
        runWith(db, counts, {system}, "delete counts");
    runAll(db, Schema::createRowCountTriggers, "create triggers");
    checkSqlite(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db, "commit");
}
