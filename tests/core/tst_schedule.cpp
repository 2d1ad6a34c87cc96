#include "core/codeline.h"
#include "core/roundlisting.h"
#include "core/schedule.h"
#include "schedulelistings.h"

#include <QAbstractItemModelTester>
#include <QSet>
#include <QTest>

#include <set>

namespace {

// A round's three lines as the listing rules make them one from the other: the code line
// from the schedule's games and PadNumber, the numbered code line by cutting it into codes,
// the round line by scanning that for blanks five apart.
struct LiteralLines
{
    LiteralLines(const Schedule &schedule, int round)
    {
        QString codes;
        for (int g = 0; g < schedule.gamesPerRound(); ++g) {
            const Game game = schedule.game(round, g);
            codes += CodeLine::PadNumber(game.white) + CodeLine::PadNumber(game.black);
        }
        codeLine = codes.toLatin1();
        RoundListing::appendNumberedCodeLine(round, codeLine, numberedLine);
        RoundListing::appendRoundLine(round, numberedLine, roundLine);
    }
    QByteArray codeLine;
    QByteArray numberedLine;
    QByteArray roundLine;
};

QByteArray lineOf(const LineList &list, int row)
{
    QByteArray line("kept:");
    list.appendLine(row, line);
    return line.sliced(5);
}

// Every listing of the schedule's round (1-based) is what the rules make; the first failure.
QString listingsProblem(const ScheduleListings &listings, const Schedule &schedule, int round)
{
    const LiteralLines literal(schedule, round);
    const std::pair<const LineList *, const QByteArray *> forms[] = {
        {&listings.codes, &literal.codeLine},
        {&listings.numbered, &literal.numberedLine},
        {&listings.rounds, &literal.roundLine},
    };
    for (const auto &[list, expected] : forms) {
        const QByteArray made = lineOf(*list, round - 1);
        if (made != *expected)
            return QStringLiteral("round %1 of %2: \"%3\" instead of \"%4\"")
                .arg(round)
                .arg(schedule.competitors())
                .arg(QString::fromLatin1(made.left(80)), QString::fromLatin1(expected->left(80)));
    }
    return {};
}

} // namespace

