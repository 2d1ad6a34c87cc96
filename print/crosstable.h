#pragma once

#include <QList>

class TournamentRounds;

// Who meets whom when: for every two competitors i and j of a tournament's rounds, the round in
// which they meet in each cycle and whether i has white there. The one who sits a round out
// meets no one in it, so an odd number of competitors has no row for the bye.
class CrossTable
{
public:
    // The largest schedule whose crosstable still reads on one page.
    static constexpr int largestCompetitors = 40;

    explicit CrossTable(const TournamentRounds &rounds);

    int competitors() const { return m_competitors; }
    int cycles() const { return m_cycles; }

    // The round (numbered on through the cycles) in which competitors i and j (1-based,
    // different) meet in cycle (1-based); 0 for i = j.
    int round(int i, int j, int cycle = 1) const { return m_rounds[index(i, j, cycle)]; }

    // Whether i has white in that game against j.
    bool whiteFor(int i, int j, int cycle = 1) const { return m_white[index(i, j, cycle)]; }

private:
    qsizetype index(int i, int j, int cycle) const
    {
        return (qsizetype(cycle - 1) * m_competitors + (i - 1)) * m_competitors + (j - 1);
    }

    int m_competitors;
    int m_cycles;
    QList<int> m_rounds;
    QList<bool> m_white;
};
