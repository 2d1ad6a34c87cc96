#include "print/crosstable.h"

#include "core/tournamentrounds.h"

CrossTable::CrossTable(const TournamentRounds &rounds)
    : m_competitors(rounds.competitors()), m_cycles(rounds.cycles()),
      m_rounds(qsizetype(m_cycles) * m_competitors * m_competitors, 0),
      m_white(qsizetype(m_cycles) * m_competitors * m_competitors, false)
{
    const int perCycle = rounds.rounds() / m_cycles;
    for (int round = 1; round <= rounds.rounds(); ++round) {
        const int cycle = (round - 1) / perCycle + 1;
        rounds.forEachGame(round, [&](int, int white, int black) {
            m_rounds[index(white, black, cycle)] = round;
            m_rounds[index(black, white, cycle)] = round;
            m_white[index(white, black, cycle)] = true;
        });
    }
}
