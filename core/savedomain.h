#pragma once

#include <QString>
#include <QtGlobal>

// Which system box texts "Make and save to database" stores. The round-line scan reads
// competitor numbers of up to three digits, so the largest system is 998: an odd 999 would
// need competitor 1000.
namespace SaveDomain {

constexpr qint16 largest = 998;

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
