#include "store/commandcounts.h"

#include "store/schema.h"
#include "store/statement.h"

#include <numeric>

#include <sqlite3.h>

CommandCounts::CommandCounts(sqlite3 *db) : m_db(db), m_kept(triggersInPlace(db))
{
    m_ready = !m_kept || run(Schema::dropRowCountTriggers());
}

bool CommandCounts::triggersInPlace(sqlite3 *db)
{
    Statement triggers(db, Schema::countRowCountTriggers());
    return triggers.step() == SQLITE_ROW && triggers.columnInt(0) == Schema::rowCountTriggers();
}

bool CommandCounts::run(const QList<QByteArray> &statements)
{
    for (const QByteArray &statement : statements)
        if (sqlite3_exec(m_db, statement.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            return m_ready = false;
    return true;
}

bool CommandCounts::systemStored(qint16 system, const std::vector<qint64> &roundRows,
                                 qint64 lastRowid)
{
    const qint64 rows = std::accumulate(roundRows.begin(), roundRows.end(), qint64(0));
    if (!m_ready || !m_kept || rows == 0)
        return m_ready;
    // A store made by another program may keep its fields as text or real numbers, and
    // then its rows are left out of the counts.
    Statement counted(m_db, Schema::isRowCounted());
    if (!counted.bind(1, lastRowid) || counted.step() != SQLITE_ROW)
        return m_ready = false;
    if (counted.columnInt(0) == 0) {
        Statement uncounted(m_db, Schema::addUncountedRows());
        return m_ready = uncounted.bind(1, rows) && uncounted.run();
    }
    Statement round(m_db, Schema::addRoundRows());
    if (!round.bind(1, system))
        return m_ready = false;
    for (std::size_t k = 1; k <= roundRows.size(); ++k) {
        if (roundRows[k - 1] == 0)
            continue;
        if (!round.bind(2, qint64(k)) || !round.bind(3, roundRows[k - 1]) || !round.run())
            return m_ready = false;
    }
    Statement whole(m_db, Schema::addSystemRows());
    return m_ready = whole.bind(1, system) && whole.bind(2, rows) && whole.run();
}

bool CommandCounts::systemDeleted(qint16 system, qint64 deleted)
{
    if (!m_ready || !m_kept)
        return m_ready;
    Statement uncounted(m_db, Schema::subtractUncountedRows());
    if (!uncounted.bind(1, system) || !uncounted.bind(2, deleted) || !uncounted.run())
        return m_ready = false;
    for (const QByteArray &sql : Schema::removeSystemCounts()) {
        Statement removal(m_db, sql);
        if (!removal.bind(1, system) || !removal.run())
            return m_ready = false;
    }
    return true;
}

bool CommandCounts::allDeleted()
{
    if (!m_ready || !m_kept)
        return m_ready;
    return run(Schema::emptyRowCounts());
}

bool CommandCounts::finish()
{
    if (!m_ready || !m_kept)
        return m_ready;
    return run(Schema::createRowCountTriggers());
}
