#include "print/crosstable.h"

#include "core/schedule.h"

CrossTable::CrossTable(const Schedule &schedule)
    : m_competitors(schedule.competitors()), m_rounds(qsizetype(m_competitors) * m_competitors, 0),
      m_white(qsizetype(m_competitors) * m_competitors, false)
{
    for (int round = 1; round <= schedule.rounds(); ++round) {
        for (int g = 0; g < schedule.gamesPerRound(); ++g) {
            const Game game = schedule.game(round, g);
            m_rounds[index(game.white, game.black)] = round;
            m_rounds[index(game.black, game.white)] = round;
            m_white[index(game.white, game.black)] = true;
        }
    }
}
