#pragma once

#include "core/competitorlist.h"
#include "core/evencount.h"

#include <QDate>
#include <QString>
#include <QTime>

// How a tournament's dates and start time are written where a person reads and types them,
// the same in the dialog and in the names file (2027-04-03, 18:30), and their bounds.
namespace PlanDates {

// The most days from one round to the next: a round a year.
constexpr int mostDaysBetween = 365;

// The most rounds of any schedule: two cycles of the largest list.
constexpr int mostRounds = 2 * (EvenCount::of(CompetitorList::largest) - 1);

// "2027-04-03"; empty for an invalid date.
QString text(const QDate &date);
// The date text holds exactly, as text() writes it; invalid for anything else.
QDate date(const QString &text);

// "18:30"; empty for an invalid time.
QString text(const QTime &time);
// The time text holds exactly, hours (one or two digits) and minutes; invalid otherwise.
QTime time(const QString &text);

} // namespace PlanDates
