#include "formats/tournamentcalendar.h"

#include "core/bergerfilename.h"
#include "core/competitornames.h"
#include "core/tournamentplan.h"
#include "core/tournamentrounds.h"

#include <QCoreApplication>

namespace TournamentCalendar {

namespace {

QString shown(int competitor, const CompetitorNames &names)
{
    const QString name = names.nameOf(competitor);
    const QString number = QString::number(competitor);
    return name.isEmpty() ? number : number + QLatin1Char(' ') + name;
}

} // namespace

QString fileName(int competitors)
{
    return BergerFileName::forSystem(qint16(competitors), BergerFileName::calendarExtension);
}

QString pairingsOf(const TournamentRounds &rounds, int round, const CompetitorNames &names)
{
    QStringList lines;
    rounds.forEachGame(round, [&](int board, int white, int black) {
        lines << QCoreApplication::translate("TournamentCalendar", "Board %1: %2 – %3")
                     .arg(board)
                     .arg(shown(white, names), shown(black, names));
    });
    if (const int sitsOut = rounds.bye(round))
        lines << QCoreApplication::translate("TournamentCalendar", "Bye: %1")
                     .arg(shown(sitsOut, names));
    return lines.join(QLatin1Char('\n'));
}

CalendarFile::Outcome write(const QString &path, const TournamentRounds &rounds,
                            const CompetitorNames &names, const TournamentPlan &plan,
                            const QDateTime &madeAt, const CancellableProgress &progress,
                            QString *error)
{
    CalendarFile::Tournament tournament;
    tournament.title = names.tournament();
    tournament.venue = plan.venue;
    tournament.madeAt = madeAt;
    const auto roundOf = [&](int round) {
        CalendarFile::Round event;
        event.date = plan.dateOf(round);
        event.start = plan.startTime;
        // The description of a round without an event is never read.
        if (event.date.isValid())
            event.pairings = pairingsOf(rounds, round, names);
        return event;
    };
    return CalendarFile::write(path, tournament, rounds.rounds(), roundOf, progress, error);
}

} // namespace TournamentCalendar
