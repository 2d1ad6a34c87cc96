#include "store/deletebands.h"

#include <QTest>

#include <limits>

// The width of a band of rounds deleted at once, and where the last band begins: exact over
// the whole range of round numbers and row counts a store may hold.
class TestDeleteBands : public QObject
{
    Q_OBJECT

private slots:
    void width_data()
    {
        QTest::addColumn<qint64>("lowest");
        QTest::addColumn<qint64>("highest");
        QTest::addColumn<qint64>("rows");
        QTest::addColumn<qint64>("width");
        constexpr qint64 most = std::numeric_limits<qint64>::max();
        constexpr qint64 least = std::numeric_limits<qint64>::min();
        // System 998: 997 rounds of 499 games, about 40 rounds to a band of 20000 rows.
        QTest::newRow("largest system") << qint64(1) << qint64(997) << qint64(497503) << qint64(40);
        QTest::newRow("fewer rows than a band")
            << qint64(1) << qint64(9) << qint64(45) << qint64(9);
        QTest::newRow("exactly a band") << qint64(1) << qint64(10) << qint64(20000) << qint64(10);
        QTest::newRow("one row more than a band")
            << qint64(1) << qint64(10) << qint64(20001) << qint64(9);
        QTest::newRow("one round") << qint64(5) << qint64(5) << qint64(1) << qint64(1);
        QTest::newRow("more rows a round than a band")
            << qint64(1) << qint64(3) << qint64(90000) << qint64(1);
        QTest::newRow("rounds below none") << qint64(-4) << qint64(5) << qint64(40000) << qint64(5);
        // Spans where a long double rounds span * 20000 / rows up past the whole number.
        QTest::newRow("rounded up by a long double")
            << qint64(1) << qint64(8508952500274425161) << qint64(21215)
            << qint64(8021637992245510403);
        QTest::newRow("rounded up by a long double, fewer rounds")
            << qint64(1) << qint64(994643381716328718) << qint64(259260)
            << qint64(76729413076936566);
        QTest::newRow("a huge span over few rows") << qint64(0) << most - 1 << qint64(3) << most;
        QTest::newRow("every whole number a round") << least << most << qint64(1) << most;
        QTest::newRow("every whole number, most rows") << least << most << most << qint64(40000);
        QTest::newRow("most rows in one band of rounds")
            << qint64(1) << qint64(20000) << most << qint64(1);
        // 2^63 - 1 rounds over 2^63 - 1 rows: exactly a band's worth of rounds, where the
        // product of span and band size no longer fits a 64-bit number.
        QTest::newRow("span times band beyond 64 bits")
            << qint64(1) << most << most << qint64(20000);
        // (2^63 - 1) * 20000 / (2^63 - 2) is 20000 and a little: rounded down, not up.
        QTest::newRow("rounded down at the top") << qint64(1) << most << most - 1 << qint64(20000);
    }

    void width()
    {
        QFETCH(qint64, lowest);
        QFETCH(qint64, highest);
        QFETCH(qint64, rows);
        QFETCH(qint64, width);
        QCOMPARE(DeleteBands::width(lowest, highest, rows, 20000), width);
    }

    void isLast_data()
    {
        QTest::addColumn<qint64>("from");
        QTest::addColumn<qint64>("width");
        QTest::addColumn<qint64>("highest");
        QTest::addColumn<bool>("last");
        constexpr qint64 most = std::numeric_limits<qint64>::max();
        constexpr qint64 least = std::numeric_limits<qint64>::min();
        QTest::newRow("reaches exactly") << qint64(1) << qint64(10) << qint64(10) << true;
        QTest::newRow("one round short") << qint64(1) << qint64(10) << qint64(11) << false;
        QTest::newRow("past the end") << qint64(8) << qint64(10) << qint64(10) << true;
        QTest::newRow("from the least round") << least << most << most << false;
        QTest::newRow("the last round of all") << most << qint64(1) << most << true;
        QTest::newRow("widest band to the top") << qint64(1) << most << most << true;
    }

    void isLast()
    {
        QFETCH(qint64, from);
        QFETCH(qint64, width);
        QFETCH(qint64, highest);
        QFETCH(bool, last);
        QCOMPARE(DeleteBands::isLast(from, width, highest), last);
    }
};

QTEST_GUILESS_MAIN(TestDeleteBands)
#include "tst_deletebands.moc"
