#include "core/evencount.h"
#include "core/schedule.h"
#include "core/tournamentrounds.h"

#include <QList>
#include <QStringList>
#include <QTest>

#include <vector>

Q_DECLARE_METATYPE(PairingTable)

namespace {

// Round k's games as "white-black" joined by blanks; a board out of turn shows as "board?".
QString roundText(const TournamentRounds &rounds, int round)
{
    QStringList games;
    rounds.forEachGame(round, [&](int board, int white, int black) {
        if (board != games.size() + 1)
            games << QStringLiteral("board%1?").arg(board);
        games << QStringLiteral("%1-%2").arg(white).arg(black);
    });
    return games.join(u' ');
}

// One competitor's colours so far: the last one and how many in a row.
struct ColourRun
{
    int colour = 0; // 1 white, -1 black, 0 none yet
    int length = 0;
};

// What every tournament of FIDE's tables must be, checked round by round without keeping
// the rounds: the first breach found, or an empty text.
//  - every round puts everyone but the one who sits out on exactly one board, boards from 1;
//  - every pair meets once a cycle, in the second cycle with the colours of the first reversed;
//  - no one has more than two games of one colour in a row, in a cycle or at the turn;
//  - an even number's highest number is on board 1 and changes colour every round, but at
//    the two rounds that change places at the end of the first cycle and at the turn; at the
//    turn only it and N/2 repeat a colour;
//  - with a bye and one cycle, everyone changes colour at every game.
class BergerRules
{
public:
    explicit BergerRules(const TournamentRounds &rounds)
        : m_rounds(rounds), m_count(rounds.competitors()), m_highest(EvenCount::of(m_count)),
          m_perCycle(m_highest - 1),
          m_met(static_cast<size_t>(m_count) * static_cast<size_t>(m_count + 1) / 2, 0),
          m_runs(static_cast<size_t>(m_count) + 1), m_boardOf(static_cast<size_t>(m_count) + 1)
    {
    }

    QString problem()
    {
        for (int round = 1; round <= m_rounds.rounds() && m_problem.isEmpty(); ++round)
            checkRound(round);
        if (!m_problem.isEmpty())
            return m_problem;
        // Each cycle holds N(N − 1)/2 games and no pair twice, so every pair has met.
        for (int low = 1; low <= m_count; ++low)
            for (int high = low + 1; high <= m_count; ++high) {
                const quint8 met = m_met[pairIndex(low, high)];
                if (met == 0 || (m_rounds.cycles() == 2 && met != 3))
                    return QStringLiteral("%1 and %2 missed a meeting").arg(low).arg(high);
            }
        return {};
    }

private:
    size_t pairIndex(int low, int high) const
    {
        return static_cast<size_t>(high) * static_cast<size_t>(high - 1) / 2 +
               static_cast<size_t>(low);
    }

    void fail(int round, const QString &what)
    {
        if (m_problem.isEmpty())
            m_problem = QStringLiteral("round %1 of %2 in %3 cycle(s): %4")
                            .arg(round)
                            .arg(m_count)
                            .arg(m_rounds.cycles())
                            .arg(what);
    }

    void checkRound(int round)
    {
        const bool secondCycle = round > m_perCycle;
        int boards = 0;
        m_rounds.forEachGame(round, [&](int board, int white, int black) {
            ++boards;
            if (board != boards)
                return fail(round, QStringLiteral("board %1 after %2").arg(board).arg(boards - 1));
            if (white < 1 || white > m_count || black < 1 || black > m_count || white == black)
                return fail(round, QStringLiteral("game %1-%2").arg(white).arg(black));
            for (const int competitor : {white, black}) {
                if (m_boardOf[competitor] == round)
                    return fail(round, QStringLiteral("%1 plays twice").arg(competitor));
                m_boardOf[competitor] = round;
            }
            if (board == 1 && m_count == m_highest && white != m_highest && black != m_highest)
                fail(round, QStringLiteral("board 1 without %1").arg(m_highest));
            meet(round, white, black, secondCycle);
            play(round, white, 1);
            play(round, black, -1);
        });
        if (boards != m_rounds.boards())
            fail(round, QStringLiteral("%1 boards").arg(boards));
        const int bye = m_rounds.bye(round);
        if (m_count == m_highest && bye != 0)
            fail(round, QStringLiteral("bye %1 with an even number").arg(bye));
        if (m_count != m_highest && (bye < 1 || bye > m_count || m_boardOf[bye] == round))
            fail(round, QStringLiteral("bye %1 is not the one who sits out").arg(bye));
    }

