#pragma once

#include "core/encounterplaces.h"
#include "core/gamepoints.h"
#include "core/resulttable.h"
#include "core/standings.h"
#include "core/standingstally.h"
#include "core/tiebreak.h"
#include "core/tournamentrounds.h"

#include <vector>

// The standings of a tournament kept up to date as its results change one at a time, the same
// rows Standings::of gives for the results as they stand. Counted once in full, they then follow
// a changed game through the games of its two players only (every round's seat of each, in
// O(1)), and recount direct encounter only for the groups the change touched, walking their
// members' games; where those cost more than every game, the groups are counted over every
// game.
class LiveStandings
{
public:
    // Counts the standings of results as Standings::of does, and keeps the results.
    LiveStandings(const TournamentRounds &rounds, ResultTable results, GamePoints points,
                  const TieBreaks &tieBreaks);

    // Gives board (from 1) of round the result.
    void change(int round, int board, GameResult result);

    const ResultTable &results() const { return m_results; }
    const std::vector<StandingsRow> &rows() const { return m_standings.rows(); }

private:
    struct PlayedGame
    {
        int round;
        int board;
        int white;
        int black;
    };

    // The games of white and of black, their game together once.
    std::vector<PlayedGame> gamesOf(int white, int black) const;
    // Direct encounter again for the groups the game of white and black changed.
    void reencounter(int white, int black);

    TournamentRounds m_rounds;
    ResultTable m_results;
    StandingsTally m_tally;
    TieBreaks m_tieBreaks;
    std::vector<int> m_groupOf;
    EncounterPlaces m_places;
    Standings m_standings;
};
