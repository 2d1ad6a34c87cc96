/*
 * Checks how RoundChoice::read turns typed text into a choice of rounds, against a schedule of 9
 * rounds throughout. Qt Test pairs each test with the function of the same name ending in _data
 * and runs it once for each row, so QFETCH must use the column names and types declared there.
 * Accepted text is followed through to the bounds, the wording and the page setting of the choice;
 * refused text must yield no choice and an exact message. The last test applies one choice to
 * shorter schedules.
 */
#include "print/roundchoice.h"

#include <QTest>

// The rounds a user types for paper: what is read, and what is refused with a message that
// names what was typed.
class TestRoundChoice : public QObject
{
    Q_OBJECT

private slots:
    void read_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<QString>("text");
        QTest::newRow("all") << "all" << 1 << 9 << true << "all";
        QTest::newRow("ALL, blanks around") << "  ALL " << 1 << 9 << true << "all";
        QTest::newRow("nothing") << "" << 1 << 9 << true << "all";
        QTest::newRow("one round") << "3" << 3 << 3 << false << "3";
        QTest::newRow("a stretch") << "3-5" << 3 << 5 << false << "3-5";
        QTest::newRow("blanks round the dash") << " 3 - 5 " << 3 << 5 << false << "3-5";
        // The text of the choice comes back with a plain hyphen, whichever dash was typed.
        QTest::newRow("an en dash") << "3\u20135" << 3 << 5 << false << "3-5";
        QTest::newRow("the last round") << "9" << 9 << 9 << false << "9";
        // A stretch counts as whole only when it covers both ends: 1-9 of 9 rounds becomes "all",
        // while 2-9 below keeps its numbers.
        QTest::newRow("first to last is all") << "1-9" << 1 << 9 << true << "all";
        QTest::newRow("from 2 to the last") << "2-9" << 2 << 9 << false << "2-9";
    }
    void read()
    {
        QFETCH(QString, typed);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(bool, whole);
        QFETCH(QString, text);
        QString problem;
        const auto choice = RoundChoice::read(typed, 9, true, &problem);
        // This has to come before the choice is dereferenced: on failure QVERIFY2 prints the
        // message and leaves the test.
        QVERIFY2(choice, qPrintable(problem));
        QVERIFY(problem.isEmpty());
        QCOMPARE(choice->first(), first);
        QCOMPARE(choice->lastIn(9), last);
        QCOMPARE(choice->isWhole(), whole);
        QCOMPARE(choice->text(), text);
        QVERIFY(choice->onePerPage());
        QVERIFY(choice->fitsIn(9));
    }

    void refused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const QString notAChoice = QStringLiteral(
            "\"%1\" is not a choice of rounds: type a round (\"3\"), two rounds joined by a dash "
            "(\"3-5\") or \"all\".");
        QTest::newRow("0") << "0"
                           << "\"0\" holds round 0: the rounds are numbered from 1.";
        QTest::newRow("0-3") << "0-3"
                             << "\"0-3\" holds round 0: the rounds are numbered from 1.";
        QTest::newRow("7-3") << "7-3"
                             << "\"7-3\" runs backwards: the first round must come before the "
                                "last.";
        QTest::newRow("past the last") << "10"
                                       << "\"10\" goes past the last round of this schedule, "
                                          "round 9.";
        // The start, 8, lies within the schedule, yet the stretch is refused whole, not shortened
        // to 8-9.
        QTest::newRow("a stretch past the last")
            << "8-12"
            << "\"8-12\" goes past the last round of this schedule, round 9.";
        // The number is too large for a 32-bit int, and the expected message is the general one,
        // not "goes past the last round".
        QTest::newRow("a huge number") << "99999999999" << notAChoice.arg("99999999999");
        QTest::newRow("x") << "x" << notAChoice.arg("x");
        QTest::newRow("a dash alone") << "3-" << notAChoice.arg("3-");
        QTest::newRow("a sign") << "-3" << notAChoice.arg("-3");
        QTest::newRow("a decimal") << "1.5" << notAChoice.arg("1.5");
        QTest::newRow("a list") << "3,5" << notAChoice.arg("3,5");
        // U+0663 is a decimal digit in Unicode, so a test with QChar::isDigit would accept it.
        QTest::newRow("Arabic-Indic digits") << "\u0663" << notAChoice.arg("\u0663");
    }
    void refused()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QString problem;
        QVERIFY(!RoundChoice::read(typed, 9, false, &problem));
        // The typed text is isolated from the sentence round it, in whatever direction it runs.
        problem.remove(QChar(0x2068)).remove(QChar(0x2069));
        QCOMPARE(problem, message);
    }

    // A choice made for a longer schedule is cut to the rounds there are; one past them does
    // not fit.
    void fitsIn()
    {
        QString problem;
        const auto choice = RoundChoice::read(QStringLiteral("5-7"), 9, false, &problem);
        QVERIFY(choice);
        QVERIFY(choice->fitsIn(7));
        // Round 7 is beyond 6, so the choice does not fit, though lastIn(6) still gives a usable
        // end: rounds 5 to 6.
        QVERIFY(!choice->fitsIn(6));
        QCOMPARE(choice->lastIn(6), 6);
        QVERIFY(RoundChoice().fitsIn(1));
    }
};

QTEST_MAIN(TestRoundChoice)
#include "tst_roundchoice.moc"
