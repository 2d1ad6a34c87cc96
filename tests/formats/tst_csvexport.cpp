/*
 * Checks the bytes that `CsvExport` makes of a round-robin schedule. In most tests a data row sets
 * the table, counts, names, dates or results, `written` saves the file in a fresh temporary folder
 * and reads it back, and the text is compared byte for byte, so empty cells and CR LF count too.
 * The large schedules are compared with the lines of `ScheduleListings` instead of typed rows. The
 * cancel and link tests call `CsvExport::write` themselves, because they need the outcome, which
 * `written` turns into a mere warning.
 */
#include "core/competitornames.h"
#include "core/evencount.h"
#include "core/resulttable.h"
#include "core/tournamentplan.h"
#include "core/tournamentrounds.h"
#include "filecontents.h"
#include "formats/csvexport.h"
#include "schedulelistings.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The data tables store their cells by meta type, so `addColumn` and `QFETCH` of these two enums
// go through it. The macro has to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(PairingTable)
Q_DECLARE_METATYPE(GameResult)

namespace {

// Expected first line of a file without dates or results. A file with results has one more column,
// so `resultColumn_data` spells out its whole header.
const QByteArray header("Round,Board,White,White name,Black,Black name\r\n");
const QByteArray datedHeader("Round,Date,Time,Board,White,White name,Black,Black name\r\n");

} // namespace

// The tournament's rounds as a CSV file: its bytes for small cases of either table, one or two
// cycles, with the bye off the boards and with dates, every game of a large one in the order of
// the round lines, and a cancel or a failure that leaves nothing behind.
class TestCsvExport : public QObject
{
    Q_OBJECT

private:
    // Saves under the name the exporter itself proposes, with no progress callback, and returns
    // the file's bytes. A write that isn't made gives a warning with the reason, and the caller's
    // comparison then decides the test. Null `results` stands for a file without the "Result"
    // column.
    QByteArray written(const TournamentRounds &rounds, const CompetitorNames &names,
                       const TournamentPlan &plan = {}, const ResultTable *results = nullptr)
    {
        const QString path = m_folder->filePath(CsvExport::fileName(rounds.competitors()));
        QString error;
        const auto outcome = CsvExport::write(path, rounds, names, plan, {}, &error, results);
        if (outcome != CsvExport::Outcome::Made)
            qWarning("not made: %s", qPrintable(error));
        return bytesOf(path);
    }

