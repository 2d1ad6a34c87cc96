#pragma once

#include "core/evencount.h"

#include <QString>
#include <QtGlobal>

// Which system box texts "Make and save to database" stores. The round-line scan reads
// competitor numbers of up to three digits, so the largest system is 998: an odd 999 would
// need competitor 1000.
namespace SaveDomain {

constexpr qint16 largest = 998;

// The rows a save stores for a system from 1 to largest: every game of the schedule of its even
// count, (N - 1) rounds of N / 2 games.
constexpr qint64 rowsOf(qint16 system)
{
    const qint64 competitors = EvenCount::of(system);
    return (competitors - 1) * (competitors / 2);
}

// The rows of every system from 1 to largest together, the most a store of saved systems
// holds.
constexpr qint64 rowsOfEverySystem()
{
    qint64 rows = 0;
    for (qint16 system = 1; system <= largest; ++system)
        rows += rowsOf(system);
    return rows;
}

enum class Verdict {
    Saves,              // a whole number from 1 to 998
    AsksForCompetitors, // the text "0" exactly, which has a message of its own
    OutsideRange,       // any other text
};

struct Check
{
    Verdict verdict = Verdict::OutsideRange;
    qint16 system = 0; // the number to save, when the verdict is Saves
};

// The verdict on the system box's text.
Check check(const QString &systemText);

} // namespace SaveDomain
