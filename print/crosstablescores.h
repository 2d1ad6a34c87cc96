#pragma once

#include "core/resulttable.h"
#include "core/standingsrow.h"
#include "core/tiebreak.h"

#include <QString>

#include <utility>
#include <vector>

class TournamentRounds;

// The results as the crosstable writes them: what each competitor made of each game, from
// its own side ("1", "½", "0", "+" for a forfeit won, "−" for one lost, empty for a game not
// played yet), and each competitor's line of the standings for the row's end.
class CrossTableScores
{
public:
    // rows: the standings of results, in any order.
    CrossTableScores(const TournamentRounds &rounds, const ResultTable &results,
                     const std::vector<StandingsRow> &rows, const TieBreaks &tieBreaks);

    // What competitor i made of the game against j in cycle (1-based); empty for i = j.
    QString cell(int i, int j, int cycle = 1) const
    {
        return texts()[std::size_t(m_cells[index(i, j, cycle)])];
    }
    const StandingsRow &rowOf(int competitor) const { return m_rows[std::size_t(competitor - 1)]; }
    const TieBreaks &tieBreaks() const { return m_tieBreaks; }

private:
    enum Mark : quint8 { unplayed, won, drawn, lost, wonByForfeit, lostByForfeit };
    static const QString *texts();
    // What white and black each made of result.
    static std::pair<Mark, Mark> marksOf(GameResult result);

    std::size_t index(int i, int j, int cycle) const
    {
        return (std::size_t(cycle - 1) * std::size_t(m_competitors) + std::size_t(i - 1)) *
                   std::size_t(m_competitors) +
               std::size_t(j - 1);
    }

    int m_competitors;
    std::vector<quint8> m_cells;
    std::vector<StandingsRow> m_rows; // by competitor
    TieBreaks m_tieBreaks;
};
