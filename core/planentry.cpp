#include "core/planentry.h"

#include "core/competitorlist.h"
#include "core/namelimit.h"
#include "core/plandates.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The refusal of the first round whose own date comes before the one it follows, or empty.
QString datesOutOfOrder(const TournamentPlan &plan)
{
    const QDate first = plan.dateOf(1);
    for (int round = 2; round <= int(plan.roundDates.size()); ++round) {
        const QDate own = plan.roundDates[round - 1];
        if (!own.isValid())
            continue;
        if (first.isValid() && own < first)
            return QCoreApplication::translate("PlanEntry",
                                               "The date of round %1 is before the first round's.")
                .arg(round);
        if (const QDate before = plan.dateOf(round - 1); before.isValid() && own < before)
            return QCoreApplication::translate("PlanEntry",
                                               "The date of round %1 is before that of round %2.")
                .arg(round)
                .arg(round - 1);
    }
    return QString();
}

} // namespace

PlanEntry PlanEntry::of(const TournamentPlan &plan)
{
    QStringList dates;
    for (const QDate &date : plan.roundDates)
        dates << PlanDates::text(date);
    return {plan.table,
            plan.cycles,
            PlanDates::text(plan.firstDate),
            PlanDates::text(plan.startTime),
            plan.daysBetween,
            dates.join(u'\n'),
            plan.venue};
}

std::optional<TournamentPlan> PlanEntry::plan(const TournamentPlan &kept, QString *refusal) const
{
    TournamentPlan plan = kept;
    plan.table = table;
    plan.cycles = cycles;
    plan.daysBetween = daysBetween;
    if (cycles < 1 || cycles > 2) {
        *refusal = QCoreApplication::translate("PlanEntry", "The cycles must be 1 or 2.");
        return std::nullopt;
    }
    if (daysBetween < 1 || daysBetween > PlanDates::mostDaysBetween) {
        *refusal = QCoreApplication::translate("PlanEntry",
                                               "The days between rounds must be from 1 to %1.")
                       .arg(PlanDates::mostDaysBetween);
        return std::nullopt;
    }
    const QString first = firstDate.trimmed();
    plan.firstDate = PlanDates::date(first);
    if (!first.isEmpty() && !plan.firstDate.isValid()) {
        *refusal =
            QCoreApplication::translate(
                "PlanEntry", "The first round's date \"%1\" is not a date such as 2027-04-03.")
                .arg(NameLimit::fitted(first));
        return std::nullopt;
    }
    const QString time = startTime.trimmed();
    plan.startTime = PlanDates::time(time);
    if (!time.isEmpty() && !plan.startTime.isValid()) {
        *refusal = QCoreApplication::translate("PlanEntry",
                                               "The start time \"%1\" is not a time such as 18:30.")
                       .arg(NameLimit::fitted(time));
        return std::nullopt;
    }
    QStringList lines = roundDates.split(u'\n');
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    if (lines.size() > PlanDates::mostRounds) {
        *refusal = QCoreApplication::translate(
                       "PlanEntry", "The round dates list %1 rounds; a schedule has at most %2.")
                       .arg(lines.size())
                       .arg(PlanDates::mostRounds);
        return std::nullopt;
    }
    plan.roundDates.clear();
    for (qsizetype line = 0; line < lines.size(); ++line) {
        const QString typed = lines[line].trimmed();
        const QDate date = PlanDates::date(typed);
        if (!typed.isEmpty() && !date.isValid()) {
            *refusal =
                QCoreApplication::translate(
                    "PlanEntry", "The date of round %1, \"%2\", is not a date such as 2027-04-03.")
                    .arg(line + 1)
                    .arg(NameLimit::fitted(typed));
            return std::nullopt;
        }
        plan.roundDates << date;
    }
    if (const QString order = datesOutOfOrder(plan); !order.isEmpty()) {
        *refusal = order;
        return std::nullopt;
    }
    plan.venue = CompetitorList::cleanLine(venue);
    switch (NameLimit::breachOf(plan.venue)) {
    case NameLimit::Breach::TooLong:
        *refusal =
            QCoreApplication::translate("PlanEntry", "The venue is longer than %1 characters.")
                .arg(NameLimit::longest);
        return std::nullopt;
    case NameLimit::Breach::TooManyMarks:
        *refusal = QCoreApplication::translate("PlanEntry",
                                               "The venue has more than %1 marks on one letter.")
                       .arg(NameLimit::mostMarks);
        return std::nullopt;
    case NameLimit::Breach::None:
        break;
    }
    return plan;
}
