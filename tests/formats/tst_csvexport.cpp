#include "core/competitornames.h"
#include "filecontents.h"
#include "formats/csvexport.h"
#include "schedulelistings.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The schedule as a CSV file: its bytes for a small case, every game of a large one in the
// order of the round lines, and a cancel or a failure that leaves nothing behind.
class TestCsvExport : public QObject
{
    Q_OBJECT

private:
    QByteArray written(int competitors, const CompetitorNames &names)
    {
        const QString path = m_folder->filePath(CsvExport::fileName(competitors));
        QString error;
        const auto outcome = CsvExport::write(path, competitors, names, {}, &error);
        if (outcome != CsvExport::Outcome::Made)
            qWarning("not made: %s", qPrintable(error));
        return bytesOf(path);
    }

    std::unique_ptr<QTemporaryDir> m_folder;

private slots:
    void init() { m_folder = std::make_unique<QTemporaryDir>(); }
    void cleanup() { m_folder.reset(); }

    void fileName() { QCOMPARE(CsvExport::fileName(10), QStringLiteral("Berger10.csv")); }

    // One field of a name: quoted where RFC 4180 asks for it, a quote in front of what a
    // spreadsheet would run as a formula.
    void field_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("plain") << "Ann Smith" << QByteArray("Ann Smith");
        QTest::newRow("empty") << "" << QByteArray();
        QTest::newRow("comma") << "Smith, Ann" << QByteArray("\"Smith, Ann\"");
        QTest::newRow("quote") << "Ann \"Ace\" Smith" << QByteArray("\"Ann \"\"Ace\"\" Smith\"");
        QTest::newRow("formula =")
            << "=HYPERLINK(\"x\")" << QByteArray("\"'=HYPERLINK(\"\"x\"\")\"");
        QTest::newRow("formula +") << "+1" << QByteArray("'+1");
        QTest::newRow("formula -") << "-2+3" << QByteArray("'-2+3");
        QTest::newRow("formula @") << "@SUM(A1)" << QByteArray("'@SUM(A1)");
        QTest::newRow("tab") << "\tx" << QByteArray("'\tx");
        QTest::newRow("sign inside") << "Ann-Marie" << QByteArray("Ann-Marie");
        QTest::newRow("not ASCII") << "Zoë" << QByteArray("Zo\xc3\xab");
    }
    void field()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, field);
        QCOMPARE(CsvExport::field(name), field);
    }

    // Three names on the schedule of 4: the header, every game in the order of the round lines,
    // CR LF, the names quoted and prefixed, number 4 the bye.
    void bytesOfASmallCase()
    {
        const CompetitorNames names(QStringLiteral("Club night"),
                                    {QStringLiteral("Smith, Ann"), QStringLiteral("=1+1"),
                                     QStringLiteral("Zoë \"Z\" Müller")});
        QCOMPARE(written(4, names),
                 QByteArray("Round,Board,White,White name,Black,Black name\r\n"
                            "1,1,1,\"Smith, Ann\",4,bye\r\n"
                            "1,2,2,'=1+1,3,\"Zo\xc3\xab \"\"Z\"\" M\xc3\xbcller\"\r\n"
                            "2,1,3,\"Zo\xc3\xab \"\"Z\"\" M\xc3\xbcller\",1,\"Smith, Ann\"\r\n"
                            "2,2,4,bye,2,'=1+1\r\n"
                            "3,1,1,\"Smith, Ann\",2,'=1+1\r\n"
                            "3,2,3,\"Zo\xc3\xab \"\"Z\"\" M\xc3\xbcller\",4,bye\r\n"));
    }

    // Without names every name is empty; numbers beyond a list have empty names, and none is
    // the bye.
    void numbersWithoutNames_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QByteArray>("firstRows");
        QTest::newRow("no names") << QStringList()
                                  << QByteArray("1,1,1,,6,\r\n1,2,2,,5,\r\n1,3,3,,4,\r\n");
        QTest::newRow("3 names on 6")
            << QStringList{"Ann", "Bob", "Cy"}
            << QByteArray("1,1,1,Ann,6,\r\n1,2,2,Bob,5,\r\n1,3,3,Cy,4,\r\n");
    }
    void numbersWithoutNames()
    {
        QFETCH(QStringList, names);
        QFETCH(QByteArray, firstRows);
        const QByteArray bytes = written(6, CompetitorNames(QString(), names));
        const QByteArray header("Round,Board,White,White name,Black,Black name\r\n");
        QVERIFY(bytes.startsWith(header + firstRows));
        QCOMPARE(bytes.count('\n'), 1 + 15);
    }

    // Every game of a large schedule, in the order of its round lines.
    void everyGameInOrder()
    {
        const int competitors = 200;
        const QList<QByteArray> rows = written(competitors, {}).split('\n');
        const ScheduleListings listings(competitors);
        static const QRegularExpression game(QStringLiteral("(\\d+)-(\\d+) "));
        qsizetype row = 1;
        for (int round = 0; round < listings.rounds.lineCount(); ++round) {
            int board = 0;
            auto it = game.globalMatch(listings.rounds.line(round));
            while (it.hasNext()) {
                const auto match = it.next();
                QCOMPARE(rows.value(row++), QStringLiteral("%1,%2,%3,,%4,\r")
                                                .arg(round + 1)
                                                .arg(++board)
                                                .arg(match.captured(1), match.captured(2))
                                                .toLatin1());
            }
        }
        QCOMPARE(rows.size(), row + 1);
    }

    // Cancelled: no file and no leftovers; an old file as it was.
    void cancelLeavesNothing()
    {
        const QString path = m_folder->filePath(QStringLiteral("Berger1000.csv"));
        QVERIFY(writeFile(path, "an old file"));
        QString error;
        int reports = 0;
        const auto outcome = CsvExport::write(
            path, 1000, {}, [&](qint64, qint64) { return ++reports < 3; }, &error);
        QCOMPARE(outcome, CsvExport::Outcome::Cancelled);
        QCOMPARE(reports, 3);
        QCOMPARE(bytesOf(path), QByteArray("an old file"));
        QCOMPARE(namesIn(m_folder->path()), QStringList{QStringLiteral("Berger1000.csv")});
    }

    // A link in the file's place is never written through; the message names the file.
    void linkIsRefused()
    {
        QTemporaryDir outside;
        const QString target = outside.filePath(QStringLiteral("elsewhere.csv"));
        QVERIFY(writeFile(target, "outside"));
        const QString path = m_folder->filePath(QStringLiteral("Berger4.csv"));
        QVERIFY(QFile::link(target, path));
        QString error;
        QCOMPARE(CsvExport::write(path, 4, {}, {}, &error), CsvExport::Outcome::Failed);
        QVERIFY2(error.contains(QStringLiteral("\"%1\" was not written").arg(path)),
                 qPrintable(error));
        QCOMPARE(bytesOf(target), QByteArray("outside"));
        QVERIFY(isLink(path));
    }
};

QTEST_MAIN(TestCsvExport)
#include "tst_csvexport.moc"
