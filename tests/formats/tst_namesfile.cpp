#include "core/competitornames.h"
#include "core/plandates.h"
#include "core/tournamentplan.h"
#include "filecontents.h"
#include "filesizelimit.h"
#include "formats/namesfile.h"

#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(CompetitorNames)
Q_DECLARE_METATYPE(TournamentPlan)

namespace {

const QString acute(QChar(0x0301));

// count names, each of the text given, numbered apart in front: at their longest, in the
// widest UTF-8 there is, four bytes a character.
QStringList longestNames(int count)
{
    QStringList names;
    const QString wide = QStringLiteral("\U0001F600");
    for (int k = 1; k <= count; ++k) {
        const QString number = QString::number(k);
        names << number + wide.repeated(100 - int(number.size()));
    }
    return names;
}

// A plan with every setting away from its default.
TournamentPlan fullPlan()
{
    TournamentPlan plan;
    plan.table = PairingTable::asListed;
    plan.cycles = 2;
    plan.firstDate = QDate(2027, 4, 3);
    plan.startTime = QTime(18, 30);
    plan.daysBetween = 14;
    plan.roundDates = {QDate(), QDate(), QDate(2027, 5, 8), QDate(), QDate(2027, 6, 12)};
    plan.venue = QStringLiteral("Šahovski klub Zagreb, Ilica 5");
    plan.points = GamePoints::league();
    plan.tieBreaks = {TieBreak::koya, TieBreak::wins};
    return plan;
}

// The settings of the default plan, as the file writes them, after the title's line.
const QByteArray defaultSettings = "Pairing table: FIDE Berger tables\n"
                                   "Cycles: 1\n"
                                   "First round:\n"
                                   "Start time:\n"
                                   "Days between rounds: 7\n"
                                   "Venue:\n"
                                   "Points for a win: 1\n"
                                   "Points for a draw: 0.5\n"
                                   "Tie-breaks: direct encounter, Sonneborn-Berger, wins, Koya\n";

// A file with the plan whose settings lines are settings, then names.
QByteArray planBytes(const QByteArray &settings, const QByteArray &names = "Ann\n")
{
    return "Round Robin tournament\n" + settings + "Names:\n" + names;
}

// The plan at its largest: every round of the largest schedule dated, the longest venue.
TournamentPlan largestPlan()
{
    TournamentPlan plan;
    plan.cycles = 2;
    plan.firstDate = QDate(2027, 4, 3);
    plan.startTime = QTime(9, 5);
    for (int round = 1; round <= PlanDates::mostRounds; ++round)
        plan.roundDates << QDate(9999, 12, 31);
    plan.venue = QStringLiteral("\U0001F600").repeated(100);
    plan.points = {GamePoints::largestWin, GamePoints::largestWin};
    return plan;
}

// The bytes of a file written before the plan was kept.
QByteArray listBytes(const QByteArray &title, const QStringList &names)
{
    QByteArray bytes = "Round Robin competitors\n" + title + '\n';
    for (const QString &name : names)
        bytes += name.toUtf8() + '\n';
    return bytes;
}

} // namespace