    void meet(int round, int white, int black, bool secondCycle)
    {
        const int low = qMin(white, black);
        const quint8 lowColour = low == white ? 1 : 2;
        quint8 &met = m_met[pairIndex(low, qMax(white, black))];
        if (!secondCycle && met == 0)
            met = lowColour;
        else if (secondCycle && met == 3 - lowColour)
            met = 3;
        else
            fail(round, QStringLiteral("%1-%2 again or with the colours of the first meeting")
                            .arg(white)
                            .arg(black));
    }

    void play(int round, int competitor, int colour)
    {
        ColourRun &run = m_runs[competitor];
        const bool repeated = run.colour == colour;
        run.length = repeated ? run.length + 1 : 1;
        run.colour = colour;
        if (run.length > 2)
            fail(round, QStringLiteral("%1 has one colour three times").arg(competitor));
        if (!repeated || round == 1)
            return;
        const bool atTurn = round == m_perCycle + 1;
        if (m_count != m_highest && m_rounds.cycles() == 1)
            fail(round, QStringLiteral("%1 repeats a colour despite the bye").arg(competitor));
        if (competitor == m_highest) {
            const bool swapped = m_rounds.cycles() == 2 && round == m_perCycle - 1;
            if (!swapped && !atTurn)
                fail(round, QStringLiteral("%1 repeats a colour").arg(competitor));
        }
        if (atTurn && m_count == m_highest && competitor != m_highest &&
            competitor != m_highest / 2)
            fail(round, QStringLiteral("%1 repeats a colour at the turn").arg(competitor));
    }

    const TournamentRounds &m_rounds;
    const int m_count;
    const int m_highest;
    const int m_perCycle;
    // For each pair: 0 not met, 1 or 2 met in the first cycle with the lower number white or
    // black, 3 met again in the second.
    std::vector<quint8> m_met;
    std::vector<ColourRun> m_runs;
    // The last round each competitor was on a board.
    std::vector<int> m_boardOf;
    QString m_problem;
};

} // namespace

