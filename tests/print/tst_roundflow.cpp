#include "print/roundflow.h"

#include <QTest>

// Where the rounds go on the pages: every game once and in order, no column overfilled, a
// round kept in one column or on one page whenever it fits there, the rows under a round in
// the column of its last game, and every round on a page of its own when asked.
class TestRoundFlow : public QObject
{
    Q_OBJECT

private slots:
    void placement_data()
    {
        QTest::addColumn<int>("rounds");
        QTest::addColumn<int>("games");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("firstRows");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("footRows");
        QTest::addColumn<bool>("roundPerPage");
        // 9 rounds of 8 rows in 3 columns of 20 (17 on the first page): two rounds a column.
        QTest::newRow("10 competitors") << 9 << 5 << 3 << 20 << 17 << 2 << 0 << false;
        QTest::newRow("one game") << 1 << 1 << 3 << 20 << 17 << 1 << 0 << false;
        // 33 rows a round: one a column, the first page's shorter columns skipped.
        QTest::newRow("fits a column, not the first page's")
            << 5 << 30 << 2 << 40 << 30 << 3 << 0 << false;
        // 53 rows a round, longer than a column of 40 but well within a page.
        QTest::newRow("two columns a round") << 7 << 50 << 3 << 40 << 35 << 4 << 0 << false;
        // 203 games a round, more than a page holds: they run on, column after column.
        QTest::newRow("longer than a page") << 5 << 200 << 3 << 40 << 35 << 0 << 0 << false;
        QTest::newRow("one column a page") << 6 << 50 << 1 << 40 << 35 << 0 << 0 << false;
        // 8 rows a round with the bye's line: two rounds a column.
        QTest::newRow("a line under each round") << 9 << 4 << 3 << 20 << 17 << 2 << 1 << false;
        // 37 games fill a column to the last row: the last game goes on with the line under it.
        QTest::newRow("the line under a round keeps to its last column")
            << 2 << 37 << 2 << 40 << 40 << 0 << 1 << false;
        QTest::newRow("the line under a round longer than a page")
            << 3 << 200 << 3 << 40 << 35 << 0 << 1 << false;
        QTest::newRow("a round a page") << 9 << 5 << 3 << 20 << 17 << 9 << 0 << true;
        QTest::newRow("a round a page, longer than a page, with its line")
            << 3 << 200 << 3 << 40 << 35 << 0 << 1 << true;
    }
    void placement()
    {
        QFETCH(int, rounds);
        QFETCH(int, games);
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, firstRows);
        QFETCH(int, pages);
        QFETCH(int, footRows);
        QFETCH(bool, roundPerPage);
        const RoundFlow flow(rounds, games, columns, rows, firstRows, footRows, roundPerPage);
        QVERIFY(flow.fits());

        QList<RoundFlow::Piece> pieces;
        flow.walk([&](const RoundFlow::Piece &piece) {
            pieces.append(piece);
            return true;
        });
        int round = 0;
        int nextGame = 0;
        RoundFlow::Piece previous;
        for (const RoundFlow::Piece &piece : pieces) {
            if (piece.round != round) {
                QCOMPARE(nextGame, round == 0 ? 0 : games);
                QCOMPARE(piece.round, round + 1);
                if (roundPerPage) {
                    QVERIFY(round == 0 || piece.page > previous.page);
                    QCOMPARE(piece.column, 0);
                    QCOMPARE(piece.topRow, 0);
                }
                round = piece.round;
                nextGame = 0;
            }
            QCOMPARE(piece.firstGame, nextGame);
            QCOMPARE(piece.continued, nextGame > 0);
            QVERIFY(piece.games > 0);
            nextGame += piece.games;
            // Inside its column with the rows under it, below what came before it there.
            const int capacity = piece.page == 0 ? firstRows : rows;
            const int under = nextGame == games ? footRows : 0;
            QVERIFY(piece.topRow + RoundFlow::headRows + piece.games + under <= capacity);
            QVERIFY(piece.column >= 0 && piece.column < columns);
            if (&piece != &pieces.first()) {
                const bool sameColumn =
                    piece.page == previous.page && piece.column == previous.column;
                QVERIFY(piece.page > previous.page ||
                        (piece.page == previous.page && piece.column >= previous.column));
                const bool previousEndedItsRound = piece.round != previous.round;
                if (sameColumn)
                    QCOMPARE(piece.topRow, previous.topRow + RoundFlow::headRows + previous.games +
                                               (previousEndedItsRound ? footRows : 0));
            }
            previous = piece;
        }
        QCOMPARE(round, rounds);
        QCOMPARE(nextGame, games);

        // A round that fits in one column is one piece; one that fits on one page stays on it.
        const bool fitsColumn = RoundFlow::headRows + games + footRows <= std::min(rows, firstRows);
        const bool fitsPage = games + footRows <= columns * (rows - RoundFlow::headRows);
        for (int r = 1; r <= rounds; ++r) {
            QList<RoundFlow::Piece> of;
            for (const RoundFlow::Piece &piece : pieces)
                if (piece.round == r)
                    of.append(piece);
            if (fitsColumn)
                QCOMPARE(of.size(), 1);
            if (fitsPage)
                QCOMPARE(of.first().page, of.last().page);
        }
        QCOMPARE(flow.pageCount(), pieces.last().page + 1);
        if (pages > 0)
            QCOMPARE(flow.pageCount(), pages);
    }

    // A page too small for a heading, a header and one game holds no rounds at all.
    void tooSmall()
    {
        QVERIFY(!RoundFlow(9, 5, 3, 3, 3).fits());
        QVERIFY(!RoundFlow(9, 5, 0, 20, 20).fits());
        QVERIFY(RoundFlow(9, 5, 1, 4, 4).fits());
        // The line under a round needs a row of its own as well.
        QVERIFY(!RoundFlow(9, 5, 1, 4, 4, 1).fits());
        QVERIFY(RoundFlow(9, 5, 1, 5, 5, 1).fits());
    }

    // The walk stops where its visitor says so.
    void walkStops()
    {
        const RoundFlow flow(9, 5, 3, 20, 17);
        int visited = 0;
        QVERIFY(!flow.walk([&](const RoundFlow::Piece &) { return ++visited < 4; }));
        QCOMPARE(visited, 4);
    }
};

QTEST_GUILESS_MAIN(TestRoundFlow)
#include "tst_roundflow.moc"