// The file that keeps the competitors' names: its bytes, what is read back, a file that is not
// one, and keeping and forgetting without links or leftovers.
class TestNamesFile : public QObject
{
    Q_OBJECT

private slots:
    // The bytes kept for names and a plan, literally, and what they read back as.
    void roundTrip_data()
    {
        QTest::addColumn<CompetitorNames>("names");
        QTest::addColumn<TournamentPlan>("plan");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("title and names, the default plan")
            << CompetitorNames("Spring Open", {"Ann Smith", "Zoë Müller"}) << TournamentPlan()
            << planBytes("Tournament: Spring Open\n" + defaultSettings,
                         "Ann Smith\nZo\xc3\xab M\xc3\xbcller\n");
        QTest::newRow("names without a title") << CompetitorNames("", {"Ann"}) << TournamentPlan()
                                               << planBytes("Tournament:\n" + defaultSettings);
        QTest::newRow("a title alone")
            << CompetitorNames("Club night", {}) << TournamentPlan()
            << planBytes("Tournament: Club night\n" + defaultSettings, "");
        QTest::newRow("every setting of the plan") << CompetitorNames("Open", {"Ann"}) << fullPlan()
                                                   << planBytes("Tournament: Open\n"
                                                                "Pairing table: As listed\n"
                                                                "Cycles: 2\n"
                                                                "First round: 2027-04-03\n"
                                                                "Start time: 18:30\n"
                                                                "Days between rounds: 14\n"
                                                                "Round 3: 2027-05-08\n"
                                                                "Round 5: 2027-06-12\n"
                                                                "Venue: \xc5\xa0"
                                                                "ahovski klub Zagreb, Ilica 5\n"
                                                                "Points for a win: 3\n"
                                                                "Points for a draw: 1\n"
                                                                "Tie-breaks: Koya, wins\n");
        TournamentPlan noTieBreaks;
        noTieBreaks.tieBreaks.clear();
        noTieBreaks.points = {1, 0};
        QTest::newRow("no tie-breaks, half a point a win")
            << CompetitorNames("", {"Ann"}) << noTieBreaks
            << planBytes(QByteArray("Tournament:\n") + defaultSettings)
                   .replace("Tie-breaks: direct encounter, Sonneborn-Berger, wins, Koya",
                            "Tie-breaks:")
                   .replace("Points for a win: 1\nPoints for a draw: 0.5",
                            "Points for a win: 0.5\nPoints for a draw: 0");
    }
    void roundTrip()
    {
        QFETCH(CompetitorNames, names);
        QFETCH(TournamentPlan, plan);
        QFETCH(QByteArray, bytes);
        QCOMPARE(NamesFile::bytes(names, plan), bytes);
        QString problem;
        const auto read = NamesFile::fromBytes(bytes, &problem);
        QVERIFY2(read, qPrintable(problem));
        QCOMPARE(read->names, names);
        QVERIFY(read->plan == plan);
    }

