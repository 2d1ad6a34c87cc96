#include "core/tournamentrounds.h"

#include "core/evencount.h"

#include <utility>

TournamentRounds::TournamentRounds(PairingTable table, int competitors, int cycles)
    : m_table(table), m_competitors(competitors), m_cycles(cycles),
      m_paired(EvenCount::of(competitors))
{
    Q_ASSERT(competitors >= 1 && cycles >= 1 && cycles <= 2);
}

TournamentRounds::TableRound TournamentRounds::tableRound(int round) const
{
    const int perCycle = roundsPerCycle();
    TableRound played{(round - 1) % perCycle + 1, round > perCycle};
    // In the table's order all but N/2 and N would meet the turn with one colour twice, and
    // 1 and N/2 + 1, who have one colour in the first two rounds, three times. Ending the
    // first cycle on the table's round N − 2 instead leaves only N/2 and N one colour twice
    // there.
    const bool lastTwoSwapped =
        m_table == PairingTable::fideBerger && m_cycles == 2 && !played.reversed && perCycle > 1;
    if (lastTwoSwapped && played.round >= perCycle - 1)
        played.round = 2 * perCycle - 1 - played.round;
    return played;
}

int TournamentRounds::bye(int round) const
{
    Q_ASSERT(round >= 1 && round <= rounds());
    const int highest = m_paired.competitors();
    if (m_competitors == highest)
        return 0;
    const TableRound played = tableRound(round);
    if (m_table == PairingTable::fideBerger)
        return bergerOpponentOfHighest(played.round);
    int sitsOut = 0;
    m_paired.forEachGame(played.round, [&](int white, int black) {
        if (white == highest)
            sitsOut = black;
        else if (black == highest)
            sitsOut = white;
    });
    return sitsOut;
}

TournamentRounds::Seat TournamentRounds::seatOf(int round, int competitor) const
{
    Q_ASSERT(round >= 1 && round <= rounds() && competitor >= 1 && competitor <= m_competitors);
    const TableRound played = tableRound(round);
    const int highest = m_paired.competitors();
    const int circle = highest - 1;
    const bool highestIsBye = m_competitors != highest;
    // The game as the one-cycle table has it, and its place among the table's games from 0.
    int index = 0;
    int white = 0;
    int black = 0;
    // The place of the highest number's game, which is on no board when it is the bye.
    int highestIndex = 0;
    if (m_table == PairingTable::fideBerger) {
        // Game 0 is the highest number's; game d pairs the ones d places on either side of the
        // one it meets, round the circle 1 … N − 1 (see forEachBergerGame).
        const int opponent = bergerOpponentOfHighest(played.round);
        if (competitor == opponent || competitor == highest) {
            white = played.round % 2 == 1 ? opponent : highest;
            black = played.round % 2 == 1 ? highest : opponent;
        } else {
            const int up = (competitor - opponent + circle) % circle;
            const bool climbs = up <= highest / 2 - 1;
            index = climbs ? up : circle - up;
            const int partner = climbs ? (opponent - index + circle - 1) % circle + 1
                                       : (opponent + index - 1) % circle + 1;
            white = climbs ? competitor : partner;
            black = climbs ? partner : competitor;
        }
    } else {
        // The circle 2 … N turns one place a round (see Schedule::onCircle); game 0 is
        // competitor 1's with the one on the last place, game m + 1 the m-th place's with the
        // m-th from the end.
        const auto placeOf = [&](int number) {
            return (number - 3 + played.round + circle) % circle;
        };
        if (competitor != 1) {
            const int place = placeOf(competitor);
            if (place != highest - 2)
                index = place <= highest / 2 - 2 ? place + 1 : highest - 2 - place;
        }
        const Game game = m_paired.game(played.round, index);
        white = game.white;
        black = game.black;
        const int highestPlace = placeOf(highest);
        highestIndex = highestPlace == highest - 2       ? 0
                       : highestPlace <= highest / 2 - 2 ? highestPlace + 1
                                                         : highest - 2 - highestPlace;
    }
    if (played.reversed)
        std::swap(white, black);
    if (!highestIsBye)
        return {index + 1, white, black};
    if (index == highestIndex)
        return {0, white, black};
    return {index + (index > highestIndex ? 0 : 1), white, black};
}
