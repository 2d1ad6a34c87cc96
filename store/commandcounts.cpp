#include "store/commandcounts.h"

#include "store/keptshape.h"
#include "store/schema.h"
#include "store/statement.h"
#include "store/storeconnection.h"

#include <numeric>

CommandCounts::CommandCounts(StoreConnection &connection) : m_connection(connection)
{
    if (!KeptShape::inPlace(connection) && !KeptShape::make(connection)) {
        failed();
        return;
    }
    m_kept = true;
    m_ready = run(Schema::dropRowCountTriggers);
}

bool CommandCounts::run(std::span<const char *const> statements)
{
    for (const char *statement : statements)
        if (!m_connection.run(statement))
            return failed();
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
    Statement counted(m_connection, Schema::isRowCounted);
    if (!counted.bind(1, lastRowid) || !counted.next())
        return failed();
    const bool isCounted = counted.columnInt(0) == 1;
    counted.reset();
    if (!isCounted) {
        Statement uncounted(m_connection, Schema::addUncountedRows);
        return (uncounted.bind(1, rows) && uncounted.run()) || failed();
    }
    Statement round(m_connection, Schema::addRoundRows);
    if (!round.bind(1, system))
        return failed();
    for (std::size_t k = 1; k <= roundRows.size(); ++k) {
        if (roundRows[k - 1] == 0)
            continue;
        if (!round.bind(2, qint64(k)) || !round.bind(3, roundRows[k - 1]) || !round.run())
            return failed();
    }
    Statement whole(m_connection, Schema::addSystemRows);
    return (whole.bind(1, system) && whole.bind(2, rows) && whole.run()) || failed();
}

bool CommandCounts::systemDeleted(qint16 system, qint64 deleted)
{
    if (!m_ready || !m_kept)
        return m_ready;
    Statement uncounted(m_connection, Schema::subtractUncountedRows);
    if (!uncounted.bind(1, system) || !uncounted.bind(2, deleted) || !uncounted.run())
        return failed();
    for (const char *sql : Schema::removeSystemCounts) {
        Statement removal(m_connection, sql);
        if (!removal.bind(1, system) || !removal.run())
            return failed();
    }
    return true;
}

bool CommandCounts::allDeleted()
{
    if (!m_ready || !m_kept)
        return m_ready;
    return run(Schema::emptyRowCounts);
}

bool CommandCounts::finish()
{
    if (!m_ready || !m_kept)
        return m_ready;
    return run(Schema::createRowCountTriggers);
}
