#include "calendarreader.h"
#include "filecontents.h"
#include "formats/calendarfile.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

// The calendar file as another program reads it: every round an event with its date, time,
// venue and pairings, whatever characters they hold; identifiers that stay across saves; and
// a cancel or a failure that leaves nothing behind.
class TestCalendarFile : public QObject
{
    Q_OBJECT

private:
    static CalendarFile::Tournament springOpen()
    {
        CalendarFile::Tournament tournament;
        tournament.title = QStringLiteral("Spring Open 2027");
        tournament.venue = QStringLiteral("Club room; Main St. 4, Zagreb");
        tournament.minutesPerRound = 240;
        tournament.madeAt = QDateTime(QDate(2027, 1, 5), QTime(8, 0), Qt::UTC);
        return tournament;
    }

    // A round a week from 14 March 2027 at 18:30, its pairings long enough to be folded
    // inside a name of letters that take two and three bytes.
    static CalendarFile::Round weekly(int round)
    {
        return {QDate(2027, 3, 14).addDays(7 * (round - 1)), QTime(18, 30),
                QStringLiteral("1 José Núñez – 10 Ærøskøbing Ōtsuka-Đorđević Šćepanović %1\n"
                               "2 Ann \"Ace\" Smith, Jr. – 9 Eve Adams")
                    .arg(round)};
    }

    QString written(const CalendarFile::Tournament &tournament, int rounds,
                    const CalendarFile::RoundOf &roundOf)
    {
        const QString path = m_folder->filePath(QStringLiteral("Spring Open 2027.ics"));
        QString error;
        const auto outcome = CalendarFile::write(path, tournament, rounds, roundOf, {}, &error);
        if (outcome != CalendarFile::Outcome::Made)
            qWarning("not made: %s", qPrintable(error));
        return path;
    }

    std::unique_ptr<QTemporaryDir> m_folder;

private slots:
    void init() { m_folder = std::make_unique<QTemporaryDir>(); }
    void cleanup() { m_folder.reset(); }

    // Three weekly rounds: each an event another reader takes as written, in CR LF lines of at
    // most 75 bytes, each of whole characters.
    void readBackByAnotherReader()
    {
        const QString path = written(springOpen(), 3, weekly);
        const QJsonObject calendar = readCalendar(path);
        QCOMPARE(calendar.value("version").toString(), QStringLiteral("2.0"));
        QCOMPARE(calendar.value("name").toString(), QStringLiteral("Spring Open 2027"));
        const QJsonArray events = calendar.value("events").toArray();
        QCOMPARE(events.size(), 3);
        for (int round = 1; round <= 3; ++round) {
            const QJsonObject event = events.at(round - 1).toObject();
            const QString start = QDate(2027, 3, 14).addDays(7 * (round - 1)).toString(Qt::ISODate);
            QCOMPARE(event.value("dtstart").toString(), start + QStringLiteral("T18:30:00"));
            QCOMPARE(event.value("dtend").toString(), start + QStringLiteral("T22:30:00"));
            QCOMPARE(event.value("summary").toString(),
                     QStringLiteral("Spring Open 2027, round %1").arg(round));
            QCOMPARE(event.value("location").toString(), springOpen().venue);
            QCOMPARE(event.value("description").toString(), weekly(round).pairings);
        }
        QSet<QString> identifiers;
        for (const QJsonValue &event : events)
            identifiers.insert(event.toObject().value("uid").toString());
        QCOMPARE(identifiers.size(), 3);

        const QList<QByteArray> lines = bytesOf(path).split('\n');
        QCOMPARE(lines.first(), QByteArray("BEGIN:VCALENDAR\r"));
        QCOMPARE(lines.last(), QByteArray());
        for (const QByteArray &line : lines.first(lines.size() - 1)) {
            QVERIFY2(line.endsWith('\r'), line.constData());
            QVERIFY2(line.size() - 1 <= 75, line.constData());
            // A fold never cuts a character in two, for readers that decode line by line.
            QStringDecoder utf8(QStringDecoder::Utf8);
            const QString decoded = utf8.decode(line);
            QVERIFY2(!utf8.hasError(), line.constData());
        }
    }

