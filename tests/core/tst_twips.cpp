#include "core/twips.h"

#include <QTest>

// Twips become the nearest whole pixel, whole or scaled, never a pixel less.
class TestTwips : public QObject
{
    Q_OBJECT

private slots:
    void toPixels_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("just under half a pixel") << 7 << 0;
        QTest::newRow("just over half a pixel") << 8 << 1;
        QTest::newRow("a whole pixel") << 15 << 1;
        QTest::newRow("grid row") << 250 << 17;
        QTest::newRow("text box height") << 285 << 19;
        QTest::newRow("layout control") << 400 << 27;
        QTest::newRow("grid column") << 1000 << 67;
        QTest::newRow("negative, under half") << -7 << 0;
        QTest::newRow("negative, over half") << -8 << -1;
        QTest::newRow("negative grid column") << -1000 << -67;
    }
    void toPixels()
    {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(Twips::toPixels(twips), pixels);
        QCOMPARE(Twips::toPixels(double(twips)), pixels);
    }

    void scaledTwips_data()
    {
        QTest::addColumn<double>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("column at 1.2") << 1000 * 1.2 << 80;
        QTest::newRow("column at 0.95") << 1000 * 0.95 << 63; // 63.33
        QTest::newRow("row at 0.5") << 250 * 0.5 << 8;        // 8.33
        QTest::newRow("column at 1.3") << 1000 * 1.3 << 87;   // 86.67
    }
    void scaledTwips()
    {
        QFETCH(double, twips);
        QFETCH(int, pixels);
        QCOMPARE(Twips::toPixels(twips), pixels);
    }

    void rectanglesRoundEachSide()
    {
        QCOMPARE(Twips::rect(120, 480, 1695, 495), QRect(8, 32, 113, 33));
        QCOMPARE(Twips::rect(5400, 1080, 8115, 6105), QRect(360, 72, 541, 407));
        QCOMPARE(Twips::rect(10, 20, 400, 1000), QRect(1, 1, 27, 67));
    }
};

QTEST_APPLESS_MAIN(TestTwips)
#include "tst_twips.moc"
