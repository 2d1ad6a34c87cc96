#include "storelook.h"

#include "store/statement.h"
#include "store/storeconnection.h"
#include "store/storefile.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sqlite3.h>

namespace {

StoredGame gameAt(const Statement &row, int first)
{
    return {row.columnInt(first), row.columnInt(first + 1), row.columnInt(first + 2),
            row.columnInt(first + 3)};
}

} // namespace

bool makeDatabase(const QString &path, const QStringList &statements)
{
    sqlite3 *db = nullptr;
    bool made = sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                                SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
    if (!made)
        qWarning() << path << sqlite3_errmsg(db);
    for (const QString &statement : statements) {
        if (!made)
            break;
        made = sqlite3_exec(db, statement.toUtf8().constData(), nullptr, nullptr, nullptr) ==
               SQLITE_OK;
        if (!made)
            qWarning() << statement << sqlite3_errmsg(db);
    }
    sqlite3_close(db);
    return made;
}

StoreLook::StoreLook(const QString &path, Opening opening)
{
    if (opening != Opening::Prepared) {
        if (!QFileInfo::exists(path)) {
            m_problem = QStringLiteral("there is no file %1").arg(path);
            return;
        }
        // Waits for the program's writes as long as the program waits for others'.
        m_connection = std::make_unique<StoreConnection>(
            path, opening == Opening::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE,
            5000);
        if (!m_connection->isOpen()) {
            m_problem = m_connection->problem();
            m_connection.reset();
        }
        return;
    }
    if (StoreFile::prepare(path, &m_problem) != StoreFile::Preparation::Ready)
        return;
    m_connection = StoreFile::open(path, &m_problem);
    if (!m_connection && m_problem.isEmpty())
        m_problem = QStringLiteral("the store did not open");
}

StoreLook::~StoreLook() = default;

bool StoreLook::failed(const char *what)
{
    if (m_problem.isEmpty())
        m_problem = QStringLiteral("%1: %2").arg(
            QLatin1String(what), m_connection
                                     ? QString::fromUtf8(sqlite3_errmsg(m_connection->handle()))
                                     : QStringLiteral("not open"));
    return false;
}

bool StoreLook::run(const QString &sql)
{
    if (!m_connection)
        return false;
    if (sqlite3_exec(m_connection->handle(), sql.toUtf8().constData(), nullptr, nullptr, nullptr) ==
        SQLITE_OK)
        return true;
    qWarning() << sql << sqlite3_errmsg(m_connection->handle());
    return false;
}

QList<QList<qint64>> StoreLook::numbers(const QString &sql)
{
    QList<QList<qint64>> rows;
    if (!m_connection)
        return rows;
    const QByteArray text = sql.toUtf8();
    Statement query(*m_connection, text.constData());
    if (!query.prepared()) {
        failed("preparing a query of the test's own");
        return rows;
    }
    int stepped;
    while ((stepped = query.step()) == SQLITE_ROW) {
        QList<qint64> row;
        for (int field = 0; field < sqlite3_column_count(query.get()); ++field)
            row << query.columnInt64(field);
        rows << row;
    }
    if (stepped != SQLITE_DONE)
        failed("running a query of the test's own");
    return rows;
}

QStringList StoreLook::names(const QString &sql)
{
    return firstFieldTexts(sql.toUtf8().constData(), "preparing a query of the test's own",
                           "running a query of the test's own");
}

QList<QStringList> StoreLook::texts(const QString &sql)
{
    QList<QStringList> rows;
    if (!m_connection)
        return rows;
    Statement query(*m_connection, sql.toUtf8().constData());
    if (!query.prepared()) {
        failed("preparing a query of the test's own");
        return rows;
    }
    int stepped;
    while ((stepped = query.step()) == SQLITE_ROW) {
        QStringList fields;
        for (int field = 0; field < sqlite3_column_count(query.get()); ++field)
            fields << QString::fromUtf8(
                reinterpret_cast<const char *>(sqlite3_column_text(query.get(), field)));
        rows << fields;
    }
    if (stepped != SQLITE_DONE)
        failed("running a query of the test's own");
    return rows;
}

QStringList StoreLook::firstFieldTexts(const char *sql, const char *preparing, const char *running)
{
    QStringList texts;
    if (!m_connection)
        return texts;
    Statement query(*m_connection, sql);
    if (!query.prepared()) {
        failed(preparing);
        return texts;
    }
    int stepped;
    while ((stepped = query.step()) == SQLITE_ROW)
        texts << QString::fromUtf8(
            reinterpret_cast<const char *>(sqlite3_column_text(query.get(), 0)));
    if (stepped != SQLITE_DONE)
        failed(running);
    return texts;
}