// The schedule and its three listings, checked against hand-worked rounds and against
// what every round robin must be.
class TestSchedule : public QObject
{
    Q_OBJECT

private slots:
    void padNumber_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("padded");
        QTest::newRow("one digit") << 7 << "0007";
        QTest::newRow("two digits") << 42 << "0042";
        QTest::newRow("three digits") << 999 << "0999";
        QTest::newRow("four digits") << 1000 << "1000";
        QTest::newRow("five digits") << 10000 << "";
        QTest::newRow("negative") << -5 << "00-5";
    }
    void padNumber()
    {
        QFETCH(int, n);
        QFETCH(QString, padded);
        QCOMPARE(CodeLine::PadNumber(static_cast<qint16>(n)), padded);
    }

    void workedRounds_data()
    {
        QTest::addColumn<int>("competitors");
        QTest::addColumn<int>("round");
        QTest::addColumn<QString>("codeLine");
        QTest::addColumn<QString>("numberedLine");
        QTest::addColumn<QString>("roundLine");
        QTest::newRow("2/1") << 2 << 1 << "00010002"
                             << "Round#1 0001 0002 "
                             << "Round (1) 1-2 ";
        QTest::newRow("4/1") << 4 << 1 << "0001000400020003"
                             << "Round#1 0001 0004 0002 0003 "
                             << "Round (1) 1-4 2-3 ";
        QTest::newRow("4/2") << 4 << 2 << "0003000100040002"
                             << "Round#2 0003 0001 0004 0002 "
                             << "Round (2) 3-1 4-2 ";
        QTest::newRow("4/3") << 4 << 3 << "0001000200030004"
                             << "Round#3 0001 0002 0003 0004 "
                             << "Round (3) 1-2 3-4 ";
        const char *six[][3] = {
            {"000100060002000500030004", "Round#1 0001 0006 0002 0005 0003 0004 ",
             "Round (1) 1-6 2-5 3-4 "},
            {"000500010006000400020003", "Round#2 0005 0001 0006 0004 0002 0003 ",
             "Round (2) 5-1 6-4 2-3 "},
            {"000100040005000300060002", "Round#3 0001 0004 0005 0003 0006 0002 ",
             "Round (3) 1-4 5-3 6-2 "},
            {"000300010004000200050006", "Round#4 0003 0001 0004 0002 0005 0006 ",
             "Round (4) 3-1 4-2 5-6 "},
            {"000100020003000600040005", "Round#5 0001 0002 0003 0006 0004 0005 ",
             "Round (5) 1-2 3-6 4-5 "},
        };
        for (int k = 1; k <= 5; ++k)
            QTest::addRow("6/%d", k) << 6 << k << six[k - 1][0] << six[k - 1][1] << six[k - 1][2];
        QTest::newRow("10/1") << 10 << 1 << "0001001000020009000300080004000700050006"
                              << "Round#1 0001 0010 0002 0009 0003 0008 0004 0007 0005 0006 "
                              << "Round (1) 1-10 2-9 3-8 4-7 5-6 ";
        QTest::newRow("10/2") << 10 << 2 << "0009000100100008000200070003000600040005"
                              << "Round#2 0009 0001 0010 0008 0002 0007 0003 0006 0004 0005 "
                              << "Round (2) 9-1 10-8 2-7 3-6 4-5 ";
        QTest::newRow("10/9") << 10 << 9 << "0001000200030010000400090005000800060007"
                              << "Round#9 0001 0002 0003 0010 0004 0009 0005 0008 0006 0007 "
                              << "Round (9) 1-2 3-10 4-9 5-8 6-7 ";
        QTest::newRow("12/10")
            << 12 << 10 << "000300010004000200050012000600110007001000080009"
            << "Round#10 0003 0001 0004 0002 0005 0012 0006 0011 0007 0010 0008 0009 "
            << "Round (10) 3-1 4-2 5-12 6-11 7-10 8-9 ";
    }
    void workedRounds()
    {
        QFETCH(int, competitors);
        QFETCH(int, round);
        QFETCH(QString, codeLine);
        QFETCH(QString, numberedLine);
        QFETCH(QString, roundLine);
        const ScheduleListings listings(competitors);
        QCOMPARE(listings.codes.lineCount(), competitors - 1);
        QCOMPARE(listings.codes.line(round - 1), codeLine);
        QCOMPARE(listings.numbered.line(round - 1), numberedLine);
        QCOMPARE(listings.rounds.line(round - 1), roundLine);
    }

    // The reading rule holds for any text, not only for well-formed numbered code lines:
    // a number starts at a blank with another blank five characters on.
    void roundLineFromAnyText_data()
    {
        QTest::addColumn<QByteArray>("numbered");
        QTest::addColumn<QByteArray>("roundLine");
        QTest::newRow("well formed")
            << QByteArray("Round#1 0001 0002 ") << QByteArray("Round (1) 1-2 ");
        QTest::newRow("leading blanks inside")
            << QByteArray("Round#1   12 0003 ") << QByteArray("Round (1) 12-3 ");
        QTest::newRow("letters read as 0")
            << QByteArray("Round#1 abcd 0002 ") << QByteArray("Round (1) 0-2 ");
        QTest::newRow("digits then a letter")
            << QByteArray("Round#1 12x4 0002 ") << QByteArray("Round (1) 12-2 ");
        QTest::newRow("no closing blank")
            << QByteArray("Round#1 0001 0002") << QByteArray("Round (1) 1-");
        QTest::newRow("blank runs")
            << QByteArray("Round#1        ") << QByteArray("Round (1) 0-0 0-");
        QTest::newRow("empty") << QByteArray() << QByteArray("Round (1) ");
    }
    void roundLineFromAnyText()
    {
        QFETCH(QByteArray, numbered);
        QFETCH(QByteArray, roundLine);
        QByteArray out("kept:");
        RoundListing::appendRoundLine(1, numbered, out);
        QCOMPARE(out, "kept:" + roundLine);
    }

    // Every competitor once per round, every pair once in all, competitor 1 alternating
    // colours from white, and the line lengths that the listings promise.
    void roundRobinProperties_data()
    {
        QTest::addColumn<int>("competitors");
        for (int n : {2, 4, 6, 8, 10, 12, 14, 16, 30, 64, 100, 102, 998, 1000})
            QTest::addRow("%d", n) << n;
    }
    void roundRobinProperties()
    {
        QFETCH(int, competitors);
        const Schedule schedule(competitors);
        QCOMPARE(schedule.rounds(), competitors - 1);
        QSet<int> pairs;
        for (int k = 1; k <= schedule.rounds(); ++k) {
            QSet<int> seen;
            for (int g = 0; g < schedule.gamesPerRound(); ++g) {
                const Game game = schedule.game(k, g);
                QVERIFY(game.white >= 1 && game.white <= competitors);
                QVERIFY(game.black >= 1 && game.black <= competitors);
                seen << game.white << game.black;
                const int low = qMin(game.white, game.black), high = qMax(game.white, game.black);
                pairs << low * 10000 + high;
            }
            QCOMPARE(seen.size(), competitors);
            const Game first = schedule.game(k, 0);
            QCOMPARE(k % 2 == 1 ? first.white : first.black, qint16(1));
        }
        QCOMPARE(pairs.size(), competitors * (competitors - 1) / 2);

        const ScheduleListings listings(competitors);
        for (int row : {0, competitors / 2 - 1, competitors - 2}) {
            const int round = row + 1;
            const int roundDigits = QString::number(round).size();
            QCOMPARE(listings.codes.line(row).size(), 4 * competitors);
            QCOMPARE(listings.numbered.line(row).size(), 7 + roundDigits + 5 * competitors);
            const QString line = listings.rounds.line(row);
            QVERIFY(line.endsWith(u' ') && !line.endsWith(QLatin1String("  ")));
            QVERIFY(!line.contains(QLatin1String("  ")));
            QCOMPARE(line.count(u'-'), competitors / 2);
        }
    }

    // The walk round the circle gives every round the games of the closed form, in order.
    void gamesWalkedAsClosedForm()
    {
        for (int competitors = 2; competitors <= 300; competitors += 2) {
            const Schedule schedule(competitors);
            for (int k = 1; k <= schedule.rounds(); ++k) {
                int g = 0;
                bool same = true;
                schedule.forEachGame(k, [&](int white, int black) {
                    same = same && g < schedule.gamesPerRound() &&
                           schedule.game(k, g) == Game{qint16(white), qint16(black)};
                    ++g;
                });
                if (!same || g != schedule.gamesPerRound())
                    QFAIL(qPrintable(QStringLiteral("round %1 of %2 walks other games")
                                         .arg(k)
                                         .arg(competitors)));
            }
        }
    }

    // The lists write their lines straight from the schedule; each must still be exactly
    // what the listing rules make of the line before it: every round of every schedule up
    // to 300 competitors.
    void listsHoldTheRulesLines()
    {
        for (int competitors = 2; competitors <= 300; competitors += 2) {
            const Schedule schedule(competitors);
            const ScheduleListings listings(competitors);
            for (int k = 1; k <= schedule.rounds(); ++k) {
                const QString problem = listingsProblem(listings, schedule, k);
                if (!problem.isEmpty())
                    QFAIL(qPrintable(problem));
            }
        }
    }

    // The same for large schedules, at the rounds where lines change most: the ends, the
    // middle, and where the round number gains a digit.
    void largeListsHoldTheRulesLines_data()
    {
        QTest::addColumn<int>("competitors");
        for (int n : {998, 1000, 1002, 2048, 4000, 6548, 6550, 9998})
            QTest::addRow("%d", n) << n;
    }
    void largeListsHoldTheRulesLines()
    {
        QFETCH(int, competitors);
        const Schedule schedule(competitors);
        const ScheduleListings listings(competitors);
        std::set<int> rounds = {1, 2, 3, competitors / 2, competitors - 2, competitors - 1};
        for (int digitStep : {9, 10, 99, 100, 999, 1000, 9999})
            if (digitStep < competitors)
                rounds.insert(digitStep);
        for (const int k : rounds) {
            const QString problem = listingsProblem(listings, schedule, k);
            if (!problem.isEmpty())
                QFAIL(qPrintable(problem));
        }
    }

    // The chained lists know their lines are the schedule's, so the views, the text file and
    // the save all get them straight from it; emptying any link ends that.
    void chainedListsWriteFromTheSchedule()
    {
        ScheduleListings listings(10);
        const auto codes = listings.codes.scheduleLines();
        const auto numbered = listings.numbered.scheduleLines();
        const auto rounds = listings.rounds.scheduleLines();
        QVERIFY(codes && numbered && rounds);
        QCOMPARE(codes->form, ScheduleLines::Form::codeLine);
        QCOMPARE(numbered->form, ScheduleLines::Form::numberedCodeLine);
        QCOMPARE(rounds->form, ScheduleLines::Form::roundLine);
        QCOMPARE(rounds->lines, codes->lines);
        QCOMPARE(&rounds->lines->schedule(), &codes->lines->schedule());
        QCOMPARE(rounds->lines->schedule().competitors(), 10);
        listings.codes.clear();
        QVERIFY(!listings.rounds.scheduleLines());
        listings.codes.fill(6);
        QVERIFY(listings.rounds.scheduleLines());
        listings.numbered.clear();
        QVERIFY(!listings.rounds.scheduleLines());
        QCOMPARE(listings.rounds.lineCount(), 0);
    }

    // A list made from lines that are not the schedule's lines of the form before its own
    // reads them by its rule, whatever they hold.
    void listsReadOtherLinesByTheirRule()
    {
        ScheduleListings listings(6);
        // Round lines straight from code lines: no blanks, so no numbers.
        RoundLineList fromCodes;
        fromCodes.fillFrom(&listings.codes);
        QCOMPARE(fromCodes.line(0), QStringLiteral("Round (1) "));
        // Numbered code lines from numbered code lines: every five characters cut by four.
        NumberedCodeLineList fromNumbered;
        fromNumbered.fillFrom(&listings.numbered);
        QCOMPARE(fromNumbered.line(0),
                 QStringLiteral("Round#1 Roun d#1  0001  000 6 00 02 0 005  0003  000 4  "));
        // Round lines of round lines: the round line's own numbers are not five apart.
        RoundLineList fromRounds;
        fromRounds.fillFrom(&listings.rounds);
        QCOMPARE(fromRounds.line(0), QStringLiteral("Round (1) "));
        QVERIFY(!fromCodes.scheduleLines() && !fromNumbered.scheduleLines() &&
                !fromRounds.scheduleLines());
        // A refill with another schedule is followed on the fast path as well.
        listings.codes.fill(4);
        QCOMPARE(listings.rounds.line(1), QStringLiteral("Round (2) 3-1 4-2 "));
        QCOMPARE(fromCodes.lineCount(), 3);
    }

    // The largest schedule the window takes: its last line, long round numbers and all.
    void largestSchedule()
    {
        const ScheduleListings listings(6550);
        QCOMPARE(listings.rounds.lineCount(), 6549);
        const QString last = listings.rounds.line(6548);
        QVERIFY(last.startsWith(QLatin1String("Round (6549) 1-2 3-6550 4-6549 ")));
        QCOMPARE(listings.numbered.line(6548).size(), 7 + 4 + 5 * 6550);
    }

    // A refill of any link replaces the lines, also the text a view asked for before.
    void refillReplacesLines()
    {
        ScheduleListings listings(6);
        QCOMPARE(listings.rounds.index(0).data().toString(), listings.rounds.line(0));
        listings.codes.fill(4);
        QCOMPARE(listings.rounds.lineCount(), 3);
        QCOMPARE(listings.rounds.line(0), QStringLiteral("Round (1) 1-4 2-3 "));
        QCOMPARE(listings.rounds.index(0).data().toString(), QStringLiteral("Round (1) 1-4 2-3 "));
        CodeLineList other;
        other.fill(8);
        listings.numbered.fillFrom(&other);
        QCOMPARE(listings.rounds.index(0).data().toString(), listings.rounds.line(0));
        QCOMPARE(listings.rounds.index(0).data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Round (1) 1-8 2-7 3-6 4-5 "));
        listings.numbered.clear();
        QCOMPARE(listings.rounds.lineCount(), 0);
    }

    // Every change of the lines, at any link of the chain, gives each list it reaches a version
    // of its lines that no list has had before; a list that did not change keeps its own.
    void refillGivesNewLinesVersions()
    {
        ScheduleListings listings(10);
        ScheduleListings same(10);
        QSet<quint64> seen;
        const auto versions = [&](const ScheduleListings &of) {
            return QList<quint64>{of.codes.linesVersion(), of.numbered.linesVersion(),
                                  of.rounds.linesVersion()};
        };
        for (const quint64 version : versions(listings) + versions(same))
            QVERIFY2(!seen.contains(version), "two lists share a version");
        for (const quint64 version : versions(listings) + versions(same))
            seen.insert(version);
        const QList<quint64> before = versions(same);
        listings.codes.fill(10);
        for (const quint64 version : versions(listings)) {
            QVERIFY2(!seen.contains(version), "a refill kept a version");
            seen.insert(version);
        }
        QCOMPARE(versions(same), before);
        const quint64 codes = listings.codes.linesVersion();
        listings.rounds.fillFrom(&same.numbered);
        QVERIFY(!seen.contains(listings.rounds.linesVersion()));
        QCOMPARE(listings.codes.linesVersion(), codes);
    }

    // A refill makes its lines in the storage of the lines before, but never in a text that
    // a view still holds: that one keeps the old line. Lines longer and shorter than the ones
    // before come out whole either way.
    void refillsLeaveHeldLinesAlone()
    {
        ScheduleListings listings(10);
        const auto shown = [&](int row) { return listings.rounds.index(row).data().toString(); };
        const QString held = shown(0);
        const QString heldCopy = QString(held.constData(), held.size());
        for (int row = 1; row < 9; ++row)
            QCOMPARE(shown(row), listings.rounds.line(row));
        for (const int competitors : {12, 6, 100, 4, 40, 10}) {
            listings.codes.fill(competitors);
            for (int row = 0; row < competitors - 1; ++row)
                QCOMPARE(shown(row), listings.rounds.line(row));
            QCOMPARE(held, heldCopy);
        }
    }

    void modelsAreSound()
    {
        ScheduleListings listings(8);
        QAbstractItemModelTester codes(&listings.codes);
        QAbstractItemModelTester numbered(&listings.numbered);
        QAbstractItemModelTester rounds(&listings.rounds);
        listings.codes.fill(12);
        listings.numbered.fillFrom(&listings.codes);
        listings.rounds.clear();
        listings.rounds.fillFrom(&listings.numbered);
        listings.codes.clear();
        QCOMPARE(listings.rounds.rowCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestSchedule)
#include "tst_schedule.moc"
