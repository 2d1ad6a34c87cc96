#include "core/usertext.h"
#include "readingorder.h"

#include <QTest>

// Text of the user's inside a sentence of the program's: whatever direction controls and
// right-to-left letters it holds, the program's words after it read as they are written, and
// the user's text is all there.
class TestUserText : public QObject
{
    Q_OBJECT

private slots:
    void sentenceKeepsItsOrder_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << QStringLiteral("12a");
        QTest::newRow("right-to-left override") << QStringLiteral("\u202E12");
        QTest::newRow("override left open at the end") << QStringLiteral("12\u202E");
        QTest::newRow("right-to-left embedding") << QStringLiteral("\u202B12 ab");
        QTest::newRow("Hebrew letters") << QStringLiteral("\u05D0\u05D1 12");
        QTest::newRow("Arabic after an override") << QStringLiteral("\u202E\u0627\u0644 7");
        QTest::newRow("right-to-left isolate left open") << QStringLiteral("\u2067\u05D0 12");
        QTest::newRow("an isolate's end without its beginning")
            << QStringLiteral("12\u2069\u202E34");
        QTest::newRow("two ends, then an override") << QStringLiteral("\u2069\u2069\u202Eab");
        QTest::newRow("isolates nested and left open")
            << QStringLiteral("\u2068\u2067\u202E\u2069ab");
        QTest::newRow("a paragraph break, then an override") << QStringLiteral("1\u2029\u202E2");
        QTest::newRow("a line break, then an override") << QStringLiteral("1\n\u202E2");
    }
    void sentenceKeepsItsOrder()
    {
        QFETCH(QString, text);
        const QString after = QStringLiteral("\" is not a whole number, so it cannot be stored.");
        const QString sentence = QStringLiteral("The value \"") + UserText::isolated(text) + after;
        const qsizetype afterAt = sentence.size() - after.size();
        const std::optional<qsizetype> wrong = ReadingOrder::firstOutOfOrder(sentence, afterAt);
        QVERIFY2(
            !wrong,
            qPrintable(
                QStringLiteral("out of order from \"%1\"").arg(sentence.mid(wrong.value_or(0)))));

        // Every character of the user's is shown, in its order, line breaks as blanks.
        QString shown = UserText::isolated(text);
        shown.remove(QChar(0x2068)).remove(QChar(0x2069));
        QString expected = text;
        expected.remove(QChar(0x2068)).remove(QChar(0x2069));
        expected.replace(QChar(0x2029), u' ').replace(u'\n', u' ');
        QCOMPARE(shown, expected);
    }
};

QTEST_MAIN(TestUserText)
#include "tst_usertext.moc"