bool StoreLook::insert(const QList<StoredGame> &games)
{
    if (!m_connection || !run(QStringLiteral("BEGIN")))
        return false;
    {
        Statement insert(*m_connection,
                         "INSERT INTO Zreb (Kolo, Bijeli, Crni, System) VALUES (?1, ?2, ?3, ?4)");
        for (const StoredGame &game : games)
            if (!insert.bind(1, game.round) || !insert.bind(2, game.white) ||
                !insert.bind(3, game.black) || !insert.bind(4, game.system) || !insert.run()) {
                qWarning() << sqlite3_errmsg(m_connection->handle());
                run(QStringLiteral("ROLLBACK"));
                return false;
            }
    }
    return run(QStringLiteral("COMMIT"));
}

std::map<int, qint64> StoreLook::systemCounts()
{
    return countsBySystem("SELECT System, count(*) FROM Zreb GROUP BY System",
                          "counting the systems");
}

std::map<int, qint64> StoreLook::keptSystemCounts()
{
    return countsBySystem("SELECT System, Rows FROM ZrebSystemRows WHERE Rows > 0",
                          "reading the row counts");
}

std::map<int, qint64> StoreLook::countsBySystem(const char *sql, const char *what)
{
    std::map<int, qint64> counts;
    if (!m_connection)
        return counts;
    Statement query(*m_connection, sql);
    if (!query.prepared()) {
        failed(what);
        return counts;
    }
    int stepped;
    while ((stepped = query.step()) == SQLITE_ROW)
        counts[query.columnInt(0)] = query.columnInt64(1);
    if (stepped != SQLITE_DONE)
        failed(what);
    return counts;
}

std::vector<StoredGame> StoreLook::rowsOf(int system)
{
    std::vector<StoredGame> rows;
    if (!m_connection)
        return rows;
    Statement query(*m_connection,
                    "SELECT rowid, Kolo, Bijeli, Crni, System FROM Zreb WHERE System = ?1 "
                    "ORDER BY rowid");
    if (!query.bind(1, system)) {
        failed("reading a system");
        return rows;
    }
    int stepped;
    while ((stepped = query.step()) == SQLITE_ROW)
        rows.push_back(gameAt(query, 1));
    if (stepped != SQLITE_DONE)
        failed("reading a system");
    return rows;
}

std::map<qint64, StoredGame> StoreLook::rowsById(int system)
{
    std::map<qint64, StoredGame> rows;
    if (!m_connection)
        return rows;
    Statement query(*m_connection,
                    "SELECT rowid, Kolo, Bijeli, Crni, System FROM Zreb WHERE System = ?1");
    if (!query.bind(1, system)) {
        failed("reading a system");
        return rows;
    }
    int stepped;
    while ((stepped = query.step()) == SQLITE_ROW)
        rows.emplace(query.columnInt64(0), gameAt(query, 1));
    if (stepped != SQLITE_DONE)
        failed("reading a system");
    return rows;
}

std::map<qint64, StoredGame> StoreLook::allRows()
{
    std::map<qint64, StoredGame> rows;
    for (const StoredRecord &record : table())
        rows.emplace(record.rowid, record.game);
    return rows;
}

QList<StoredRecord> StoreLook::table()
{
    QList<StoredRecord> rows;
    if (!m_connection)
        return rows;
    Statement query(*m_connection,
                    "SELECT rowid, Kolo, Bijeli, Crni, System FROM Zreb ORDER BY rowid");
    if (!query.prepared()) {
        failed("reading every row");
        return rows;
    }
    int stepped;
    while ((stepped = query.step()) == SQLITE_ROW)
        rows.append({query.columnInt64(0), gameAt(query, 1)});
    if (stepped != SQLITE_DONE)
        failed("reading every row");
    return rows;
}

QString StoreLook::quickCheck()
{
    if (!m_connection)
        return m_problem;
    Statement query(*m_connection, "PRAGMA quick_check");
    if (!query.prepared()) {
        failed("checking the file");
        return m_problem;
    }
    QString result;
    while (query.step() == SQLITE_ROW) {
        if (!result.isEmpty())
            result += u'\n';
        result +=
            QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(query.get(), 0)));
    }
    return result;
}

QStringList StoreLook::definitions()
{
    return firstFieldTexts("SELECT sql FROM sqlite_schema WHERE sql IS NOT NULL ORDER BY name",
                           "reading the definitions", "reading the definitions");
}
