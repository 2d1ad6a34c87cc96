#include "core/competitornames.h"
#include "core/standingsrow.h"
#include "filecontents.h"
#include "formats/standingscsv.h"

#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(TieBreaks)

// The standings as a CSV file: the header and its tie-break columns in the chosen order, the
// rows in order of place with shared places, points in halves and Sonneborn-Berger in
// quarters as decimals, names as spreadsheet-safe fields, and a failed write that leaves
// nothing.
class TestStandingsCsv : public QObject
{
    Q_OBJECT

private:
    static StandingsRow row(int competitor, int first, int last, int points, int games, int wins,
                            qint64 sonnebornBerger, std::optional<int> direct, int koya)
    {
        StandingsRow row;
        row.competitor = competitor;
        row.firstPlace = first;
        row.lastPlace = last;
        row.points = points;
        row.gamesPlayed = games;
        row.wins = wins;
        row.sonnebornBerger = sonnebornBerger;
        row.directEncounter = direct;
        row.koya = koya;
        return row;
    }

    static std::vector<StandingsRow> threeRows()
    {
        return {row(3, 1, 1, 5, 3, 2, 25, std::nullopt, 3), row(1, 2, 3, 2, 2, 1, 6, 1, 2),
                row(2, 2, 3, 2, 3, 0, 7, 1, 0)};
    }

private slots:
    void bytes_data()
    {
        QTest::addColumn<TieBreaks>("tieBreaks");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("none") << TieBreaks{}
                              << QByteArray("Place,Number,Name,Points,Games\r\n"
                                            "1,3,'=Cy,2.5,3\r\n"
                                            "2\xe2\x80\x93"
                                            "3,1,\"Smith, Ann\",1,2\r\n"
                                            "2\xe2\x80\x93"
                                            "3,2,,1,3\r\n");
        QTest::newRow("all four")
            << TieBreaks{TieBreak::directEncounter, TieBreak::sonnebornBerger, TieBreak::wins,
                         TieBreak::koya}
            << QByteArray("Place,Number,Name,Points,Games,Direct encounter,Sonneborn-Berger,"
                          "Wins,Koya\r\n"
                          "1,3,'=Cy,2.5,3,,6.25,2,1.5\r\n"
                          "2\xe2\x80\x93"
                          "3,1,\"Smith, Ann\",1,2,0.5,1.5,1,1\r\n"
                          "2\xe2\x80\x93"
                          "3,2,,1,3,0.5,1.75,0,0\r\n");
        QTest::newRow("Koya, then wins")
            << TieBreaks{TieBreak::koya, TieBreak::wins}
            << QByteArray("Place,Number,Name,Points,Games,Koya,Wins\r\n"
                          "1,3,'=Cy,2.5,3,1.5,2\r\n"
                          "2\xe2\x80\x93"
                          "3,1,\"Smith, Ann\",1,2,1,1\r\n"
                          "2\xe2\x80\x93"
                          "3,2,,1,3,0,0\r\n");
    }
    void bytes()
    {
        QFETCH(TieBreaks, tieBreaks);
        QFETCH(QByteArray, expected);
        // Competitor 2 has no name.
        const CompetitorNames names(QStringLiteral("Club"), {QStringLiteral("Smith, Ann"),
                                                             QString(), QStringLiteral("=Cy")});
        QCOMPARE(StandingsCsv::bytes(threeRows(), tieBreaks, names), expected);
    }

    // The file holds the bytes; a file in its place is replaced whole.
    void writesTheFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("standings.csv"));
        QVERIFY(writeFile(path, "old"));
        QString error;
        const TieBreaks tieBreaks{TieBreak::wins};
        QVERIFY(StandingsCsv::write(path, threeRows(), tieBreaks, CompetitorNames(), &error));
        QCOMPARE(bytesOf(path), StandingsCsv::bytes(threeRows(), tieBreaks, CompetitorNames()));
        QCOMPARE(namesIn(folder.path()), QStringList{QStringLiteral("standings.csv")});
    }

    // A folder that is not there: a sentence that names the file, and nothing written.
    void failureNamesTheFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("gone/standings.csv"));
        QString error;
        QVERIFY(!StandingsCsv::write(path, threeRows(), {}, CompetitorNames(), &error));
        QVERIFY2(error.startsWith(QStringLiteral("The standings were not written to \"")),
                 qPrintable(error));
        QVERIFY2(error.contains(QStringLiteral("standings.csv")), qPrintable(error));
        QVERIFY(namesIn(folder.path()).isEmpty());
    }
};

QTEST_MAIN(TestStandingsCsv)
#include "tst_standingscsv.moc"