    std::unique_ptr<QTemporaryDir> m_folder;

private slots:
    // Runs before each data row too. Rows with the same number of competitors share a file name,
    // so a new folder keeps one row from reading the file of another.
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
        // Both rules at once: the apostrophe goes in front of the name, then the quotes inside are
        // doubled and the whole, apostrophe included, is put in quotes.
        QTest::newRow("formula =")
            << "=HYPERLINK(\"x\")" << QByteArray("\"'=HYPERLINK(\"\"x\"\")\"");
        QTest::newRow("formula +") << "+1" << QByteArray("'+1");
        QTest::newRow("formula -") << "-2+3" << QByteArray("'-2+3");
        QTest::newRow("formula @") << "@SUM(A1)" << QByteArray("'@SUM(A1)");
        // A tab at the start gets the apostrophe but no quotes around the field.
        QTest::newRow("tab") << "\tx" << QByteArray("'\tx");
        // A sign counts just at the start of the name; the hyphen here leaves it as it is.
        QTest::newRow("sign inside") << "Ann-Marie" << QByteArray("Ann-Marie");
        QTest::newRow("not ASCII") << "Zoë" << QByteArray("Zo\xc3\xab");
    }
    void field()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, field);
        QCOMPARE(CsvExport::field(name), field);
    }

    // The rows of small tournaments: the lists' schedule and FIDE's tables, one and two cycles
    // (the second numbered on, colours reversed, FIDE's first cycle ending on its table's last
    // round but one), an odd count whose bye sits out with no board, names quoted and prefixed.
    void rowsOfSmallTournaments_data()
    {
        QTest::addColumn<PairingTable>("table");
        QTest::addColumn<int>("competitors");
        QTest::addColumn<int>("cycles");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QByteArray>("rows");
        // Number 1 needs quotes for its comma, number 2 an apostrophe for its "=", and number 3
        // doubled quotes and two-byte UTF-8 letters.
        const QStringList awkward{"Smith, Ann", "=1+1", "Zoë \"Z\" Müller"};
        const QByteArray ann("\"Smith, Ann\""), zoe("\"Zo\xc3\xab \"\"Z\"\" M\xc3\xbcller\"");
        // The bye's row leaves Board and Black empty and has "bye" as Black's name. It comes after
        // the round's games, so number 1, free in round 1, is in the second row.
        QTest::newRow("as listed, 3 named: the bye off the boards")
            << PairingTable::asListed << 3 << 1 << awkward
            << "1,1,2,'=1+1,3," + zoe + "\r\n1,,1," + ann +
                   ",,bye\r\n" //
                   "2,1,3," +
                   zoe + ",1," + ann +
                   "\r\n2,,2,'=1+1,,bye\r\n" //
                   "3,1,1," +
                   ann + ",2,'=1+1\r\n3,,3," + zoe + ",,bye\r\n";
        // Round r + 3 is round r with colours reversed: 1-4 and 2-3 of round 1 come back as 4-1
        // and 3-2 in round 4.
        QTest::newRow("as listed, 4, two cycles")
            << PairingTable::asListed << 4 << 2 << QStringList()
            << QByteArray("1,1,1,,4,\r\n1,2,2,,3,\r\n2,1,3,,1,\r\n2,2,4,,2,\r\n"
                          "3,1,1,,2,\r\n3,2,3,,4,\r\n4,1,4,,1,\r\n4,2,3,,2,\r\n"
                          "5,1,1,,3,\r\n5,2,2,,4,\r\n6,1,2,,1,\r\n6,2,4,,3,\r\n");
        QTest::newRow("FIDE, 4, one cycle")
            << PairingTable::fideBerger << 4 << 1 << QStringList()
            << QByteArray("1,1,1,,4,\r\n1,2,2,,3,\r\n2,1,4,,3,\r\n2,2,1,,2,\r\n"
                          "3,1,2,,4,\r\n3,2,3,,1,\r\n");
        // Against the single cycle above, rounds 2 and 3 change places, while the second cycle
        // keeps the table's order: round 5 reverses 4-3 and 1-2. Without the exchange number 1
        // would have black in rounds 3, 4 and 5.
        QTest::newRow("FIDE, 4, two cycles")
            << PairingTable::fideBerger << 4 << 2 << QStringList()
            << QByteArray("1,1,1,,4,\r\n1,2,2,,3,\r\n2,1,2,,4,\r\n2,2,3,,1,\r\n"
                          "3,1,4,,3,\r\n3,2,1,,2,\r\n4,1,4,,1,\r\n4,2,3,,2,\r\n"
                          "5,1,3,,4,\r\n5,2,2,,1,\r\n6,1,4,,2,\r\n6,2,1,,3,\r\n");
        // The exchange moves the byes too: numbers 1, 2, 3 sit out in the first cycle, then 1, 3,
        // 2 in the second.
        QTest::newRow("FIDE, 3 named, two cycles: the bye in every round")
            << PairingTable::fideBerger << 3 << 2 << QStringList{"Ann", "Bob", "Cy"}
            << QByteArray("1,1,2,Bob,3,Cy\r\n1,,1,Ann,,bye\r\n"
                          "2,1,3,Cy,1,Ann\r\n2,,2,Bob,,bye\r\n"
                          "3,1,1,Ann,2,Bob\r\n3,,3,Cy,,bye\r\n"
                          "4,1,3,Cy,2,Bob\r\n4,,1,Ann,,bye\r\n"
                          "5,1,2,Bob,1,Ann\r\n5,,3,Cy,,bye\r\n"
                          "6,1,1,Ann,3,Cy\r\n6,,2,Bob,,bye\r\n");
        // In round 1 number 1 would meet the absent number 6, so 2-5 is board 1 and 3-4 board 2,
        // with no gap left for the bye.
        QTest::newRow("FIDE, 5: boards numbered without the bye")
            << PairingTable::fideBerger << 5 << 1 << QStringList()
            << QByteArray("1,1,2,,5,\r\n1,2,3,,4,\r\n1,,1,,,bye\r\n"
                          "2,1,5,,3,\r\n2,2,1,,2,\r\n2,,4,,,bye\r\n"
                          "3,1,3,,1,\r\n3,2,4,,5,\r\n3,,2,,,bye\r\n"
                          "4,1,1,,4,\r\n4,2,2,,3,\r\n4,,5,,,bye\r\n"
                          "5,1,4,,2,\r\n5,2,5,,1,\r\n5,,3,,,bye\r\n");
    }
    void rowsOfSmallTournaments()
    {
        QFETCH(PairingTable, table);
        QFETCH(int, competitors);
        QFETCH(int, cycles);
        QFETCH(QStringList, names);
        QFETCH(QByteArray, rows);
        // The title "Club night" is in none of the expected rows: the file takes the competitors'
        // names and leaves the title out.
        QCOMPARE(written(TournamentRounds(table, competitors, cycles),
                         CompetitorNames(QStringLiteral("Club night"), names)),
                 header + rows);
    }

    // With dates the rows carry each round's date and the start time in ISO 8601 after its
    // number; a round without a date, or rounds without a time, leave those cells empty.
    void datesAndTimes_data()
    {
        QTest::addColumn<QDate>("firstDate");
        QTest::addColumn<QTime>("startTime");
        QTest::addColumn<QList<QDate>>("roundDates");
        QTest::addColumn<QByteArray>("rows");
        // No interval is set in the plan, so this row rests on the plan's own default of seven
        // days.
        QTest::newRow("every seventh day at seven")
            << QDate(2027, 3, 1) << QTime(19, 0) << QList<QDate>()
            << QByteArray("1,2027-03-01,19:00,1,1,,4,\r\n1,2027-03-01,19:00,2,2,,3,\r\n"
                          "2,2027-03-08,19:00,1,4,,3,\r\n2,2027-03-08,19:00,2,1,,2,\r\n"
                          "3,2027-03-15,19:00,1,2,,4,\r\n3,2027-03-15,19:00,2,3,,1,\r\n");
        // An empty date in the list leaves the round to the count from the first date. Round 2 is
        // moved to 2 January, but round 3 stays 14 days after 27 December, on 10 January, and not
        // a week after the moved round.
        QTest::newRow("a round moved, no time")
            << QDate(2027, 12, 27) << QTime() << QList<QDate>{{}, QDate(2028, 1, 2)}
            << QByteArray("1,2027-12-27,,1,1,,4,\r\n1,2027-12-27,,2,2,,3,\r\n"
                          "2,2028-01-02,,1,4,,3,\r\n2,2028-01-02,,2,1,,2,\r\n"
                          "3,2028-01-10,,1,2,,4,\r\n3,2028-01-10,,2,3,,1,\r\n");
        // A single round's date is enough for the Date and Time columns. The start time is written
        // just beside a date, so rounds 1 and 3 have neither.
        QTest::newRow("one round's date alone")
            << QDate() << QTime(9, 30) << QList<QDate>{{}, QDate(2027, 5, 9)}
            << QByteArray("1,,,1,1,,4,\r\n1,,,2,2,,3,\r\n"
                          "2,2027-05-09,09:30,1,4,,3,\r\n2,2027-05-09,09:30,2,1,,2,\r\n"
                          "3,,,1,2,,4,\r\n3,,,2,3,,1,\r\n");
    }
    void datesAndTimes()
    {
        QFETCH(QDate, firstDate);
        QFETCH(QTime, startTime);
        QFETCH(QList<QDate>, roundDates);
        QFETCH(QByteArray, rows);
        TournamentPlan plan;
        plan.firstDate = firstDate;
        plan.startTime = startTime;
        plan.roundDates = roundDates;
        // Set to show that the venue stays out of the file: no expected row holds it.
        plan.venue = QStringLiteral("Club hall");
        QCOMPARE(written(TournamentRounds(PairingTable::fideBerger, 4, 1), {}, plan),
                 datedHeader + rows);
    }

    // The bye's row of a dated round has its date and time too.
    void byeRowWithDate()
    {
        TournamentPlan plan;
        plan.firstDate = QDate(2027, 3, 1);
        plan.startTime = QTime(19, 0);
        // Splitting at the line feed leaves the "\r" on each row. Row 0 is the header, row 1 the
        // game 2-3 and row 2 the bye of number 1.
        const QList<QByteArray> rows =
            written(TournamentRounds(PairingTable::fideBerger, 3, 1), {}, plan).split('\n');
        QCOMPARE(rows.value(2), QByteArray("1,2027-03-01,19:00,,1,,,bye\r"));
    }

    // With results every row ends in a "Result" cell: each kind as FIDE writes it, forfeits
    // with "+" and "-", empty for a game without one and for the bye's row, after the dates.
    void resultColumn_data()
    {
        QTest::addColumn<int>("competitors");
        QTest::addColumn<bool>("dated");
        QTest::addColumn<QList<GameResult>>("typed");
        QTest::addColumn<QByteArray>("bytes");
        using R = GameResult;
        // Forfeits begin with a sign, so they get the same apostrophe as a name would; "1-0"
        // begins with a digit and stays plain.
        QTest::newRow("every kind, 4, one cycle")
            << 4 << false << QList<R>{R::whiteWins,          R::blackWins,          R::draw,
                                      R::whiteWinsByForfeit, R::blackWinsByForfeit, R::bothForfeit}
            << QByteArray("Round,Board,White,White name,Black,Black name,Result\r\n"
                          "1,1,1,Ann,4,Dan,1-0\r\n1,2,2,Bob,3,Cy,0-1\r\n"
                          "2,1,4,Dan,3,Cy,1/2-1/2\r\n2,2,1,Ann,2,Bob,'+/-\r\n"
                          "3,1,2,Bob,4,Dan,'-/+\r\n3,2,3,Cy,1,Ann,'-/-\r\n");
        // Three competitors fill one board a round, so the second entry, the draw, belongs to
        // round 2, board 1.
        QTest::newRow("3, dated, one result: the rest and the bye empty")
            << 3 << true << QList<R>{R::none, R::draw}
            << QByteArray("Round,Date,Time,Board,White,White name,Black,Black name,Result\r\n"
                          "1,2027-03-01,19:00,1,2,Bob,3,Cy,\r\n"
                          "1,2027-03-01,19:00,,1,Ann,,bye,\r\n"
                          "2,2027-03-08,19:00,1,1,Ann,2,Bob,1/2-1/2\r\n"
                          "2,2027-03-08,19:00,,3,Cy,,bye,\r\n"
                          "3,2027-03-15,19:00,1,3,Cy,1,Ann,\r\n"
                          "3,2027-03-15,19:00,,2,Bob,,bye,\r\n");
    }
    void resultColumn()
    {
        QFETCH(int, competitors);
        QFETCH(bool, dated);
        QFETCH(QList<GameResult>, typed);
        QFETCH(QByteArray, bytes);
        const TournamentRounds rounds(PairingTable::fideBerger, competitors, 1);
        ResultTable results(rounds.rounds(), rounds.boards());
        // The typed results run board by board, then round by round, and both numbers start at 1.
        // With two boards, game 3 is round 3 / 2 + 1 = 2, board 3 % 2 + 1 = 2.
        for (qsizetype game = 0; game < typed.size(); ++game)
            results.setResult(int(game / rounds.boards()) + 1, int(game % rounds.boards()) + 1,
                              typed[game]);
        TournamentPlan plan;
        if (dated) {
            plan.firstDate = QDate(2027, 3, 1);
            plan.startTime = QTime(19, 0);
        }
        // The list has four names even for three competitors; the fourth is then unused, and the
        // free place reads "bye", not "Dan".
        QCOMPARE(written(rounds, CompetitorNames(QString(), {"Ann", "Bob", "Cy", "Dan"}), plan,
                         &results),
                 bytes);
    }

    // Without dates every name is empty; numbers beyond a list have empty names.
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
        const QByteArray bytes = written(TournamentRounds(PairingTable::asListed, 6, 1),
                                         CompetitorNames(QString(), names));
        QVERIFY(bytes.startsWith(header + firstRows));
        // The header and 6 × 5 / 2 = 15 games. The comparison above covers round 1, and this count
        // the number of rows in the rest.
        QCOMPARE(bytes.count('\n'), 1 + 15);
    }

    // Every game of a large schedule of the lists' table, in the order of its round lines; for
    // an odd count the games of the highest number leave the boards, and the one it meets is
    // the round's bye.
    void everyGameInOrder_data()
    {
        QTest::addColumn<int>("competitors");
        QTest::newRow("200") << 200;
        QTest::newRow("199") << 199;
    }
    void everyGameInOrder()
    {
        QFETCH(int, competitors);
        const QList<QByteArray> rows =
            written(TournamentRounds(PairingTable::asListed, competitors, 1), {}).split('\n');
        // The listing is made for the even count, so with 199 competitors its lines still hold the
        // games of number 200, which the loop has to take out.
        const ScheduleListings listings(EvenCount::of(competitors));
        static const QRegularExpression game(QStringLiteral("(\\d+)-(\\d+) "));
        // Row 0 is the header.
        qsizetype row = 1;
        for (int round = 0; round < listings.rounds.lineCount(); ++round) {
            int board = 0;
            QByteArray byeRow;
            auto it = game.globalMatch(listings.rounds.line(round));
            while (it.hasNext()) {
                const auto match = it.next();
                const int white = match.captured(1).toInt(), black = match.captured(2).toInt();
                // One side at most is beyond the count, so the other one has the bye. Its row is
                // held back until the round's games are through, and `continue` skips `++board`,
                // so the next game takes the number this one would have had.
                if (white > competitors || black > competitors) {
                    byeRow = QStringLiteral("%1,,%2,,,bye\r")
                                 .arg(round + 1)
                                 .arg(white > competitors ? black : white)
                                 .toLatin1();
                    continue;
                }
                QCOMPARE(rows.value(row++), QStringLiteral("%1,%2,%3,,%4,\r")
                                                .arg(round + 1)
                                                .arg(++board)
                                                .arg(white)
                                                .arg(black)
                                                .toLatin1());
            }
            if (!byeRow.isEmpty())
                QCOMPARE(rows.value(row++), byeRow);
        }
        // `row` now stands one past the last row, and the line feed at the file's end gives
        // `split` one more, empty element. For 200 competitors that is 1 + 19900 + 1 = 19902;
        // extra rows would show here.
        QCOMPARE(rows.size(), row + 1);
    }

    // Cancelled: no file and no leftovers; an old file as it was.
    void cancelLeavesNothing()
    {
        const QString path = m_folder->filePath(QStringLiteral("Berger1000.csv"));
        QVERIFY(writeFile(path, "an old file"));
        QString error;
        int reports = 0;
        // The third report answers false. The schedule has to be large enough for three reports,
        // and the count of exactly 3 below shows that none follows the refusal.
        const auto outcome = CsvExport::write(
            path, TournamentRounds(PairingTable::fideBerger, 1000, 2), {}, {},
            [&](qint64, qint64) { return ++reports < 3; }, &error);
        QCOMPARE(outcome, CsvExport::Outcome::Cancelled);
        QCOMPARE(reports, 3);
        QCOMPARE(bytesOf(path), QByteArray("an old file"));
        // A partly written file left beside the old one would add a name here.
        QCOMPARE(namesIn(m_folder->path()), QStringList{QStringLiteral("Berger1000.csv")});
    }

    // A link in the file's place is never written through; the message names the file.
    void linkIsRefused()
    {
        // The target lies in a folder of its own, so the link leads out of the folder being
        // written to.
        QTemporaryDir outside;
        const QString target = outside.filePath(QStringLiteral("elsewhere.csv"));
        QVERIFY(writeFile(target, "outside"));
        const QString path = m_folder->filePath(QStringLiteral("Berger4.csv"));
        QVERIFY(QFile::link(target, path));
        QString error;
        QCOMPARE(CsvExport::write(path, TournamentRounds(PairingTable::asListed, 4, 1), {}, {}, {},
                                  &error),
                 CsvExport::Outcome::Failed);
        QVERIFY2(error.contains(QStringLiteral("\"%1\" was not written").arg(path)),
                 qPrintable(error));
        QCOMPARE(bytesOf(target), QByteArray("outside"));
        // The link is still a link, so it was neither followed nor replaced by a new file.
        QVERIFY(isLink(path));
    }
};

// Chooses the application class by the Qt modules the test is built with, unlike
// `QTEST_GUILESS_MAIN`, which makes a `QCoreApplication`.
QTEST_MAIN(TestCsvExport)
#include "tst_csvexport.moc"
