/*
 * Builds the expected rows from the same round lines the program lists, by scanning each line's
 * text for its games.
 */
#include "schedulerows.h"

#include "core/evencount.h"
#include "core/roundlinelist.h"
#include "core/roundlinescan.h"
#include "schedulelistings.h"

namespace {

// Takes decimal digits only, with no sign or blank: "12" gives 1, then 1 * 10 + 2 = 12.
int number(QByteArrayView digits)
{
    int value = 0;
    for (const char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

} // namespace

namespace ScheduleRows {

std::vector<StoredGame> of(int system)
{
    // System 5 is listed for 6 competitors, giving 15 games, yet its rows keep system 5.
    const int competitors = EvenCount::of(system);
    const ScheduleListings listings(competitors);
    const RoundLineList &rounds = listings.rounds;

    std::vector<StoredGame> games;
    games.reserve(std::size_t(competitors) * (competitors - 1) / 2);
    QByteArray line;
    for (int k = 1; k <= rounds.lineCount(); ++k) {
        line.resize(0);
        rounds.appendLine(k - 1, line);
        RoundLineScan::scan(line, [&](QByteArrayView white, QByteArrayView black) {
            games.push_back({k, number(white), number(black), system});
            return true;
        });
    }
    return games;
}

} // namespace ScheduleRows
