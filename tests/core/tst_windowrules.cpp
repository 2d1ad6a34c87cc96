#include "core/boxnumber.h"
#include "core/evencount.h"
#include "core/previewstops.h"
#include "core/savedomain.h"
#include "core/systemlimits.h"

#include <QTest>

Q_DECLARE_METATYPE(SaveDomain::Verdict)

// The windows' rules on their own: where the preview stops, how far the system numbers step,
// which system numbers are saved, and which schedule a count is given.
class TestWindowRules : public QObject
{
    Q_OBJECT

    // A row of roundStops: the two preview texts, and whether "-" and "+" stop there.
    static void stopsAt(const char *tag, const char *round, const char *system, bool minusStops,
                        bool plusStops)
    {
        QTest::newRow(tag) << QString(round) << QString(system) << minusStops << plusStops;
    }

private slots:
    void evenCount_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("competitors");
        QTest::newRow("one") << 1 << 2;
        QTest::newRow("two") << 2 << 2;
        QTest::newRow("five") << 5 << 6;
        QTest::newRow("six") << 6 << 6;
        QTest::newRow("largest system") << 998 << 998;
        QTest::newRow("odd system needing competitor 998") << 997 << 998;
        QTest::newRow("largest count typed") << 6549 << 6550;
    }
    void evenCount()
    {
        QFETCH(int, count);
        QFETCH(int, competitors);
        QCOMPARE(EvenCount::of(count), competitors);
    }

    void roundStops_data()
    {
        QTest::addColumn<QString>("round");
        QTest::addColumn<QString>("system");
        QTest::addColumn<bool>("minusStops");
        QTest::addColumn<bool>("plusStops");
        stopsAt("first round", "1", "6", true, false);
        stopsAt("first round written 01", "01", "6", false, false);
        stopsAt("round zero", "0", "6", false, false);
        stopsAt("last round of 4", "3", "4", false, true);
        stopsAt("last round of 6", "5", "6", false, true);
        stopsAt("before the last round of 6", "4", "6", false, false);
        stopsAt("last round of 50", "49", "50", false, true);
        stopsAt("last round of 52 has no stop", "51", "52", false, false);
        stopsAt("last round of 62 has no stop", "61", "62", false, false);
        stopsAt("odd system 5 has no stop", "4", "5", false, false);
        stopsAt("round written 03", "03", "4", false, false);
        stopsAt("system written 04", "3", "04", false, false);
        stopsAt("round with a blank", "3 ", "4", false, false);
        stopsAt("past the last round", "4", "4", false, false);
        stopsAt("round one of system 2", "1", "2", true, false);
    }
    void roundStops()
    {
        QFETCH(QString, round);
        QFETCH(QString, system);
        QFETCH(bool, minusStops);
        QFETCH(bool, plusStops);
        QCOMPARE(PreviewStops::atFirstRound(round), minusStops);
        QCOMPARE(PreviewStops::atLastRound(round, system), plusStops);
    }

    // Beyond the table: over every pair of small texts, round "+" stops on 24 pairs only.
    void roundPlusStopsOnTwentyFourPairs()
    {
        int stops = 0;
        for (int system = -2; system <= 70; ++system)
            for (int round = -2; round <= 70; ++round)
                if (PreviewStops::atLastRound(QString::number(round), QString::number(system))) {
                    QCOMPARE(round, system - 1);
                    QVERIFY(system % 2 == 0 && system >= 4 && system <= 50);
                    ++stops;
                }
        QCOMPARE(stops, 24);
    }

    void systemLimits_data()
    {
        QTest::addColumn<int>("system");
        QTest::addColumn<bool>("stepsDown");
        QTest::addColumn<bool>("previewStepsUp");
        QTest::newRow("below the range") << -32768 << false << true;
        QTest::newRow("zero") << 0 << false << true;
        QTest::newRow("three") << 3 << false << true;
        QTest::newRow("lowest") << 4 << false << true;
        QTest::newRow("odd above the lowest") << 5 << true << true;
        QTest::newRow("six") << 6 << true << true;
        QTest::newRow("below the highest") << 60 << true << true;
        QTest::newRow("odd below the highest") << 61 << true << true;
        QTest::newRow("highest previewed") << 62 << true << false;
        QTest::newRow("odd above the highest") << 63 << true << true;
        QTest::newRow("above the highest") << 64 << true << true;
        QTest::newRow("top of the range") << 32767 << true << true;
    }
    void systemLimits()
    {
        QFETCH(int, system);
        QFETCH(bool, stepsDown);
        QFETCH(bool, previewStepsUp);
        QCOMPARE(SystemLimits::stepsDown(qint16(system)), stepsDown);
        QCOMPARE(SystemLimits::previewStepsUp(qint16(system)), previewStepsUp);
    }

    void boxSteps_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("inRange");
        QTest::addColumn<int>("result");
        QTest::newRow("round up") << 2 << 1 << true << 3;
        QTest::newRow("round down to zero") << 1 << -1 << true << 0;
        QTest::newRow("round down below zero") << 0 << -1 << true << -1;
        QTest::newRow("system up") << 60 << 2 << true << 62;
        QTest::newRow("up to the top") << 32765 << 2 << true << 32767;
        QTest::newRow("up past the top") << 32766 << 2 << false << 0;
        QTest::newRow("round past the top") << 32767 << 1 << false << 0;
        QTest::newRow("down to the bottom") << -32767 << -1 << true << -32768;
        QTest::newRow("down past the bottom") << -32767 << -2 << false << 0;
    }
    void boxSteps()
    {
        QFETCH(int, value);
        QFETCH(int, step);
        QFETCH(bool, inRange);
        QFETCH(int, result);
        const std::optional<qint16> stepped = BoxNumber::stepped(qint16(value), step);
        QCOMPARE(stepped.has_value(), inRange);
        if (inRange)
            QCOMPARE(*stepped, qint16(result));
    }

    void saveDomain_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<SaveDomain::Verdict>("verdict");
        QTest::addColumn<int>("system");
        using enum SaveDomain::Verdict;
        QTest::newRow("zero") << "0" << AsksForCompetitors << 0;
        QTest::newRow("zero written 00") << "00" << OutsideRange << 0;
        QTest::newRow("minus zero") << "-0" << OutsideRange << 0;
        QTest::newRow("one") << "1" << Saves << 1;
        QTest::newRow("four") << "4" << Saves << 4;
        QTest::newRow("written 04") << "04" << Saves << 4;
        QTest::newRow("odd") << "5" << Saves << 5;
        QTest::newRow("largest") << "998" << Saves << 998;
        QTest::newRow("needs competitor 1000") << "999" << OutsideRange << 0;
        QTest::newRow("negative") << "-4" << OutsideRange << 0;
        QTest::newRow("beyond 16 bits") << "70000" << OutsideRange << 0;
        QTest::newRow("empty") << "" << OutsideRange << 0;
        QTest::newRow("letters") << "ab" << OutsideRange << 0;
        QTest::newRow("blank before") << " 4" << OutsideRange << 0;
        QTest::newRow("fraction") << "4.0" << OutsideRange << 0;
    }
    void saveDomain()
    {
        QFETCH(QString, text);
        QFETCH(SaveDomain::Verdict, verdict);
        QFETCH(int, system);
        const SaveDomain::Check check = SaveDomain::check(text);
        QCOMPARE(check.verdict, verdict);
        QCOMPARE(check.system, qint16(system));
    }
};

QTEST_APPLESS_MAIN(TestWindowRules)
#include "tst_windowrules.moc"
