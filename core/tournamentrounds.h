#pragma once

#include "core/pairingtable.h"
#include "core/schedule.h"

#include <algorithm>

// The rounds a tournament plays: each round's games on its boards, for a pairing table, one
// or two cycles and any number of competitors. An odd number is paired as the next even one,
// whose highest number is the bye: its game is on no board, and the one it would meet sits
// the round out. The second cycle plays every game of the first again with colours reversed;
// with FIDE's tables the first cycle plays its last two rounds the other way round, so that
// no one has three games of one colour in a row at the turn. Every round comes from a closed
// form in O(N), so nothing of the whole schedule is ever stored.
class TournamentRounds
{
public:
    // competitors from 1 to 9998, cycles 1 or 2.
    TournamentRounds(PairingTable table, int competitors, int cycles);

    // The table that pairs the rounds.
    PairingTable table() const { return m_table; }
    // The number of competitors asked for, odd or even.
    int competitors() const { return m_competitors; }
    // 1 or 2.
    int cycles() const { return m_cycles; }
    // (N − 1) rounds a cycle for the even number N, numbered on from one cycle to the next.
    int rounds() const { return roundsPerCycle() * m_cycles; }
    // The games a round has on its boards: every competitor but the one who sits out plays.
    int boards() const { return m_competitors / 2; }

    // The competitor who sits out round k (1 … rounds()), 0 when everyone plays: at once for
    // FIDE's tables, by a walk of the round for the lists' schedule.
    int bye(int round) const;

    // Calls visit(board, white, black) for every game on a board of round k (1 … rounds()),
    // boards from 1 in order.
    template <typename Visit> void forEachGame(int round, Visit &&visit) const;

    // Where a competitor plays in a round: the board (0 when sitting the round out) and the
    // game's white and black.
    struct Seat
    {
        int board = 0;
        int white = 0;
        int black = 0;
    };
    // The seat of competitor (1 … competitors()) in round k (1 … rounds()), in O(1): the same
    // board and game forEachGame visits.
    Seat seatOf(int round, int competitor) const;

private:
    // A round as a round of the one-cycle table, and whether its colours are reversed.
    struct TableRound
    {
        int round = 1;
        bool reversed = false;
    };

    int roundsPerCycle() const { return m_paired.rounds(); }
    TableRound tableRound(int round) const;

    // Calls visit(board, white, black) for every game on a board of round k (1 … N − 1) of
    // FIDE's table, boards from 1 in order.
    template <typename Visit> void forEachBergerGame(int round, Visit &&visit) const;
    // The one the highest number meets in round k of FIDE's table.
    int bergerOpponentOfHighest(int round) const;

    PairingTable m_table;
    int m_competitors;
    int m_cycles;
    // The lists' schedule for the even number, which also gives the tables' size.
    Schedule m_paired;
};

inline int TournamentRounds::bergerOpponentOfHighest(int round) const
{
    // FIDE's table pairs i and j of 1 … N − 1 in round k when i + j ≡ k + 1 (mod N − 1); the
    // one whose double is k + 1 is left over and meets N.
    const int highest = m_paired.competitors();
    return round % 2 == 1 ? (round + 1) / 2 : (round + highest) / 2;
}

template <typename Visit> void TournamentRounds::forEachBergerGame(int round, Visit &&visit) const
{
    const int highest = m_paired.competitors();
    const int circle = highest - 1;
    const int opponent = bergerOpponentOfHighest(round);
    // Board 1 is the highest number's game, black in odd rounds and white in even ones; as the
    // bye it is on no board, and the boards are numbered on from 1 without it.
    int board = 1;
    if (m_competitors != highest)
        board = 0;
    else if (round % 2 == 1)
        visit(1, opponent, highest);
    else
        visit(1, highest, opponent);
    // The other pairs lie outwards from that opponent round the circle 1 … N − 1: whites one
    // up a board, blacks one down. Each side wraps at most once a round, so the boards make at
    // most three stretches, each walked without a test per game.
    int white = opponent == circle ? 1 : opponent + 1;
    int black = opponent == 1 ? circle : opponent - 1;
    for (int left = highest / 2 - 1; left > 0;) {
        const int stretch = std::min({left, circle - white + 1, black});
        for (int i = 1; i <= stretch; ++i)
            visit(board + i, white + i - 1, black - i + 1);
        left -= stretch;
        board += stretch;
        white += stretch;
        black -= stretch;
        if (white > circle)
            white = 1;
        if (black < 1)
            black = circle;
    }
}

template <typename Visit> void TournamentRounds::forEachGame(int round, Visit &&visit) const
{
    Q_ASSERT(round >= 1 && round <= rounds());
    const TableRound played = tableRound(round);
    if (m_table == PairingTable::fideBerger) {
        if (played.reversed)
            forEachBergerGame(played.round,
                              [&](int board, int white, int black) { visit(board, black, white); });
        else
            forEachBergerGame(played.round, visit);
        return;
    }
    const int highest = m_paired.competitors();
    const bool highestIsBye = m_competitors != highest;
    int board = 0;
    const auto place = [&](int white, int black) {
        if (highestIsBye && (white == highest || black == highest))
            return;
        ++board;
        if (played.reversed)
            visit(board, black, white);
        else
            visit(board, white, black);
    };
    m_paired.forEachGame(played.round, place);
}