    // What a tournament leaves out is left out of the events: no time makes events of the
    // whole day, no length no end, no title a plain "Round k", no venue no location, and a
    // round without a date no event.
    void eventsOfWhatIsSet()
    {
        CalendarFile::Tournament tournament;
        tournament.madeAt = QDateTime(QDate(2027, 1, 5), QTime(8, 0), Qt::UTC);
        const auto roundOf = [](int round) -> CalendarFile::Round {
            if (round == 2)
                return {};
            return {QDate(2027, 5, round), round == 1 ? QTime() : QTime(10, 0), QString()};
        };
        const QJsonObject calendar = readCalendar(written(tournament, 3, roundOf));
        QVERIFY(calendar.value("name").isNull());
        const QJsonArray events = calendar.value("events").toArray();
        QCOMPARE(events.size(), 2);
        const QJsonObject allDay = events.at(0).toObject();
        QCOMPARE(allDay.value("dtstart").toString(), QStringLiteral("2027-05-01"));
        QVERIFY(allDay.value("dtend").isNull());
        QCOMPARE(allDay.value("summary").toString(), QStringLiteral("Round 1"));
        QVERIFY(allDay.value("location").isNull());
        QVERIFY(allDay.value("description").isNull());
        const QJsonObject timed = events.at(1).toObject();
        QCOMPARE(timed.value("dtstart").toString(), QStringLiteral("2027-05-03T10:00:00"));
        QVERIFY(timed.value("dtend").isNull());
        QCOMPARE(timed.value("summary").toString(), QStringLiteral("Round 3"));
    }

    // Saved again with other times, venue and pairings, the events keep their identifiers, so
    // a calendar program updates them; another title makes other events.
    void identifiersStayAcrossSaves()
    {
        const auto identifiersOf = [this](const CalendarFile::Tournament &tournament,
                                          const CalendarFile::RoundOf &roundOf) {
            QStringList identifiers;
            const QJsonArray events =
                readCalendar(written(tournament, 2, roundOf)).value("events").toArray();
            for (const QJsonValue &event : events)
                identifiers.append(event.toObject().value("uid").toString());
            return identifiers;
        };
        const QStringList first = identifiersOf(springOpen(), weekly);
        QCOMPARE(first.size(), 2);
        CalendarFile::Tournament moved = springOpen();
        moved.venue = QStringLiteral("Library");
        const auto later = [](int round) {
            CalendarFile::Round changed = weekly(round);
            changed.start = QTime(19, 0);
            changed.pairings = QStringLiteral("1 – 2");
            return changed;
        };
        QCOMPARE(identifiersOf(moved, later), first);
        CalendarFile::Tournament renamed = springOpen();
        renamed.title = QStringLiteral("Autumn Open 2027");
        const QStringList other = identifiersOf(renamed, weekly);
        QCOMPARE(other.size(), 2);
        QVERIFY(other.at(0) != first.at(0));
    }

    // A cancel leaves the old file as it was; a folder that is not there gives a sentence that
    // names the file, and no file.
    void cancelOrFailureLeavesNothing()
    {
        const QString path = m_folder->filePath(QStringLiteral("club.ics"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the user's own calendar\n");
        old.close();
        QString error;
        const auto stopAtTwo = [](qint64 done, qint64) { return done < 2; };
        QCOMPARE(CalendarFile::write(path, springOpen(), 5, weekly, stopAtTwo, &error),
                 CalendarFile::Outcome::Cancelled);
        QCOMPARE(bytesOf(path), QByteArray("the user's own calendar\n"));
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("club.ics")});

        const QString missing = m_folder->filePath(QStringLiteral("gone/club.ics"));
        QCOMPARE(CalendarFile::write(missing, springOpen(), 2, weekly, {}, &error),
                 CalendarFile::Outcome::Failed);
        QVERIFY2(error.startsWith(QStringLiteral("The calendar file \"")), qPrintable(error));
        QVERIFY2(error.contains(QStringLiteral("gone")), qPrintable(error));
        QVERIFY(!QFileInfo::exists(missing));
    }
};

QTEST_GUILESS_MAIN(TestCalendarFile)
#include "tst_calendarfile.moc"
