#include "store/drawstore.h"

#include "core/linelist.h"
#include "core/roundlinescan.h"
#include "store/storefile.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <limits>
#include <utility>

#include <sqlite3.h>

namespace {

// About the rows removed per step of a deletion, so the window can repaint between steps.
constexpr int deleteChunk = 20000;

// The file as the user reads it in a message.
QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// A command's own connection: opened under a name no other connection uses, and closed
// and removed again when the command ends.
class CommandConnection
{
public:
    explicit CommandConnection(const QString &path)
    {
        static std::atomic<quint64> opened{0};
        m_name = QStringLiteral("drawstore-%1").arg(++opened);
        m_database = StoreFile::open(path, m_name, &m_problem);
        if (!m_database.isOpen()) {
            if (m_problem.isEmpty())
                m_problem = QStringLiteral("The database file \"%1\" could not be opened.")
                                .arg(shownPath(path));
            return;
        }
        const QVariant handle = m_database.driver()->handle();
        if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
            m_handle = *static_cast<sqlite3 *const *>(handle.constData());
        if (!m_handle)
            m_problem = QStringLiteral("The database file \"%1\" is not open as an SQLite "
                                       "database.")
                            .arg(shownPath(path));
    }

    ~CommandConnection()
    {
        m_database.close();
        m_database = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }

    CommandConnection(const CommandConnection &) = delete;
    CommandConnection &operator=(const CommandConnection &) = delete;