// The rounds of a tournament for both pairing tables: FIDE's tables as the Handbook prints
// them and as their closed rule makes them for any number, the lists' own schedule exactly,
// two cycles and the bye.
class TestTournamentRounds : public QObject
{
    Q_OBJECT

private slots:
    // Whole tournaments written out round by round, with who sits out (0 for no one).
    void writtenOut_data()
    {
        QTest::addColumn<PairingTable>("table");
        QTest::addColumn<int>("competitors");
        QTest::addColumn<int>("cycles");
        QTest::addColumn<QStringList>("rounds");
        QTest::addColumn<QList<int>>("byes");
        const auto fide = PairingTable::fideBerger;
        const auto listed = PairingTable::asListed;
        const auto none = [](int rounds) { return QList<int>(rounds, 0); };

        // FIDE Handbook C.05, Annex 1: the Berger tables.
        QTest::newRow("Handbook 4")
            << fide << 4 << 1 << QStringList{"1-4 2-3", "4-3 1-2", "2-4 3-1"} << none(3);
        QTest::newRow("Handbook 6") << fide << 6 << 1
                                    << QStringList{"1-6 2-5 3-4", "6-4 5-3 1-2", "2-6 3-1 4-5",
                                                   "6-5 1-4 2-3", "3-6 4-2 5-1"}
                                    << none(5);
        QTest::newRow("Handbook 8")
            << fide << 8 << 1
            << QStringList{"1-8 2-7 3-6 4-5", "8-5 6-4 7-3 1-2", "2-8 3-1 4-7 5-6",
                           "8-6 7-5 1-4 2-3", "3-8 4-2 5-1 6-7", "8-7 1-6 2-5 3-4",
                           "4-8 5-3 6-2 7-1"}
            << none(7);
        QTest::newRow("Handbook 10")
            << fide << 10 << 1
            << QStringList{"1-10 2-9 3-8 4-7 5-6", "10-6 7-5 8-4 9-3 1-2", "2-10 3-1 4-9 5-8 6-7",
                           "10-7 8-6 9-5 1-4 2-3", "3-10 4-2 5-1 6-9 7-8", "10-8 9-7 1-6 2-5 3-4",
                           "4-10 5-3 6-2 7-1 8-9", "10-9 1-8 2-7 3-6 4-5", "5-10 6-4 7-3 8-2 9-1"}
            << none(9);
        QTest::newRow("Handbook 12")
            << fide << 12 << 1
            << QStringList{"1-12 2-11 3-10 4-9 5-8 6-7", "12-7 8-6 9-5 10-4 11-3 1-2",
                           "2-12 3-1 4-11 5-10 6-9 7-8", "12-8 9-7 10-6 11-5 1-4 2-3",
                           "3-12 4-2 5-1 6-11 7-10 8-9", "12-9 10-8 11-7 1-6 2-5 3-4",
                           "4-12 5-3 6-2 7-1 8-11 9-10", "12-10 11-9 1-8 2-7 3-6 4-5",
                           "5-12 6-4 7-3 8-2 9-1 10-11", "12-11 1-10 2-9 3-8 4-7 5-6",
                           "6-12 7-5 8-4 9-3 10-2 11-1"}
            << none(11);
        QTest::newRow("Handbook 14")
            << fide << 14 << 1
            << QStringList{"1-14 2-13 3-12 4-11 5-10 6-9 7-8", "14-8 9-7 10-6 11-5 12-4 13-3 1-2",
                           "2-14 3-1 4-13 5-12 6-11 7-10 8-9", "14-9 10-8 11-7 12-6 13-5 1-4 2-3",
                           "3-14 4-2 5-1 6-13 7-12 8-11 9-10", "14-10 11-9 12-8 13-7 1-6 2-5 3-4",
                           "4-14 5-3 6-2 7-1 8-13 9-12 10-11", "14-11 12-10 13-9 1-8 2-7 3-6 4-5",
                           "5-14 6-4 7-3 8-2 9-1 10-13 11-12", "14-12 13-11 1-10 2-9 3-8 4-7 5-6",
                           "6-14 7-5 8-4 9-3 10-2 11-1 12-13", "14-13 1-12 2-11 3-10 4-9 5-8 6-7",
                           "7-14 8-6 9-5 10-4 11-3 12-2 13-1"}
            << none(13);
        QTest::newRow("Handbook 16")
            << fide << 16 << 1 << QStringList{"1-16 2-15 3-14 4-13 5-12 6-11 7-10 8-9",
                                              "16-9 10-8 11-7 12-6 13-5 14-4 15-3 1-2",
                                              "2-16 3-1 4-15 5-14 6-13 7-12 8-11 9-10",
                                              "16-10 11-9 12-8 13-7 14-6 15-5 1-4 2-3",
                                              "3-16 4-2 5-1 6-15 7-14 8-13 9-12 10-11",
                                              "16-11 12-10 13-9 14-8 15-7 1-6 2-5 3-4",
                                              "4-16 5-3 6-2 7-1 8-15 9-14 10-13 11-12",
                                              "16-12 13-11 14-10 15-9 1-8 2-7 3-6 4-5",
                                              "5-16 6-4 7-3 8-2 9-1 10-15 11-14 12-13",
                                              "16-13 14-12 15-11 1-10 2-9 3-8 4-7 5-6",
                                              "6-16 7-5 8-4 9-3 10-2 11-1 12-15 13-14",
                                              "16-14 15-13 1-12 2-11 3-10 4-9 5-8 6-7",
                                              "7-16 8-6 9-5 10-4 11-3 12-2 13-1 14-15",
                                              "16-15 1-14 2-13 3-12 4-11 5-10 6-9 7-8",
                                              "8-16 9-7 10-6 11-5 12-4 13-3 14-2 15-1"}
            << none(15);

        // Two cycles: the first with its last two rounds the other way round, the second in
        // the table's order with the colours reversed, numbered on.
        QTest::newRow("FIDE 4, two cycles")
            << fide << 4 << 2
            << QStringList{"1-4 2-3", "2-4 3-1", "4-3 1-2", "4-1 3-2", "3-4 2-1", "4-2 1-3"}
            << none(6);
        QTest::newRow("FIDE 6, two cycles")
            << fide << 6 << 2
            << QStringList{"1-6 2-5 3-4", "6-4 5-3 1-2", "2-6 3-1 4-5", "3-6 4-2 5-1",
                           "6-5 1-4 2-3", "6-1 5-2 4-3", "4-6 3-5 2-1", "6-2 1-3 5-4",
                           "5-6 4-1 3-2", "6-3 2-4 1-5"}
            << none(10);
        // The lists' schedule keeps its order in both cycles.
        QTest::newRow("as listed 4, two cycles")
            << listed << 4 << 2
            << QStringList{"1-4 2-3", "3-1 4-2", "1-2 3-4", "4-1 3-2", "1-3 2-4", "2-1 4-3"}
            << none(6);

        // An odd number: the highest number of the next even one is the bye, and the boards
        // are numbered without its game.
        QTest::newRow("FIDE 5") << fide << 5 << 1
                                << QStringList{"2-5 3-4", "5-3 1-2", "3-1 4-5", "1-4 2-3",
                                               "4-2 5-1"}
                                << QList<int>{1, 4, 2, 5, 3};
        QTest::newRow("as listed 5")
            << listed << 5 << 1
            << QStringList{"2-5 3-4", "5-1 2-3", "1-4 5-3", "3-1 4-2", "1-2 4-5"}
            << QList<int>{1, 4, 2, 5, 3};
        QTest::newRow("FIDE 3, two cycles")
            << fide << 3 << 2 << QStringList{"2-3", "3-1", "1-2", "3-2", "2-1", "1-3"}
            << QList<int>{1, 2, 3, 1, 3, 2};
        QTest::newRow("as listed 3, two cycles")
            << listed << 3 << 2 << QStringList{"2-3", "3-1", "1-2", "3-2", "1-3", "2-1"}
            << QList<int>{1, 2, 3, 1, 2, 3};
        QTest::newRow("FIDE 1") << fide << 1 << 1 << QStringList{""} << QList<int>{1};
        QTest::newRow("as listed 1, two cycles")
            << listed << 1 << 2 << QStringList{"", ""} << QList<int>{1, 1};
        QTest::newRow("FIDE 2, two cycles")
            << fide << 2 << 2 << QStringList{"1-2", "2-1"} << none(2);
    }
    void writtenOut()
    {
        QFETCH(PairingTable, table);
        QFETCH(int, competitors);
        QFETCH(int, cycles);
        QFETCH(QStringList, rounds);
        QFETCH(QList<int>, byes);
        const TournamentRounds tournament(table, competitors, cycles);
        QCOMPARE(tournament.rounds(), rounds.size());
        QCOMPARE(tournament.boards(), competitors / 2);
        QStringList made;
        QList<int> madeByes;
        for (int round = 1; round <= tournament.rounds(); ++round) {
            made << roundText(tournament, round);
            madeByes << tournament.bye(round);
        }
        QCOMPARE(made, rounds);
        QCOMPARE(madeByes, byes);
    }

