#include "formats/calendarfile.h"

#include "files/replacingfile.h"
#include "files/shownpath.h"
#include "formats/batchwriter.h"

#include <QCoreApplication>
#include <QCryptographicHash>

#include <libical/ical.h>

#include <cstdlib>
#include <memory>

namespace CalendarFile {

namespace {

struct IcalFree
{
    void operator()(icalcomponent *component) const { icalcomponent_free(component); }
    void operator()(icalproperty *property) const { icalproperty_free(property); }
    void operator()(char *text) const { std::free(text); }
};
using Component = std::unique_ptr<icalcomponent, IcalFree>;
using Property = std::unique_ptr<icalproperty, IcalFree>;
using IcalText = std::unique_ptr<char, IcalFree>;

Outcome fail(QString *error, const QString &path, const QString &reason)
{
    if (error)
        *error = QCoreApplication::translate("CalendarFile",
                                             "The calendar file \"%1\" was not written: %2.")
                     .arg(ShownPath::of(path), reason);
    return Outcome::Failed;
}

icaltimetype dayOf(QDate date)
{
    icaltimetype day = icaltime_null_date();
    day.year = date.year();
    day.month = date.month();
    day.day = date.day();
    return day;
}

// A time of the club's clock: no zone, so every calendar shows it as written.
icaltimetype localTimeOf(const QDateTime &moment)
{
    icaltimetype time = icaltime_null_time();
    time.year = moment.date().year();
    time.month = moment.date().month();
    time.day = moment.date().day();
    time.hour = moment.time().hour();
    time.minute = moment.time().minute();
    time.second = moment.time().second();
    return time;
}

icaltimetype utcTimeOf(const QDateTime &moment)
{
    return icaltime_from_timet_with_zone(moment.toSecsSinceEpoch(), 0,
                                         icaltimezone_get_utc_timezone());
}

void appendProperty(QByteArray &out, icalproperty *made)
{
    const Property property(made);
    const IcalText text(icalproperty_as_ical_string_r(property.get()));
    out += text.get();
}

QString summaryOf(const QString &title, int round)
{
    if (title.isEmpty())
        return QCoreApplication::translate("CalendarFile", "Round %1").arg(round);
    return QCoreApplication::translate("CalendarFile", "%1, round %2").arg(title).arg(round);
}

// What the events' identifiers are made from, so they stay the same across saves.
QByteArray tournamentKey(const Tournament &tournament, const RoundOf &roundOf, int rounds)
{
    QByteArray key = tournament.title.toUtf8();
    key += '\n';
    if (rounds >= 1)
        key += roundOf(1).date.toString(Qt::ISODate).toLatin1();
    return QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(32);
}

QByteArray eventText(const Tournament &tournament, const QByteArray &key, int number,
                     const Round &round)
{
    const Component event(icalcomponent_new_vevent());
    const QByteArray uid = key + "-round-" + QByteArray::number(number) + "@roundrobin";
    icalcomponent_add_property(event.get(), icalproperty_new_uid(uid.constData()));
    icalcomponent_add_property(event.get(), icalproperty_new_dtstamp(utcTimeOf(tournament.madeAt)));
    if (round.start.isValid()) {
        const QDateTime start(round.date, round.start);
        icalcomponent_add_property(event.get(), icalproperty_new_dtstart(localTimeOf(start)));
        if (tournament.minutesPerRound > 0) {
            const QDateTime end = start.addSecs(qint64(tournament.minutesPerRound) * 60);
            icalcomponent_add_property(event.get(), icalproperty_new_dtend(localTimeOf(end)));
        }
    } else {
        icalcomponent_add_property(event.get(), icalproperty_new_dtstart(dayOf(round.date)));
    }
    icalcomponent_add_property(
        event.get(),
        icalproperty_new_summary(summaryOf(tournament.title, number).toUtf8().constData()));
    if (!tournament.venue.isEmpty())
        icalcomponent_add_property(
            event.get(), icalproperty_new_location(tournament.venue.toUtf8().constData()));
    if (!round.pairings.isEmpty())
        icalcomponent_add_property(
            event.get(), icalproperty_new_description(round.pairings.toUtf8().constData()));
    const IcalText text(icalcomponent_as_ical_string_r(event.get()));
    return QByteArray(text.get());
}

QByteArray calendarStart(const Tournament &tournament)
{
    QByteArray out("BEGIN:VCALENDAR\r\n");
    appendProperty(out, icalproperty_new_version("2.0"));
    appendProperty(out, icalproperty_new_prodid("-//Round Robin//Round Robin//EN"));
    appendProperty(out, icalproperty_new_calscale("GREGORIAN"));
    appendProperty(out, icalproperty_new_method(ICAL_METHOD_PUBLISH));
    if (!tournament.title.isEmpty()) {
        // The name most calendar programs give a calendar they import.
        icalproperty *name = icalproperty_new_x(tournament.title.toUtf8().constData());
        icalproperty_set_x_name(name, "X-WR-CALNAME");
        appendProperty(out, name);
    }
    return out;
}

} // namespace

Outcome write(const QString &path, const Tournament &tournament, int rounds, const RoundOf &roundOf,
              const CancellableProgress &progress, QString *error)
{
    ReplacingFile file(path);
    QString reason;
    if (!file.open(&reason))
        return fail(error, path, reason);

    const QByteArray key = tournamentKey(tournament, roundOf, rounds);
    BatchWriter writer(file.file());
    QByteArray batch = calendarStart(tournament);
    for (int number = 1; number <= rounds; ++number) {
        const Round round = roundOf(number);
        if (round.date.isValid())
            batch += eventText(tournament, key, number, round);
        if (batch.size() >= BatchWriter::batchSize && !writer.hand(batch))
            return fail(error, path, writer.problem());
        if (progress && !progress(number, rounds))
            return Outcome::Cancelled;
    }
    batch += "END:VCALENDAR\r\n";
    if (!writer.hand(batch) || !writer.finish())
        return fail(error, path, writer.problem());
    if (!file.commit(&reason))
        return fail(error, path, reason);
    return Outcome::Made;
}

} // namespace CalendarFile
