#pragma once

#include <QList>

class Schedule;

// Who meets whom when: for every two competitors i and j of a schedule, the round in which
// they meet and whether i has white there.
class CrossTable
{
public:
    // The largest schedule whose crosstable still reads on one page.
    static constexpr int largestCompetitors = 40;

    explicit CrossTable(const Schedule &schedule);

    int competitors() const { return m_competitors; }

    // The round (1-based) in which competitors i and j (1-based, different) meet; 0 for i = j.
    int round(int i, int j) const { return m_rounds[index(i, j)]; }

    // Whether i has white in the game against j.
    bool whiteFor(int i, int j) const { return m_white[index(i, j)]; }

private:
    qsizetype index(int i, int j) const { return qsizetype(i - 1) * m_competitors + (j - 1); }

    int m_competitors;
    QList<int> m_rounds;
    QList<bool> m_white;
};
