#include "core/resulttexts.h"
#include "core/standingsrow.h"

#include <QTest>

Q_DECLARE_METATYPE(TieBreak)

// Points and tie-break values as the standings show them: whole points as numbers, the rest
// of a point as ½, ¼ or ¾ after them, or alone where no whole point comes first.
class TestResultTexts : public QObject
{
    Q_OBJECT

private slots:
    void pointsInParts_data()
    {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<int>("perPoint");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no wins") << qint64(0) << 1 << "0";
        QTest::newRow("3 wins") << qint64(3) << 1 << "3";
        QTest::newRow("no halves") << qint64(0) << 2 << "0";
        QTest::newRow("1 half") << qint64(1) << 2 << "\u00bd";
        QTest::newRow("4 halves") << qint64(4) << 2 << "2";
        QTest::newRow("5 halves") << qint64(5) << 2 << "2\u00bd";
        QTest::newRow("no quarters") << qint64(0) << 4 << "0";
        QTest::newRow("1 quarter") << qint64(1) << 4 << "\u00bc";
        QTest::newRow("2 quarters") << qint64(2) << 4 << "\u00bd";
        QTest::newRow("3 quarters") << qint64(3) << 4 << "\u00be";
        QTest::newRow("24 quarters") << qint64(24) << 4 << "6";
        QTest::newRow("25 quarters") << qint64(25) << 4 << "6\u00bc";
        QTest::newRow("26 quarters") << qint64(26) << 4 << "6\u00bd";
        QTest::newRow("27 quarters") << qint64(27) << 4 << "6\u00be";
    }
    void pointsInParts()
    {
        QFETCH(qint64, count);
        QFETCH(int, perPoint);
        QFETCH(QString, shown);
        QCOMPARE(ResultTexts::points(PointParts{count, perPoint}), shown);
        if (perPoint == 2)
            QCOMPARE(ResultTexts::points(count), shown);
    }

    // Each tie-break of a row in the parts it is counted in: Sonneborn-Berger in quarters,
    // wins whole, direct encounter and Koya in halves, and no direct encounter where it
    // ranked nobody.
    void tieBreakShown_data()
    {
        QTest::addColumn<TieBreak>("tieBreak");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Sonneborn-Berger") << TieBreak::sonnebornBerger << "6\u00be";
        QTest::newRow("wins") << TieBreak::wins << "3";
        QTest::newRow("direct encounter") << TieBreak::directEncounter << "1\u00bd";
        QTest::newRow("Koya") << TieBreak::koya << "2\u00bd";
    }
    void tieBreakShown()
    {
        QFETCH(TieBreak, tieBreak);
        QFETCH(QString, shown);
        StandingsRow row;
        row.sonnebornBerger = 27;
        row.wins = 3;
        row.directEncounter = 3;
        row.koya = 5;
        const std::optional<PointParts> value = row.tieBreakValue(tieBreak);
        QVERIFY(value);
        QCOMPARE(ResultTexts::points(*value), shown);
    }
    void noDirectEncounterShownEmpty()
    {
        StandingsRow row;
        row.koya = 5;
        QVERIFY(!row.tieBreakValue(TieBreak::directEncounter));
        QVERIFY(row.tieBreakValue(TieBreak::koya));
    }
};

QTEST_MAIN(TestResultTexts)
#include "tst_resulttexts.moc"
