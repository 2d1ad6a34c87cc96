/*
 * Opens a store through StoreFile, then takes the SQLite handle out of the Qt connection and runs
 * its queries on that. The constructor leaves the handle null when any stage fails, and the reads
 * then return empty results. Errors gather in m_problem, so a caller must ask sound() after a read
 * to tell an empty store from a failed one.
 */
#include "storelook.h"

#include "store/storefile.h"

#include <QSqlDriver>
#include <QVariant>

#include <atomic>
#include <sqlite3.h>

namespace {

// A statement that is finalized when it goes out of scope.
class Query
{
public:
    Query(sqlite3 *db, const char *sql)
    {
        // A failed prepare leaves the statement null, which sqlite3_finalize() accepts, so the
        // destructor needs no test.
        m_ok = sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr) == SQLITE_OK;
    }
    ~Query() { sqlite3_finalize(m_statement); }
    Query(const Query &) = delete;
    Query &operator=(const Query &) = delete;

    bool ok() const { return m_ok; }
    sqlite3_stmt *get() const { return m_statement; }

private:
    sqlite3_stmt *m_statement = nullptr;
    bool m_ok = false;
};

// Reads four neighbouring columns as round, white, black and system; first is 1 where the row
// identifier comes before them, otherwise 0.
StoredGame gameAt(sqlite3_stmt *row, int first)
{
    return {sqlite3_column_int(row, first), sqlite3_column_int(row, first + 1),
            sqlite3_column_int(row, first + 2), sqlite3_column_int(row, first + 3)};
}

} // namespace

StoreLook::StoreLook(const QString &path)
{
    // Qt keeps connections by name for the whole process, so each object takes a new number:
    // storelook-1, then storelook-2.
    static std::atomic<int> made{0};
    m_name = QStringLiteral("storelook-%1").arg(++made);
    const StoreFile::Status status = StoreFile::prepare(path);
    if (!status.ready) {
        m_problem = status.problem;
        return;
    }
    m_database = StoreFile::open(path, m_name, &m_problem);
    if (!m_database.isOpen()) {
        if (m_problem.isEmpty())
            m_problem = QStringLiteral("the store did not open");
        return;
    }
    // The variant holds a sqlite3 pointer, so its data is the address of that pointer and is
    // dereferenced once. The type name is compared first, because the cast itself checks nothing.
    // The handle still belongs to the Qt connection and is not closed separately.
    const QVariant handle = m_database.driver()->handle();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        m_handle = *static_cast<sqlite3 *const *>(handle.constData());
    if (!m_handle)
        m_problem = QStringLiteral("the store's connection has no engine handle");
}

StoreLook::~StoreLook()
{
    m_database.close();
    // The member must let go of the connection before removeDatabase(), or Qt warns that it is
    // still in use.
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

// Keeps the first problem only, so later failures do not hide the cause. It must run before
// another engine call on the handle, since sqlite3_errmsg() describes the latest one.
bool StoreLook::failed(const char *what)
{
    if (m_problem.isEmpty())
        m_problem = QStringLiteral("%1: %2").arg(
            QLatin1String(what),
            m_handle ? QString::fromUtf8(sqlite3_errmsg(m_handle)) : QStringLiteral("not open"));
    return false;
}

std::map<int, qint64> StoreLook::systemCounts()
{
    std::map<int, qint64> counts;
    if (!m_handle)
        return counts;
    // A system without rows yields no group, so it is absent from the map rather than counted as
    // 0.
    Query query(m_handle, "SELECT System, count(*) FROM Zreb GROUP BY System");
    if (!query.ok()) {
        failed("counting the systems");
        return counts;
    }
    int stepped;
    while ((stepped = sqlite3_step(query.get())) == SQLITE_ROW)
        counts[sqlite3_column_int(query.get(), 0)] = sqlite3_column_int64(query.get(), 1);
    // Any end other than SQLITE_DONE is an error; the rows read until then are still returned.
    if (stepped != SQLITE_DONE)
        failed("counting the systems");
    return counts;
}

std::vector<StoredGame> StoreLook::rowsOf(int system)
{
    std::vector<StoredGame> rows;
    if (!m_handle)
        return rows;
    Query query(m_handle,
                "SELECT Kolo, Bijeli, Crni, System FROM Zreb WHERE System = ?1 ORDER BY rowid");
    // Parameters are numbered from 1, while the result columns below are numbered from 0.
    if (!query.ok() || sqlite3_bind_int(query.get(), 1, system) != SQLITE_OK) {
        failed("reading a system");
        return rows;
    }
    int stepped;
    while ((stepped = sqlite3_step(query.get())) == SQLITE_ROW)
        rows.push_back(gameAt(query.get(), 0));
    if (stepped != SQLITE_DONE)
        failed("reading a system");
    return rows;
}

std::map<qint64, StoredGame> StoreLook::rowsById(int system)
{
    std::map<qint64, StoredGame> rows;
    if (!m_handle)
        return rows;
    Query query(m_handle, "SELECT rowid, Kolo, Bijeli, Crni, System FROM Zreb WHERE System = ?1");
    if (!query.ok() || sqlite3_bind_int(query.get(), 1, system) != SQLITE_OK) {
        failed("reading a system");
        return rows;
    }
    int stepped;
    // Row identifiers are unique in the table, so emplace() drops no row.
    while ((stepped = sqlite3_step(query.get())) == SQLITE_ROW)
        rows.emplace(sqlite3_column_int64(query.get(), 0), gameAt(query.get(), 1));
    if (stepped != SQLITE_DONE)
        failed("reading a system");
    return rows;
}

std::map<qint64, StoredGame> StoreLook::allRows()
{
    std::map<qint64, StoredGame> rows;
    if (!m_handle)
        return rows;
    Query query(m_handle, "SELECT rowid, Kolo, Bijeli, Crni, System FROM Zreb");
    if (!query.ok()) {
        failed("reading every row");
        return rows;
    }
    int stepped;
    while ((stepped = sqlite3_step(query.get())) == SQLITE_ROW)
        rows.emplace(sqlite3_column_int64(query.get(), 0), gameAt(query.get(), 1));
    if (stepped != SQLITE_DONE)
        failed("reading every row");
    return rows;
}

QString StoreLook::quickCheck()
{
    if (!m_handle)
        return m_problem;
    Query query(m_handle, "PRAGMA quick_check");
    QString result;
    if (!query.ok()) {
        failed("checking the file");
        return m_problem;
    }
    // Damage can be reported in several rows, which are joined by line breaks; a sound file gives
    // the single row "ok".
    while (sqlite3_step(query.get()) == SQLITE_ROW) {
        if (!result.isEmpty())
            result += u'\n';
        result +=
            QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(query.get(), 0)));
    }
    return result;
}