    // FIDE's tables by their closed rule for every even number up to some hundreds, the
    // odd number below each, and a few large ones up to the largest count.
    void bergerRules_data()
    {
        QTest::addColumn<int>("competitors");
        QTest::addColumn<int>("cycles");
        QList<int> counts;
        for (int n = 1; n <= 400; ++n)
            counts << n;
        counts << 999 << 1000 << 6549 << 6550;
        for (const int n : counts)
            for (const int cycles : {1, 2})
                QTest::addRow("%d, %d cycle(s)", n, cycles) << n << cycles;
    }
    void bergerRules()
    {
        QFETCH(int, competitors);
        QFETCH(int, cycles);
        const TournamentRounds tournament(PairingTable::fideBerger, competitors, cycles);
        QCOMPARE(tournament.rounds(), (EvenCount::of(competitors) - 1) * cycles);
        BergerRules rules(tournament);
        const QString problem = rules.problem();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // The lists' own schedule game for game: its rounds in both cycles, the second with the
    // colours reversed; with an odd number the highest number's game is left out and the one
    // it would meet sits out.
    void asListed_data()
    {
        QTest::addColumn<int>("competitors");
        QTest::addColumn<int>("cycles");
        for (const int n : {1, 2, 3, 4, 5, 6, 9, 10, 12, 99, 100, 997, 998, 6549, 6550})
            for (const int cycles : {1, 2})
                QTest::addRow("%d, %d cycle(s)", n, cycles) << n << cycles;
    }
    void asListed()
    {
        QFETCH(int, competitors);
        QFETCH(int, cycles);
        const TournamentRounds tournament(PairingTable::asListed, competitors, cycles);
        const Schedule schedule(EvenCount::of(competitors));
        const int highest = schedule.competitors();
        QCOMPARE(tournament.rounds(), schedule.rounds() * cycles);
        for (int round = 1; round <= tournament.rounds(); ++round) {
            const int scheduleRound = (round - 1) % schedule.rounds() + 1;
            const bool reversed = round > schedule.rounds();
            QList<Game> expected;
            int sitsOut = 0;
            for (int g = 0; g < schedule.gamesPerRound(); ++g) {
                const Game game = schedule.game(scheduleRound, g);
                if (competitors != highest && (game.white == highest || game.black == highest))
                    sitsOut = game.white == highest ? game.black : game.white;
                else
                    expected << (reversed ? Game{game.black, game.white} : game);
            }
            QList<Game> made;
            tournament.forEachGame(round, [&](int board, int white, int black) {
                QCOMPARE_EQ(board, made.size() + 1);
                made << Game{static_cast<qint16>(white), static_cast<qint16>(black)};
            });
            QVERIFY2(made == expected, qPrintable(QStringLiteral("round %1").arg(round)));
            QCOMPARE(tournament.bye(round), sitsOut);
        }
    }

    // A competitor's seat in a round, worked out alone, is the board and game the round's walk
    // gives, and the bye's round is the one sat out: both tables, both cycles, odd and even.
    void seats_data()
    {
        QTest::addColumn<PairingTable>("table");
        QTest::addColumn<int>("competitors");
        QTest::addColumn<int>("cycles");
        QList<int> counts;
        for (int n = 2; n <= 41; ++n)
            counts << n;
        counts << 99 << 100 << 997 << 998;
        for (const PairingTable table : {PairingTable::fideBerger, PairingTable::asListed})
            for (const int n : counts)
                for (const int cycles : {1, 2})
                    QTest::addRow("%s, %d, %d cycle(s)",
                                  table == PairingTable::fideBerger ? "FIDE" : "lists", n, cycles)
                        << table << n << cycles;
    }
    void seats()
    {
        QFETCH(PairingTable, table);
        QFETCH(int, competitors);
        QFETCH(int, cycles);
        const TournamentRounds tournament(table, competitors, cycles);
        for (int round = 1; round <= tournament.rounds(); ++round) {
            std::vector<TournamentRounds::Seat> seats(std::size_t(competitors) + 1);
            tournament.forEachGame(round, [&](int board, int white, int black) {
                seats[std::size_t(white)] = {board, white, black};
                seats[std::size_t(black)] = {board, white, black};
            });
            for (int c = 1; c <= competitors; ++c) {
                const TournamentRounds::Seat seat = tournament.seatOf(round, c);
                const TournamentRounds::Seat &walked = seats[std::size_t(c)];
                const QString where = QStringLiteral("round %1, competitor %2").arg(round).arg(c);
                QVERIFY2(seat.board == walked.board, qPrintable(where));
                if (walked.board > 0) {
                    QVERIFY2(seat.white == walked.white && seat.black == walked.black,
                             qPrintable(where));
                } else {
                    QVERIFY2(tournament.bye(round) == c, qPrintable(where));
                }
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestTournamentRounds)
#include "tst_tournamentrounds.moc"
