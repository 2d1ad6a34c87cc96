#include "core/schedule.h"

Schedule::Schedule(int competitors) : m_competitors(competitors)
{
    Q_ASSERT(competitors >= 2 && competitors % 2 == 0 && competitors <= 9998);
}

// Inline: it is most of the work of every game.
inline qint16 Schedule::onCircle(int round, int position) const
{
    // For a round of the schedule and a place on the circle, position − round + 1 lies
    // less than one circle below 0 … N − 2, so one turn brings it back.
    const int circle = m_competitors - 1;
    int shifted = position - round + 1;
    if (shifted < 0)
        shifted += circle;
    return static_cast<qint16>(2 + shifted);
}

Game Schedule::game(int round, int g) const
{
    Q_ASSERT(round >= 1 && round <= rounds() && g >= 0 && g < gamesPerRound());
    if (g == 0) {
        // Competitor 1 meets the one on the last circle place, with white in odd rounds.
        const qint16 opponent = onCircle(round, m_competitors - 2);
        return round % 2 == 1 ? Game{1, opponent} : Game{opponent, 1};
    }
    // The walk round the circle folded in half: its m-th competitor, with white, meets
    // its m-th from the end.
    const int m = g - 1;
    return Game{onCircle(round, m), onCircle(round, m_competitors - 3 - m)};
}
