#include "store/zrebrowcounts.h"

#include "store/schema.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace {

QSqlQuery forwardQuery(const QString &connectionName)
{
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.setForwardOnly(true);
    return query;
}

} // namespace

void ZrebRowCounts::clear()
{
    m_loaded = false;
    m_total = 0;
    m_systems.clear();
    m_roundsHeldFor.reset();
    m_rounds.clear();
}

bool ZrebRowCounts::load(const QString &connectionName)
{
    clear();
    m_connectionName = connectionName;
    {
        // Counts that no trigger keeps any more, or that leave rows out, are not relied on.
        QSqlQuery triggers = forwardQuery(connectionName);
        if (!triggers.exec(QString::fromLatin1(Schema::countRowCountTriggers())) ||
            !triggers.next() || triggers.value(0).toInt() != Schema::rowCountTriggers())
            return false;
        QSqlQuery uncounted = forwardQuery(connectionName);
        if (!uncounted.exec(QString::fromLatin1(Schema::uncountedRows())) || !uncounted.next() ||
            uncounted.value(0).toLongLong() != 0)
            return false;
        QSqlQuery systems = forwardQuery(connectionName);
        if (!systems.exec(QString::fromLatin1(Schema::systemRows())))
            return false;
        while (systems.next()) {
            const qint64 rows = systems.value(1).toLongLong();
            m_systems.push_back({systems.value(0).toInt(), rows, m_total});
            m_total += rows;
        }
        if (systems.lastError().isValid()) {
            clear();
            return false;
        }
    }
    m_loaded = true;
    return true;
}

const std::vector<ZrebRowCounts::Count> *ZrebRowCounts::roundsOf(std::size_t index) const
{
    if (m_roundsHeldFor == index)
        return &m_rounds;
    m_roundsHeldFor.reset();
    m_rounds.clear();
    QSqlQuery rounds = forwardQuery(m_connectionName);
    if (!rounds.prepare(QString::fromLatin1(Schema::roundRows())))
        return nullptr;
    rounds.addBindValue(m_systems[index].key);
    if (!rounds.exec())
        return nullptr;
    qint64 before = 0;
    while (rounds.next()) {
        const qint64 rows = rounds.value(1).toLongLong();
        m_rounds.push_back({rounds.value(0).toInt(), rows, before});
        before += rows;
    }
    if (rounds.lastError().isValid()) {
        m_rounds.clear();
        return nullptr;
    }
    m_roundsHeldFor = index;
    return &m_rounds;
}

std::optional<ZrebRowCounts::Place> ZrebRowCounts::locate(qint64 position) const
{
    if (!m_loaded || position < 0 || position >= m_total)
        return std::nullopt;
    // The last system that starts at or before the row.
    const auto system =
        std::upper_bound(m_systems.begin(), m_systems.end(), position,
                         [](qint64 row, const Count &count) { return row < count.before; }) -
        1;
    const std::size_t index = std::size_t(system - m_systems.begin());
    const std::vector<Count> *rounds = roundsOf(index);
    if (!rounds || rounds->empty())
        return std::nullopt;
    const qint64 within = position - system->before;
    const auto round =
        std::upper_bound(rounds->begin(), rounds->end(), within,
                         [](qint64 row, const Count &count) { return row < count.before; }) -
        1;
    if (within - round->before >= round->rows)
        return std::nullopt; // the system's rounds hold fewer rows than the system's count
    return Place{system->key, round->key, within - round->before, round->rows};
}

std::optional<ZrebRowCounts::Place> ZrebRowCounts::firstOfSystem(std::size_t index) const
{
    if (index >= m_systems.size())
        return std::nullopt;
    const std::vector<Count> *rounds = roundsOf(index);
    if (!rounds || rounds->empty())
        return std::nullopt;
    return Place{m_systems[index].key, rounds->front().key, 0, rounds->front().rows};
}

std::optional<ZrebRowCounts::Place> ZrebRowCounts::nextRound(const Place &place) const
{
    const auto system =
        std::lower_bound(m_systems.begin(), m_systems.end(), place.system,
                         [](const Count &count, int key) { return count.key < key; });
    if (system == m_systems.end() || system->key != place.system)
        return std::nullopt;
    const std::size_t index = std::size_t(system - m_systems.begin());
    const std::vector<Count> *rounds = roundsOf(index);
    if (!rounds)
        return std::nullopt;
    const auto round =
        std::upper_bound(rounds->begin(), rounds->end(), place.round,
                         [](int key, const Count &count) { return key < count.key; });
    if (round != rounds->end())
        return Place{place.system, round->key, 0, round->rows};
    return firstOfSystem(index + 1);
}
