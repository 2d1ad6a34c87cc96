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
    m_foundWrong = false;
    m_total = 0;
    m_systems.clear();
    m_roundsHeldFor.reset();
    m_rounds.clear();
}

ZrebRowCounts::Reading ZrebRowCounts::wrong()
{
    clear();
    m_foundWrong = true;
    return Reading::Wrong;
}

ZrebRowCounts::Reading ZrebRowCounts::load(const QString &connectionName)
{
    clear();
    m_connectionName = connectionName;
    // Counts kept by no whole of this version, or that leave rows out, are not relied on.
    QSqlQuery shape = forwardQuery(connectionName);
    if (!shape.exec(QLatin1String(Schema::keptShapeInPlace)) || !shape.next() ||
        shape.value(0).toInt() != 1)
        return Reading::None;
    QSqlQuery uncounted = forwardQuery(connectionName);
    if (!uncounted.exec(QLatin1String(Schema::uncountedRows)) || !uncounted.next())
        return Reading::None;
    if (const qint64 left = uncounted.value(0).toLongLong(); left != 0)
        return left < 0 ? wrong() : Reading::None;
    QSqlQuery systems = forwardQuery(connectionName);
    if (!systems.exec(QLatin1String(Schema::keptSystemRows)))
        return Reading::None;
    while (systems.next()) {
        const qint64 rows = systems.value(1).toLongLong();
        if (rows < 0)
            return wrong();
        if (rows > 0)
            m_systems.push_back({systems.value(0).toInt(), rows, m_total});
        m_total += rows;
        if (m_total < 0)
            return wrong();
    }
    if (systems.lastError().isValid()) {
        clear();
        return Reading::None;
    }
    QSqlQuery span = forwardQuery(connectionName);
    if (!span.exec(QLatin1String(Schema::rowidSpan)) || !span.next()) {
        clear();
        return Reading::None;
    }
    if (m_total > span.value(0).toLongLong())
        return wrong();
    if (!endAgrees(Schema::firstPlace, firstOfSystem(0)) ||
        !endAgrees(Schema::lastPlace,
                   m_systems.empty() ? std::nullopt : lastOfSystem(m_systems.size() - 1)))
        return m_foundWrong ? wrong() : (clear(), Reading::None);
    m_loaded = true;
    return Reading::Loaded;
}

bool ZrebRowCounts::endAgrees(const char *sql, const std::optional<Place> &counted) const
{
    QSqlQuery end = forwardQuery(m_connectionName);
    if (!end.exec(QLatin1String(sql)))
        return false;
    const bool stored = end.next();
    if (end.lastError().isValid() || (!m_systems.empty() && !counted))
        return false; // not read, or the first or last system's rounds disagree with it
    const bool agrees = stored ? counted && end.value(2).toInt() == 1 &&
                                     end.value(0).toLongLong() == counted->system &&
                                     end.value(1).toLongLong() == counted->round
                               : !counted;
    if (!agrees)
        m_foundWrong = true;
    return agrees;
}

const std::vector<ZrebRowCounts::Count> *ZrebRowCounts::roundsOf(std::size_t index) const
{
    if (m_roundsHeldFor == index)
        return &m_rounds;
    m_roundsHeldFor.reset();
    m_rounds.clear();
    QSqlQuery rounds = forwardQuery(m_connectionName);
    if (!rounds.prepare(QLatin1String(Schema::roundRows)))
        return nullptr;
    rounds.addBindValue(m_systems[index].key);
    if (!rounds.exec())
        return nullptr;
    qint64 before = 0;
    bool agrees = true;
    while (rounds.next()) {
        const qint64 rows = rounds.value(1).toLongLong();
        agrees = agrees && rows >= 0;
        if (rows > 0)
            m_rounds.push_back({rounds.value(0).toInt(), rows, before});
        before += rows;
    }
    if (rounds.lastError().isValid()) {
        m_rounds.clear();
        return nullptr;
    }
    // A system's rounds hold as many rows as the system.
    if (!agrees || before != m_systems[index].rows) {
        m_foundWrong = true;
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
    if (!rounds)
        return std::nullopt;
    const qint64 within = position - system->before;
    const auto round =
        std::upper_bound(rounds->begin(), rounds->end(), within,
                         [](qint64 row, const Count &count) { return row < count.before; }) -
        1;
    return Place{system->key, round->key, within - round->before, round->rows};
}

std::optional<ZrebRowCounts::Place> ZrebRowCounts::firstOfSystem(std::size_t index) const
{
    if (index >= m_systems.size())
        return std::nullopt;
    const std::vector<Count> *rounds = roundsOf(index);
    if (!rounds)
        return std::nullopt;
    return Place{m_systems[index].key, rounds->front().key, 0, rounds->front().rows};
}

std::optional<ZrebRowCounts::Place> ZrebRowCounts::lastOfSystem(std::size_t index) const
{
    const std::vector<Count> *rounds = roundsOf(index);
    if (!rounds)
        return std::nullopt;
    return Place{m_systems[index].key, rounds->back().key, rounds->back().rows - 1,
                 rounds->back().rows};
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