    // The connection's handle, or null when opening failed (problem() says why).
    sqlite3 *handle() const { return m_handle; }
    const QString &problem() const { return m_problem; }

private:
    QString m_name;
    QSqlDatabase m_database;
    sqlite3 *m_handle = nullptr;
    QString m_problem;
};

// One prepared statement, finalized when it goes out of scope so the connection can close.
class Statement
{
public:
    Statement(sqlite3 *db, const char *sql)
    {
        m_result =
            sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &m_statement, nullptr);
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    bool prepared() const { return m_result == SQLITE_OK && m_statement; }
    sqlite3_stmt *get() const { return m_statement; }

private:
    sqlite3_stmt *m_statement = nullptr;
    int m_result = SQLITE_ERROR;
};

// Why the engine refused, in the program's words.
QString engineProblem(sqlite3 *db)
{
    const int code = sqlite3_errcode(db) & 0xff;
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
        return QStringLiteral("The database is busy: another program is writing to it. Try "
                              "again when it has finished.");
    // A disk that fills up, or a file grown to the largest size allowed, may also come back
    // as a failed write; the system's own error tells them apart from other failures.
    const int cause = sqlite3_system_errno(db);
    if (code == SQLITE_FULL ||
        (code == SQLITE_IOERR && (cause == ENOSPC || cause == EFBIG || cause == EDQUOT)))
        return QStringLiteral("The disk is full.");
    if (code == SQLITE_READONLY)
        return QStringLiteral("The file cannot be written to.");
    return QStringLiteral("The database reported: %1.").arg(QString::fromUtf8(sqlite3_errmsg(db)));
}

// A transaction that rolls back unless it was committed.
class WriteTransaction
{
public:
    explicit WriteTransaction(sqlite3 *db) : m_db(db)
    {
        // IMMEDIATE takes the write lock now, so a busy file fails before any work is done.
        m_begun = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~WriteTransaction()
    {
        if (m_begun && !sqlite3_get_autocommit(m_db))
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    WriteTransaction(const WriteTransaction &) = delete;
    WriteTransaction &operator=(const WriteTransaction &) = delete;

    bool begun() const { return m_begun; }
    bool commit() { return sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK; }

private:
    sqlite3 *m_db;
    bool m_begun = false;
};

// The cut-out text of a competitor number as its value: one to three decimal digits.
std::optional<int> competitorNumber(QByteArrayView digits)
{
    if (digits.isEmpty() || digits.size() > 3)
        return std::nullopt;
    int value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Sets *error when the caller asked for it.
bool fail(QString *error, const QString &head, const QString &reason)
{
    if (error)
        *error = head + QLatin1Char(' ') + reason;
    return false;
}

// Whether Zreb holds a row of the system, read on an open connection.
std::optional<bool> holdsSystem(sqlite3 *db, qint16 system)
{
    Statement probe(db, "SELECT 1 FROM Zreb WHERE System = ?1 LIMIT 1");
    if (!probe.prepared() || sqlite3_bind_int(probe.get(), 1, system) != SQLITE_OK)
        return std::nullopt;
    const int stepped = sqlite3_step(probe.get());
    if (stepped == SQLITE_ROW)
        return true;
    if (stepped == SQLITE_DONE)
        return false;
    return std::nullopt;
}

// The first column of the first row of a query on the system. read is false when the query
// failed; value is empty when it found no row.
struct Lookup
{
    bool read = false;
    std::optional<qint64> value;
};

Lookup lookUp(sqlite3 *db, const char *sql, qint16 system)
{
    Statement query(db, sql);
    if (!query.prepared() || sqlite3_bind_int(query.get(), 1, system) != SQLITE_OK)
        return {};
    const int stepped = sqlite3_step(query.get());
    if (stepped == SQLITE_DONE)
        return {true, std::nullopt};
    if (stepped != SQLITE_ROW)
        return {};
    return {true, sqlite3_column_int64(query.get(), 0)};
}

} // namespace

DrawStore::DrawStore(QString storePath) : m_storePath(std::move(storePath)) {}

std::optional<bool> DrawStore::systemExists(qint16 system, QString *error) const
{
    const QString head = QStringLiteral("The database file \"%1\" could not be searched for "
                                        "system %2.")
                             .arg(shownPath(m_storePath))
                             .arg(system);
    const CommandConnection connection(m_storePath);
    if (!connection.handle()) {
        fail(error, head, connection.problem());
        return std::nullopt;
    }
    const std::optional<bool> found = holdsSystem(connection.handle(), system);
    if (!found)
        fail(error, head, engineProblem(connection.handle()));
    return found;
}

bool DrawStore::saveSystem(qint16 system, const LineList &roundLines, const Progress &progress,
                           QString *error) const
{
    const QString head = QStringLiteral("System %1 was not stored in the database file \"%2\".")
                             .arg(system)
                             .arg(shownPath(m_storePath));
    const int rounds = roundLines.lineCount();
    if (rounds == 0)
        return fail(error, head, QStringLiteral("There are no round lines to store."));
    if (rounds > std::numeric_limits<qint16>::max())
        return fail(error, head, QStringLiteral("It has more rounds than the store can number."));

    const CommandConnection connection(m_storePath);
    sqlite3 *const db = connection.handle();
    if (!db)
        return fail(error, head, connection.problem());

    WriteTransaction transaction(db);
    if (!transaction.begun())
        return fail(error, head, engineProblem(db));

    // Checked inside the transaction, so no other writer can slip a copy in between.
    const std::optional<bool> stored = holdsSystem(db, system);
    if (!stored)
        return fail(error, head, engineProblem(db));
    if (*stored)
        return fail(error, head, QStringLiteral("The database already holds this system."));

    Statement insert(db, "INSERT INTO Zreb (Kolo, Bijeli, Crni, System) VALUES (?1, ?2, ?3, ?4)");
    if (!insert.prepared() || sqlite3_bind_int(insert.get(), 4, system) != SQLITE_OK)
        return fail(error, head, engineProblem(db));
    sqlite3_stmt *const row = insert.get();

    QByteArray line;
    QString problem;
    for (int k = 1; k <= rounds; ++k) {
        line.resize(0);
        roundLines.appendLine(k - 1, line);
        if (sqlite3_bind_int(row, 1, k) != SQLITE_OK)
            return fail(error, head, engineProblem(db));
        qsizetype games = 0;
        const bool scanned =
            RoundLineScan::scan(line, [&](QByteArrayView whiteText, QByteArrayView blackText) {
                const std::optional<int> white = competitorNumber(whiteText);
                const std::optional<int> black = competitorNumber(blackText);
                if (!white || !black) {
                    problem =
                        QStringLiteral("Round %1 holds the game \"%2-%3\", whose competitor "
                                       "numbers are not both whole numbers.")
                            .arg(k)
                            .arg(QString::fromLatin1(whiteText), QString::fromLatin1(blackText));
                    return false;
                }
                sqlite3_bind_int(row, 2, *white);
                sqlite3_bind_int(row, 3, *black);
                if (sqlite3_step(row) != SQLITE_DONE) {
                    problem = engineProblem(db);
                    sqlite3_reset(row);
                    return false;
                }
                sqlite3_reset(row);
                ++games;
                return true;
            });
        if (!scanned)
            return fail(error, head, problem);
        // Every game of a round line holds one "-"; a game the scan could not cut out (a
        // competitor number of four or more digits) would otherwise vanish or pair wrongly.
        if (games != line.count('-'))
            return fail(error, head,
                        QStringLiteral("Round %1 holds a game that cannot be cut out of its "
                                       "line: competitor numbers have at most three digits.")
                            .arg(k));
        if (progress)
            progress(k, rounds);
    }
    if (!transaction.commit())
        return fail(error, head, engineProblem(db));
    return true;
}

bool DrawStore::deleteSystem(qint16 system, const Progress &progress, QString *error) const
{
    const QString head = QStringLiteral("System %1 was not deleted from the database file \"%2\".")
                             .arg(system)
                             .arg(shownPath(m_storePath));
    const CommandConnection connection(m_storePath);
    sqlite3 *const db = connection.handle();
    if (!db)
        return fail(error, head, connection.problem());

    WriteTransaction transaction(db);
    if (!transaction.begun())
        return fail(error, head, engineProblem(db));

    const Lookup total = lookUp(db, "SELECT count(*) FROM Zreb WHERE System = ?1", system);
    const Lookup first = lookUp(
        db, "SELECT Kolo FROM Zreb WHERE System = ?1 AND Kolo IS NOT NULL ORDER BY Kolo LIMIT 1",
        system);
    const Lookup last = lookUp(
        db,
        "SELECT Kolo FROM Zreb WHERE System = ?1 AND Kolo IS NOT NULL ORDER BY Kolo DESC LIMIT 1",
        system);
    if (!total.read || !first.read || !last.read || !total.value)
        return fail(error, head, engineProblem(db));
    const qint64 rows = *total.value;

    // The rows go a band of rounds at a time, lowest first, along the index on (System,
    // Kolo, …): as fast as one statement, with room to repaint between bands. The width
    // makes about deleteChunk rows a band however the rounds are spread.
    qint64 done = 0;
    if (first.value && last.value && rows > 0) {
        const qint64 lowest = *first.value;
        const qint64 highest = *last.value;
        const long double span = static_cast<long double>(highest) - lowest + 1;
        const qint64 width = static_cast<qint64>(std::clamp<long double>(
            span * deleteChunk / rows, 1,
            std::min<long double>(span, std::numeric_limits<qint64>::max())));
        Statement band(db, "DELETE FROM Zreb WHERE System = ?1 AND Kolo <= ?2");
        if (!band.prepared() || sqlite3_bind_int(band.get(), 1, system) != SQLITE_OK)
            return fail(error, head, engineProblem(db));
        for (qint64 from = lowest;;) {
            const bool lastBand = static_cast<long double>(highest) - from < width;
            const qint64 upTo = lastBand ? highest : from + width - 1;
            if (sqlite3_bind_int64(band.get(), 2, upTo) != SQLITE_OK ||
                sqlite3_step(band.get()) != SQLITE_DONE)
                return fail(error, head, engineProblem(db));
            sqlite3_reset(band.get());
            done += sqlite3_changes64(db);
            if (progress)
                progress(qMin(done, rows), rows);
            if (lastBand)
                break;
            from = upTo + 1;
        }
    }
    // Whatever no band reached: rows without a round.
    Statement rest(db, "DELETE FROM Zreb WHERE System = ?1");
    if (!rest.prepared() || sqlite3_bind_int(rest.get(), 1, system) != SQLITE_OK ||
        sqlite3_step(rest.get()) != SQLITE_DONE)
        return fail(error, head, engineProblem(db));
    if (!transaction.commit())
        return fail(error, head, engineProblem(db));
    if (progress && done < rows)
        progress(rows, rows);
    return true;
}

bool DrawStore::deleteAll(QString *error) const
{
    const QString head = QStringLiteral("The rows of the database file \"%1\" were not deleted.")
                             .arg(shownPath(m_storePath));
    const CommandConnection connection(m_storePath);
    sqlite3 *const db = connection.handle();
    if (!db)
        return fail(error, head, connection.problem());
    Statement removeAll(db, "Delete From Zreb");
    if (!removeAll.prepared() || sqlite3_step(removeAll.get()) != SQLITE_DONE)
        return fail(error, head, engineProblem(db));
    return true;
}
