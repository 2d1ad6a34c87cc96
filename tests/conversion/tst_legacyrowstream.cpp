#include "conversion/legacyrowstream.h"

#include <QTest>

// The lines between the reader of old files and the program: every row the reader writes
// reads back as it was, whatever its values hold, and every line it never writes is
// malformed, so that a damaged reading cannot pass for rows.
class TestLegacyRowStream : public QObject
{
    Q_OBJECT

private:
    using Kind = LegacyRowStream::Line::Kind;

    static QByteArray withoutLineEnd(QByteArray line)
    {
        line.chop(1);
        return line;
    }

private slots:
    void rowsReadBackAsWritten_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::newRow("numbers") << QStringList{"1", "12", "-7", "998"};
        QTest::newRow("empty values") << QStringList{"", "", "", ""};
        QTest::newRow("blanks and signs") << QStringList{"1 2", "+3", "%41", "=x"};
        QTest::newRow("letters not ASCII") << QStringList{"Zoë", "Đorđe", "\u202E3a", "日本"};
        QTest::newRow("zero and line ends") << QStringList{QString(QChar(0)), "a\nb", "\r", "~"};
        QTest::newRow("long") << QStringList{QString(3000, u'9'), "1", "2", "3"};
    }
    void rowsReadBackAsWritten()
    {
        QFETCH(QStringList, values);
        const LegacyRows::Row row{values[0], values[1], values[2], values[3]};
        const QByteArray line = LegacyRowStream::rowLine(row);
        QCOMPARE(line.count('\n'), 1);
        const LegacyRowStream::Line read = LegacyRowStream::parse(withoutLineEnd(line));
        QCOMPARE(read.kind, Kind::row);
        QCOMPARE(read.row, row);
    }

    void otherLinesReadBack()
    {
        const LegacyRowStream::Line table =
            LegacyRowStream::parse(withoutLineEnd(LegacyRowStream::tableLine(4000000000u)));
        QCOMPARE(table.kind, Kind::table);
        QCOMPARE(table.rows, 4000000000u);
        QCOMPARE(LegacyRowStream::parse(withoutLineEnd(LegacyRowStream::endLine())).kind,
                 Kind::end);
        const LegacyRowStream::Line failed = LegacyRowStream::parse(
            withoutLineEnd(LegacyRowStream::failedLine(QStringLiteral("No table Zreb, ß."))));
        QCOMPARE(failed.kind, Kind::failed);
        QCOMPARE(failed.why, QStringLiteral("No table Zreb, ß."));
    }

    void linesTheReaderNeverWritesAreMalformed_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("three values") << QByteArray("row =1 =2 =3");
        QTest::newRow("five values") << QByteArray("row =1 =2 =3 =4 =5");
        QTest::newRow("two blanks") << QByteArray("row =1  =2 =3 =4");
        QTest::newRow("blank at the end") << QByteArray("row =1 =2 =3 =4 ");
        QTest::newRow("value without its sign") << QByteArray("row 1 =2 =3 =4");
        QTest::newRow("raw byte not UTF-8") << QByteArray("row =\xff =1 =1 =1");
        QTest::newRow("encoded bytes not UTF-8") << QByteArray("row =%FF =1 =1 =1");
        QTest::newRow("table with a leading zero") << QByteArray("table 012");
        QTest::newRow("table below zero") << QByteArray("table -1");
        QTest::newRow("table past 32 bits") << QByteArray("table 4294967296");
        QTest::newRow("end with more") << QByteArray("end x");
        QTest::newRow("failed without why") << QByteArray("failed =");
        QTest::newRow("unknown word") << QByteArray("rows =1 =2 =3 =4");
        QTest::newRow("too long") << QByteArray("row =") +
                                         QByteArray(LegacyRowStream::longestLine, '1') +
                                         QByteArray(" =1 =1 =1");
    }
    void linesTheReaderNeverWritesAreMalformed()
    {
        QFETCH(QByteArray, line);
        QCOMPARE(LegacyRowStream::parse(line).kind, Kind::malformed);
    }
};

QTEST_GUILESS_MAIN(TestLegacyRowStream)
#include "tst_legacyrowstream.moc"
