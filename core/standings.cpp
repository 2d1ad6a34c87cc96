#include "core/standings.h"

#include <algorithm>
#include <numeric>

Standings::Standings(const StandingsTally &tally, const TieBreaks &tieBreaks)
    : m_keys(std::size_t(tally.competitors()) + 1)
{
    for (const TieBreak tieBreak : tieBreaks)
        if (!m_tieBreaks.contains(tieBreak))
            m_tieBreaks.append(tieBreak);
}

bool Standings::weighs() const
{
    return m_tieBreaks.contains(TieBreak::sonnebornBerger) || m_tieBreaks.contains(TieBreak::koya);
}

int Standings::directEncounterKey() const
{
    const qsizetype at = m_tieBreaks.indexOf(TieBreak::directEncounter);
    return at < 0 ? -1 : int(at) + 1;
}

void Standings::fillKeys(const StandingsTally &tally, const EncounterPlaces *encounter)
{
    for (int c = 1; c <= tally.competitors(); ++c) {
        Keys &keys = m_keys[std::size_t(c)];
        keys.fill(0);
        keys[0] = tally.points(c);
        for (qsizetype t = 0; t < m_tieBreaks.size(); ++t) {
            qint64 &key = keys[std::size_t(t) + 1];
            switch (m_tieBreaks[t]) {
            case TieBreak::sonnebornBerger:
                key = tally.sonnebornBerger(c);
                break;
            case TieBreak::wins:
                key = tally.wins(c);
                break;
            case TieBreak::directEncounter:
                key = encounter ? encounter->rank[std::size_t(c)] : 0;
                break;
            case TieBreak::koya:
                key = tally.koya(c);
                break;
            }
        }
    }
}

int Standings::directEncounterGroups(std::vector<int> &groupOf) const
{
    const int competitors = int(m_keys.size()) - 1;
    const auto before = std::size_t(directEncounterKey());
    const auto tiedBefore = [&](int a, int b) {
        return std::equal(m_keys[std::size_t(a)].begin(), m_keys[std::size_t(a)].begin() + before,
                          m_keys[std::size_t(b)].begin());
    };
    std::vector<int> order(static_cast<std::size_t>(competitors));
    std::iota(order.begin(), order.end(), 1);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return std::lexicographical_compare(
            m_keys[std::size_t(a)].begin(), m_keys[std::size_t(a)].begin() + before,
            m_keys[std::size_t(b)].begin(), m_keys[std::size_t(b)].begin() + before);
    });
    // A place for the bye above the competitors, in no group.
    groupOf.assign(std::size_t(competitors) + 2, -1);
    int groups = 0;
    for (std::size_t first = 0; first < order.size();) {
        std::size_t end = first + 1;
        while (end < order.size() && tiedBefore(order[first], order[end]))
            ++end;
        if (end - first >= 2) {
            for (std::size_t i = first; i < end; ++i)
                groupOf[std::size_t(order[i])] = groups;
            ++groups;
        }
        first = end;
    }
    return groups;
}

void Standings::rank(const StandingsTally &tally, const EncounterPlaces *encounter)
{
    fillKeys(tally, encounter);
    const int competitors = tally.competitors();
    std::vector<int> order(static_cast<std::size_t>(competitors));
    std::iota(order.begin(), order.end(), 1);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const Keys &ka = m_keys[std::size_t(a)];
        const Keys &kb = m_keys[std::size_t(b)];
        return ka != kb ? ka > kb : a < b;
    });
    std::vector<bool> tiedBeforeEncounter(std::size_t(competitors) + 1);
    if (encounter) {
        std::vector<int> groupOf;
        directEncounterGroups(groupOf);
        for (int c = 1; c <= competitors; ++c)
            tiedBeforeEncounter[std::size_t(c)] = groupOf[std::size_t(c)] >= 0;
    }
    m_rows.resize(std::size_t(competitors));
    for (std::size_t first = 0; first < order.size();) {
        std::size_t end = first + 1;
        while (end < order.size() &&
               m_keys[std::size_t(order[first])] == m_keys[std::size_t(order[end])])
            ++end;
        for (std::size_t i = first; i < end; ++i) {
            const int c = order[i];
            StandingsRow &row = m_rows[i];
            row.competitor = c;
            row.firstPlace = int(first) + 1;
            row.lastPlace = int(end);
            row.points = tally.points(c);
            row.gamesPlayed = tally.gamesPlayed(c);
            row.wins = tally.wins(c);
            row.sonnebornBerger = tally.sonnebornBerger(c);
            row.koya = tally.koya(c);
            if (tiedBeforeEncounter[std::size_t(c)])
                row.directEncounter = encounter->score[std::size_t(c)];
        }
        first = end;
    }
}

void Standings::take(const DirectEncounter &encounter, const std::vector<int> &groupOf,
                     EncounterPlaces &places)
{
    places.rank.resize(groupOf.size());
    places.score.resize(groupOf.size());
    for (std::size_t c = 1; c < groupOf.size(); ++c) {
        if (groupOf[c] < 0)
            continue;
        places.rank[c] = encounter.rank(int(c));
        places.score[c] = encounter.score(int(c));
    }
}
