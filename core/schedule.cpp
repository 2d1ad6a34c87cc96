#include "core/schedule.h"

Schedule::Schedule(int competitors) : m_competitors(competitors)
{
    Q_ASSERT(competitors >= 2 && competitors % 2 == 0 && competitors <= 9998);
}

Game Schedule::game(int round, int g) const
{
    Q_ASSERT(round >= 1 && round <= rounds() && g >= 0 && g < gamesPerRound());
    if (g == 0) {
        // Competitor 1 meets the one on the last circle place, with white in odd rounds.
        const auto opponent = static_cast<qint16>(onCircle(round, m_competitors - 2));
        return round % 2 == 1 ? Game{1, opponent} : Game{opponent, 1};
    }
    // The walk round the circle folded in half: its m-th competitor, with white, meets
    // its m-th from the end.
    const int m = g - 1;
    return Game{static_cast<qint16>(onCircle(round, m)),
                static_cast<qint16>(onCircle(round, m_competitors - 3 - m))};
}
