#pragma once

#include "core/tournamentplan.h"

#include <QString>
#include <optional>

// A tournament's plan as the "Competitors" dialog's boxes hold it, typed by the user: the
// dates and the time as text (2027-04-03, 18:30), the rounds' own dates one a line, line k
// round k, an empty line for a round counted from the first date.
struct PlanEntry
{
    PairingTable table = PairingTable::fideBerger;
    int cycles = 1;
    QString firstDate;
    QString startTime;
    int daysBetween = 7;
    QString roundDates;
    QString venue;

    // The boxes' texts for plan.
    static PlanEntry of(const TournamentPlan &plan);

    // The plan typed, with kept's points and tie-breaks, which the dialog does not show; none
    // when a box holds what is no date, time or venue, or dates out of order, and then
    // *refusal is a sentence that names the box.
    std::optional<TournamentPlan> plan(const TournamentPlan &kept, QString *refusal) const;
};