    // A file written before the plan was kept reads, with the default plan.
    void writtenBeforeThePlan_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<CompetitorNames>("names");
        QTest::newRow("title and names")
            << QByteArray("Round Robin competitors\nSpring Open\nAnn Smith\nZo\xc3\xab "
                          "M\xc3\xbcller\n")
            << CompetitorNames("Spring Open", {"Ann Smith", "Zoë Müller"});
        QTest::newRow("names without a title")
            << QByteArray("Round Robin competitors\n\nAnn\n") << CompetitorNames("", {"Ann"});
        QTest::newRow("a title alone") << QByteArray("Round Robin competitors\nClub night\n")
                                       << CompetitorNames("Club night", {});
        QTest::newRow("a title that reads like a setting")
            << QByteArray("Round Robin competitors\nCycles: 2\nNames:\n")
            << CompetitorNames("Cycles: 2", {"Names:"});
    }
    void writtenBeforeThePlan()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(CompetitorNames, names);
        QString problem;
        const auto read = NamesFile::fromBytes(bytes, &problem);
        QVERIFY2(read, qPrintable(problem));
        QCOMPARE(read->names, names);
        QVERIFY(read->plan == TournamentPlan());
    }

    // A file edited by hand reads as long as each setting is one: blanks around the words, CR
    // LF, settings left out (their default) or in another order.
    void settingsEditedByHand()
    {
        const QByteArray bytes = "Round Robin tournament\r\n"
                                 "Cycles:2\r\n"
                                 "  Venue :  Club house  \r\n"
                                 "Round 2: 2027-04-12\r\n"
                                 "Tie-breaks: wins,Koya\r\n"
                                 "Names:\r\n"
                                 "Ann\r\n\r\nBob\r\n";
        QString problem;
        const auto read = NamesFile::fromBytes(bytes, &problem);
        QVERIFY2(read, qPrintable(problem));
        TournamentPlan plan;
        plan.cycles = 2;
        plan.venue = QStringLiteral("Club house");
        plan.roundDates = {QDate(), QDate(2027, 4, 12)};
        plan.tieBreaks = {TieBreak::wins, TieBreak::koya};
        QVERIFY(read->plan == plan);
        QCOMPARE(read->names, CompetitorNames("", {"Ann", "Bob"}));
    }

    // A damaged setting is refused by its line, as a damaged name is.
    void damagedSettings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem");
        const QString damaged =
            QStringLiteral("line %1 is not a setting of the tournament as this program keeps it");
        QTest::newRow("no colon") << planBytes("Cycles 2\n") << damaged.arg(2);
        QTest::newRow("unknown setting") << planBytes("Colour: white\n") << damaged.arg(2);
        QTest::newRow("unknown table")
            << planBytes("Cycles: 1\nPairing table: Scheveningen\n") << damaged.arg(3);
        QTest::newRow("three cycles") << planBytes("Cycles: 3\n") << damaged.arg(2);
        QTest::newRow("no date") << planBytes("First round: 2027-02-30\n") << damaged.arg(2);
        QTest::newRow("a date with more after it")
            << planBytes("First round: 2027-02-03T10:00\n") << damaged.arg(2);
        QTest::newRow("no time") << planBytes("Start time: 25:00\n") << damaged.arg(2);
        QTest::newRow("no days between") << planBytes("Days between rounds: 0\n") << damaged.arg(2);
        QTest::newRow("a round without a date") << planBytes("Round 2:\n") << damaged.arg(2);
        QTest::newRow("rounds out of order")
            << planBytes("Round 4: 2027-04-03\nRound 3: 2027-04-03\n") << damaged.arg(3);
        QTest::newRow("a round past the largest schedule")
            << planBytes("Round 13099: 2027-04-03\n") << damaged.arg(2);
        QTest::newRow("a win of nothing") << planBytes("Points for a win: 0\n") << damaged.arg(2);
        QTest::newRow("points past the largest")
            << planBytes("Points for a win: 100.5\n") << damaged.arg(2);
        QTest::newRow("a draw worth more than a win")
            << planBytes("Points for a draw: 2\n")
            << QStringLiteral("it gives a draw more points than a win");
        QTest::newRow("an unknown tie-break")
            << planBytes("Tie-breaks: wins, Buchholz\n") << damaged.arg(2);
        QTest::newRow("a tie-break twice")
            << planBytes("Tie-breaks: wins, Koya, wins\n") << damaged.arg(2);
        QTest::newRow("a setting twice") << planBytes("Cycles: 1\nVenue: Hall\nCycles: 2\n")
                                         << QStringLiteral("line 4 repeats the setting \"Cycles\"");
        QTest::newRow("a venue too long") << planBytes("Venue: " + QByteArray(101, 'v') + '\n')
                                          << QStringLiteral("line 2 is longer than 100 characters");
        QTest::newRow("a title too long")
            << planBytes("Cycles: 1\nTournament: " + QByteArray(101, 't') + '\n')
            << QStringLiteral("line 3 is longer than 100 characters");
        QTest::newRow("a name too long after the settings")
            << planBytes("Cycles: 1\n", "Ann\n" + QByteArray(101, 'n') + '\n')
            << QStringLiteral("line 5 is longer than 100 characters");
        QTest::newRow("no names line") << QByteArray("Round Robin tournament\nCycles: 1\n")
                                       << QStringLiteral("it has no line \"Names:\"");
    }
    void damagedSettings()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        QString found;
        QVERIFY(!NamesFile::fromBytes(bytes, &found));
        QCOMPARE(found, problem);
    }

    // Files that are not a list of ours are refused with a reason; one edited by hand (CR LF,
    // empty lines) still reads.
    void otherFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("empty") << QByteArray() << false << QStringList();
        QTest::newRow("someone else's text") << QByteArray("Ann\nBob\n") << false << QStringList();
        QTest::newRow("edited by hand")
            << QByteArray("Round Robin competitors\r\nOpen\r\nAnn\r\n\r\nBob\r\n") << true
            << QStringList{"Ann", "Bob"};
        QTest::newRow("more than 6550 names")
            << QByteArray("Round Robin competitors\n\n") + QByteArray("x\n").repeated(6551) << false
            << QStringList();
    }
    void otherFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, read);
        QFETCH(QStringList, names);
        QString problem;
        const auto result = NamesFile::fromBytes(bytes, &problem);
        QCOMPARE(bool(result), read);
        if (result)
            QCOMPARE(result->names.names(), names);
        else
            QVERIFY(!problem.isEmpty());
    }

    // The bounds of a list: the largest the program keeps reads back; a name or the title past
    // the name limit is refused by its line, and so is a file larger than any list within the
    // bounds.
    void bounds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem");
        const QStringList largest = longestNames(6550);
        QTest::newRow("6550 names and a title at their longest")
            << NamesFile::bytes(CompetitorNames(largest.first(), largest), TournamentPlan()) << "";
        QTest::newRow("the same with every round dated and the longest venue")
            << NamesFile::bytes(CompetitorNames(largest.first(), largest), largestPlan()) << "";
        QTest::newRow("the same, by hand with CR LF and blanks at the ends")
            << QByteArray("Round Robin competitors\r\n") +
                   ("  " + largest.first() + "  \r\n" + largest.join("\r\n")).toUtf8()
            << "";
        QTest::newRow("4 marks on each letter")
            << listBytes("", {(u'e' + acute.repeated(4)).repeated(20)}) << "";
        QTest::newRow("a name one character too long")
            << listBytes("Open", {"Ann", "", "Bob", QString(101, u'n')})
            << "line 6 is longer than 100 characters";
        QTest::newRow("too many marks on a letter") << listBytes("", {"Z" + acute.repeated(5)})
                                                    << "line 3 has more than 4 marks on one letter";
        QTest::newRow("a title too long")
            << listBytes(QByteArray(101, 't'), {"Ann"}) << "line 2 is longer than 100 characters";
        QTest::newRow("6550 names of 1000 characters")
            << listBytes("", QStringList(6550, QString(1000, u'x')))
            << "it is larger than any list of competitors this program keeps";
    }
    void bounds()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        QString found;
        const auto read = NamesFile::fromBytes(bytes, &found);
        QCOMPARE(found, problem);
        QCOMPARE(bool(read), problem.isEmpty());
    }

    // Whatever the program keeps, it reads back: at the bounds, from the folder; names past
    // them are not written at all.
    void keptAtTheBoundsReadsBack()
    {
        QTemporaryDir folder;
        const QStringList largest = longestNames(6550);
        const NamesFile::Contents kept{CompetitorNames(largest.first(), largest), largestPlan()};
        const CompetitorNames &names = kept.names;
        QString error;
        QVERIFY2(NamesFile::write(folder.path(), names, kept.plan, &error), qPrintable(error));
        const auto read = NamesFile::read(folder.path(), &error);
        QVERIFY2(read, qPrintable(error));
        QVERIFY(*read == kept);

        QVERIFY(!NamesFile::write(folder.path(), CompetitorNames("", {"Ann", QString(101, u'n')}),
                                  &error));
        QVERIFY2(error.contains(QStringLiteral("line 14 is longer than 100 characters")),
                 qPrintable(error));
        QVERIFY(*NamesFile::read(folder.path(), &error) == kept);
        QCOMPARE(namesIn(folder.path()), QStringList{"competitors.txt"});
    }

    // A file of ours grown past any list (as one of 6550 names of 10,300 characters): said at
    // reading by its path and why, and neither replaced nor removed.
    void oversizedFileIsLeftAsItIs()
    {
        QTemporaryDir folder;
        const QString path = NamesFile::pathIn(folder.path());
        const QByteArray large = listBytes("", QStringList(6550, QString(10300, u'x')));
        QVERIFY(writeFile(path, large));
        QString error;
        QVERIFY(!NamesFile::read(folder.path(), &error));
        QVERIFY2(error.contains(QStringLiteral("\"%1\"").arg(path)), qPrintable(error));
        QVERIFY2(error.contains(QStringLiteral("larger than any list of competitors")),
                 qPrintable(error));
        for (const CompetitorNames &names : {CompetitorNames("Open", {"Cy"}), CompetitorNames()}) {
            QVERIFY(!NamesFile::write(folder.path(), names, &error));
            QVERIFY2(error.contains(QStringLiteral("larger than any list of competitors")),
                     qPrintable(error));
        }
        QCOMPARE(bytesOf(path), large);
        QCOMPARE(namesIn(folder.path()), QStringList{"competitors.txt"});
    }

    // A write cut short by the file-size limit, as by a full disk, says so (the system gives a
    // short write no reason of its own); the old list is as it was, nothing is left beside it.
    void cutShortByTheFileSizeLimit()
    {
        QTemporaryDir folder;
        const CompetitorNames before("Open", {"Ann", "Bob"});
        QString error;
        QVERIFY(NamesFile::write(folder.path(), before, &error));
        const QByteArray old = bytesOf(NamesFile::pathIn(folder.path()));
        {
            const FileSizeLimit limit(4096);
            QVERIFY(limit.set());
            QVERIFY(
                !NamesFile::write(folder.path(), CompetitorNames("", longestNames(100)), &error));
        }
        QVERIFY2(error.contains(NamesFile::pathIn(folder.path())), qPrintable(error));
        QVERIFY2(!error.contains(QStringLiteral("Unknown error")), qPrintable(error));
        QVERIFY2(error.contains(QStringLiteral("the disk may be full, or the file-size limit "
                                               "reached")),
                 qPrintable(error));
        QCOMPARE(bytesOf(NamesFile::pathIn(folder.path())), old);
        QCOMPARE(namesIn(folder.path()), QStringList{"competitors.txt"});
    }

    // Kept and read back; emptied, the file is gone; nothing else is left in the folder. A plan
    // of its own is kept without names, and forgotten with them once it is the default again.
    void keepAndForget()
    {
        QTemporaryDir folder;
        QString error;
        auto read = NamesFile::read(folder.path(), &error);
        QVERIFY(read && read->names.isEmpty() && read->plan == TournamentPlan());
        const CompetitorNames names("Open", {"Ann", "Bob", "Cy"});
        QVERIFY2(NamesFile::write(folder.path(), names, &error), qPrintable(error));
        QCOMPARE(namesIn(folder.path()), QStringList{"competitors.txt"});
        read = NamesFile::read(folder.path(), &error);
        QVERIFY(read);
        QCOMPARE(read->names, names);
        QVERIFY(NamesFile::write(folder.path(), CompetitorNames(), &error));
        QCOMPARE(namesIn(folder.path()), QStringList());
        QVERIFY(NamesFile::write(folder.path(), CompetitorNames(), &error));

        QVERIFY2(NamesFile::write(folder.path(), CompetitorNames(), fullPlan(), &error),
                 qPrintable(error));
        read = NamesFile::read(folder.path(), &error);
        QVERIFY2(read, qPrintable(error));
        QVERIFY(read->names.isEmpty() && read->plan == fullPlan());
        QVERIFY(NamesFile::write(folder.path(), CompetitorNames(), TournamentPlan(), &error));
        QCOMPARE(namesIn(folder.path()), QStringList());
    }

    // A link in the file's place is neither read through, nor written through, nor removed; a
    // file that is not ours is reported by its path.
    void linksAndStrangers()
    {
        QTemporaryDir folder;
        QTemporaryDir outside;
        const QString target = outside.filePath("list.txt");
        QVERIFY(
            writeFile(target, NamesFile::bytes(CompetitorNames("", {"Eve"}), TournamentPlan())));
        const QString path = NamesFile::pathIn(folder.path());
        QVERIFY(QFile::link(target, path));
        QString error;
        QVERIFY(!NamesFile::read(folder.path(), &error));
        QVERIFY2(error.contains(QStringLiteral("\"%1\"").arg(path)), qPrintable(error));
        QVERIFY(!NamesFile::write(folder.path(), CompetitorNames("", {"Ann"}), &error));
        QVERIFY(!NamesFile::write(folder.path(), CompetitorNames(), &error));
        QVERIFY(isLink(path));
        QCOMPARE(bytesOf(target), NamesFile::bytes(CompetitorNames("", {"Eve"}), TournamentPlan()));

        QVERIFY(QFile::remove(path));
        QVERIFY(writeFile(path, "not a list"));
        QVERIFY(!NamesFile::read(folder.path(), &error));
        QVERIFY2(error.contains(QStringLiteral("could not be read")), qPrintable(error));
    }

    // A competitors.txt of the user's own in the data folder is neither replaced by keeping
    // names nor removed by forgetting them; the refusal names the file.
    void theUsersOwnFileIsLeftAsItIs_data()
    {
        QTest::addColumn<QByteArray>("theirs");
        QTest::newRow("a list of their own") << QByteArray("Ann\nBob\n");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("one line, no end") << QByteArray("Round Robin competitors");
    }
    void theUsersOwnFileIsLeftAsItIs()
    {
        QFETCH(QByteArray, theirs);
        QTemporaryDir folder;
        const QString path = NamesFile::pathIn(folder.path());
        QVERIFY(writeFile(path, theirs));
        for (const CompetitorNames &names : {CompetitorNames("Open", {"Cy"}), CompetitorNames()}) {
            QString error;
            QVERIFY(!NamesFile::write(folder.path(), names, &error));
            QVERIFY2(error.contains(QStringLiteral("\"%1\"").arg(path)), qPrintable(error));
            QVERIFY2(
                error.contains(QStringLiteral("not a list of competitors kept by this program")),
                qPrintable(error));
            QCOMPARE(bytesOf(path), theirs);
            QCOMPARE(namesIn(folder.path()), QStringList{"competitors.txt"});
        }
    }
};

QTEST_MAIN(TestNamesFile)
#include "tst_namesfile.moc"
