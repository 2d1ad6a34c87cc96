#pragma once

#include <QtGlobal>

// One game of a round: the first competitor has white, the second black.
struct Game
{
    qint16 white = 0;
    qint16 black = 0;
    friend bool operator==(const Game &, const Game &) = default;
};

// The round-robin schedule of an even number of competitors by the circle method:
// competitor 1 stays put while 2 … N move one place round the circle each round.
// Any round comes from a closed form, so nothing of the whole schedule is ever stored.
class Schedule
{
public:
    // competitors must be even and from 2 to 9998 (four-digit competitor codes).
    explicit Schedule(int competitors);

    int competitors() const { return m_competitors; }
    int rounds() const { return m_competitors - 1; }
    int gamesPerRound() const { return m_competitors / 2; }

    // Game g (0 = competitor 1's game) of round k (1 … rounds()).
    Game game(int round, int g) const;

private:
    // The competitor on circle position j (0 … N − 2) in round k.
    qint16 onCircle(int round, int position) const;

    int m_competitors;
};
