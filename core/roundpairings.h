#pragma once

#include "core/tournamentrounds.h"

// A tournament's rounds as its standings walk them: white and black of each game on a board,
// in board order, which is the order of its results.
class RoundPairings
{
public:
    explicit RoundPairings(const TournamentRounds &rounds) : m_rounds(rounds) {}
    int rounds() const { return m_rounds.rounds(); }
    template <typename Visit> void forEachGame(int round, Visit &&visit) const
    {
        m_rounds.forEachGame(round, [&](int, int white, int black) { visit(white, black); });
    }

private:
    const TournamentRounds &m_rounds;
};
