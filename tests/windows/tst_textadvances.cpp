#include "schedulelistings.h"
#include "windows/textadvances.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QTest>

#include <algorithm>

// The advances measure printable ASCII, and exactly that, wherever in a line the first other
// character stands; what they add up to is what the font's own layout gives the line.
class TestTextAdvances : public QObject
{
    Q_OBJECT

private slots:
    void coversPrintableAsciiOnly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("covered");

        QString printable;
        for (char16_t c = 0x20; c <= 0x7e; ++c)
            printable += QChar(c);
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("every printable character") << printable << true;
        QTest::newRow("a round line") << ScheduleListings(1000).rounds.line(500) << true;
        // Each character beside the bounds, at every place of a group of eight, at the end of
        // the first sixteen and in the tail past the last whole group.
        const char16_t others[] = {0x00, 0x09,   0x1f,   0x7f,   0x80,  0xa0,
                                   0xfc, 0x7fff, 0x8020, 0x807e, 0xffff};
        const QString base = QStringLiteral("Round (1) 1-4 2-3 ");
        for (const char16_t other : others)
            for (const qsizetype at :
                 {qsizetype(0), qsizetype(1), qsizetype(2), qsizetype(3), qsizetype(4),
                  qsizetype(5), qsizetype(6), qsizetype(7), qsizetype(15), base.size() - 1}) {
                QString text = base;
                text[at] = QChar(other);
                QTest::addRow("U+%04X at %lld", unsigned(other), qlonglong(at)) << text << false;
            }
    }
    void coversPrintableAsciiOnly()
    {
        QFETCH(QString, text);
        QFETCH(bool, covered);
        QCOMPARE(TextAdvances::covers(text), covered);
        // A line's bytes, each one character, the same wherever the text has one byte a
        // character.
        if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() <= 0xff; })) {
            const QByteArray bytes = text.toLatin1();
            QCOMPARE(TextAdvances::covers(QLatin1String(bytes)), covered);
        }
    }

    void addsUpToTheFontsAdvance_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<QString>("text");
        const QString round = ScheduleListings(1000).rounds.line(7);
        QTest::newRow("a round line") << 8.25 << round;
        QTest::newRow("a round line, large") << 16.5 << round;
        QTest::newRow("kerned pairs") << 12.0 << QStringLiteral("AVAWAY To. Ty, LT");
    }
    void addsUpToTheFontsAdvance()
    {
        QFETCH(double, points);
        QFETCH(QString, text);
        QFont font = QApplication::font();
        font.setPointSizeF(points);
        const TextAdvances advances(font);
        QCOMPARE(advances.advance(text), QFontMetricsF(font).horizontalAdvance(text));
        const qsizetype half = text.size() / 2;
        // Up to a character within the line, its kerning with the one before included.
        QCOMPARE(advances.advance(text, half),
                 QFontMetricsF(font).horizontalAdvance(text, int(half)));
        // A line's bytes add up to the same.
        const QByteArray bytes = text.toLatin1();
        QCOMPARE(advances.advance(QLatin1String(bytes)), advances.advance(text));
        QCOMPARE(advances.advance(QLatin1String(bytes), half), advances.advance(text, half));
    }
};

QTEST_MAIN(TestTextAdvances)
#include "tst_textadvances.moc"
