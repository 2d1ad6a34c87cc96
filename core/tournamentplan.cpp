/*
 * Answers date queries from the plan's fields on each call, caching nothing.
 */
#include "core/tournamentplan.h"

#include <algorithm>

bool TournamentPlan::hasDates() const
{
    return firstDate.isValid() || std::any_of(roundDates.cbegin(), roundDates.cend(),
                                              [](const QDate &date) { return date.isValid(); });
}

QDate TournamentPlan::dateOf(int round) const
{
    if (round < 1)
        return {};
    // Past the list's end, value() yields an invalid date.
    const QDate own = roundDates.value(round - 1);
    if (own.isValid())
        return own;
    if (!firstDate.isValid())
        return {};
    // Round 3, seven days apart, adds 14.
    return firstDate.addDays(qint64(round - 1) * daysBetween);
}
