#pragma once

#include "core/progress.h"
#include "formats/calendarfile.h"

#include <QDateTime>
#include <QString>

class CompetitorNames;
class TournamentRounds;
struct TournamentPlan;

// The tournament's rounds as the calendar its players import: one event a round on the date
// the plan gives it, at its start time and venue, titled after the tournament, with the round's
// games on their boards and the one who sits it out, by number and name, in the description.
namespace TournamentCalendar {

// "Berger" + competitors in decimal + ".ics".
QString fileName(int competitors);

// The description of round (from 1): a line a board, "Board 1: 2 Bob Lee – 5 Eve Adams", then
// "Bye: 1 Ann Smith" when someone sits out; a competitor without a name is shown by number.
QString pairingsOf(const TournamentRounds &rounds, int round, const CompetitorNames &names);

// Writes the calendar of rounds with names and the plan's dates, venue and start time at
// path, stamped madeAt, as CalendarFile::write does; a round the plan gives no date gets no
// event.
CalendarFile::Outcome write(const QString &path, const TournamentRounds &rounds,
                            const CompetitorNames &names, const TournamentPlan &plan,
                            const QDateTime &madeAt, const CancellableProgress &progress,
                            QString *error);

} // namespace TournamentCalendar
