#include "store/zrebrowcounts.h"

#include "store/schema.h"
#include "store/statement.h"

#include <algorithm>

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

ZrebRowCounts::Reading ZrebRowCounts::load(StoreConnection &connection)
{
    clear();
    m_connection = &connection;
    // Counts whose schema is not of this version, or that leave rows out, are not relied on.
    {
        Statement shape(connection, Schema::rowCountSchemaIsCurrent);
        if (!shape.next() || shape.columnInt(0) != 1)
            return Reading::None;
    }
    {
        Statement uncounted(connection, Schema::uncountedRows);
        if (!uncounted.next())
            return Reading::None;
        if (const qint64 left = uncounted.columnInt64(0); left != 0)
            return left < 0 ? wrong() : Reading::None;
    }
    {
        Statement systems(connection, Schema::keptSystemRows);
        while (systems.next()) {
            const qint64 rows = systems.columnInt64(1);
            if (rows < 0)
                return wrong();
            if (rows > 0)
                m_systems.push_back({systems.columnInt(0), rows, m_total});
            m_total += rows;
            if (m_total < 0)
                return wrong();
        }
        if (systems.stepFailed()) {
            clear();
            return Reading::None;
        }
    }
    {
        Statement span(connection, Schema::rowidSpan);
        if (!span.next()) {
            clear();
            return Reading::None;
        }
        if (m_total > span.columnInt64(0))
            return wrong();
    }
    if (!endAgrees(Schema::firstPlace, firstOfSystem(0)) ||
        !endAgrees(Schema::lastPlace,
                   m_systems.empty() ? std::nullopt : lastOfSystem(m_systems.size() - 1)))
        return m_foundWrong ? wrong() : (clear(), Reading::None);
    m_loaded = true;
    return Reading::Loaded;
}

bool ZrebRowCounts::endAgrees(const char *sql, const std::optional<Place> &counted) const
{
    Statement end(*m_connection, sql);
    const bool stored = end.next();
    if (end.stepFailed() || (!m_systems.empty() && !counted))
        return false; // not read, or the first or last system's rounds disagree with it
    const bool agrees = stored ? counted && end.columnInt(2) == 1 &&
                                     end.columnInt64(0) == counted->system &&
                                     end.columnInt64(1) == counted->round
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
    Statement rounds(*m_connection, Schema::roundRows);
    if (!rounds.bind(1, m_systems[index].key))
        return nullptr;
    qint64 before = 0;
    bool agrees = true;
    while (rounds.next()) {
        const qint64 rows = rounds.columnInt64(1);
        agrees = agrees && rows >= 0;
        if (rows > 0)
            m_rounds.push_back({rounds.columnInt(0), rows, before});
        before += rows;
    }
    if (rounds.stepFailed()) {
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
