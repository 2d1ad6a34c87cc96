#include "core/livestandings.h"
#include "core/roundpairings.h"
#include "core/standings.h"
#include "core/tournamentrounds.h"

#include <QRandomGenerator>
#include <QTest>

Q_DECLARE_METATYPE(PairingTable)
Q_DECLARE_METATYPE(TieBreaks)

// Standings kept up to date a result at a time agree with the full count after every change:
// both tables, one and two cycles, odd and even counts, every order of tie-breaks that puts
// direct encounter first, later or nowhere, the event just begun (large tied groups, open
// games) and nearly over, forfeits and results taken back.
class TestLiveStandings : public QObject
{
    Q_OBJECT

private:
    static QString differences(const std::vector<StandingsRow> &live,
                               const std::vector<StandingsRow> &full)
    {
        if (live.size() != full.size())
            return QStringLiteral("%1 rows against %2").arg(live.size()).arg(full.size());
        for (std::size_t i = 0; i < live.size(); ++i) {
            const StandingsRow &a = live[i];
            const StandingsRow &b = full[i];
            if (a.competitor != b.competitor || a.firstPlace != b.firstPlace ||
                a.lastPlace != b.lastPlace || a.points != b.points ||
                a.gamesPlayed != b.gamesPlayed || a.wins != b.wins ||
                a.sonnebornBerger != b.sonnebornBerger || a.directEncounter != b.directEncounter ||
                a.koya != b.koya)
                return QStringLiteral("row %1: competitor %2 against %3")
                    .arg(i)
                    .arg(a.competitor)
                    .arg(b.competitor);
        }
        return QString();
    }

private slots:
    void agreesWithTheFullCount_data()
    {
        QTest::addColumn<PairingTable>("table");
        QTest::addColumn<int>("competitors");
        QTest::addColumn<int>("cycles");
        QTest::addColumn<TieBreaks>("tieBreaks");
        QTest::addColumn<int>("filled");
        const QList<std::pair<const char *, TieBreaks>> orders{
            {"DE first",
             {TieBreak::directEncounter, TieBreak::sonnebornBerger, TieBreak::wins,
              TieBreak::koya}},
            {"SB, wins, DE, Koya",
             {TieBreak::sonnebornBerger, TieBreak::wins, TieBreak::directEncounter,
              TieBreak::koya}},
            {"Koya, wins", {TieBreak::koya, TieBreak::wins}},
            {"none", {}},
        };
        for (const PairingTable table : {PairingTable::fideBerger, PairingTable::asListed})
            for (const int n : {2, 3, 5, 8, 11, 16})
                for (const int cycles : {1, 2})
                    for (const auto &[name, order] : orders)
                        for (const int filled : {0, 90})
                            QTest::addRow("%s, %d, %d cycle(s), %s, %d%% filled",
                                          table == PairingTable::fideBerger ? "FIDE" : "lists", n,
                                          cycles, name, filled)
                                << table << n << cycles << order << filled;
    }
    void agreesWithTheFullCount()
    {
        QFETCH(PairingTable, table);
        QFETCH(int, competitors);
        QFETCH(int, cycles);
        QFETCH(TieBreaks, tieBreaks);
        QFETCH(int, filled);
        const TournamentRounds rounds(table, competitors, cycles);
        ResultTable results(rounds.rounds(), rounds.boards());
        QRandomGenerator random(quint32(competitors * 131 + cycles * 7 + filled));
        const auto drawn = [&] {
            const int kind = int(random.bounded(100));
            return kind < 30   ? GameResult::whiteWins
                   : kind < 55 ? GameResult::blackWins
                   : kind < 85 ? GameResult::draw
                   : kind < 90 ? GameResult::whiteWinsByForfeit
                   : kind < 95 ? GameResult::blackWinsByForfeit
                   : kind < 97 ? GameResult::bothForfeit
                               : GameResult::none;
        };
        for (int round = 1; round <= results.rounds(); ++round)
            for (int board = 1; board <= results.boardsPerRound(); ++board)
                if (int(random.bounded(100)) < filled)
                    results.setResult(round, board, drawn());
        const GamePoints points = competitors % 2 ? GamePoints::league() : GamePoints::classic();
        LiveStandings live(rounds, results, points, tieBreaks);
        QCOMPARE(differences(live.rows(), Standings::of(RoundPairings(rounds), results, competitors,
                                                        points, tieBreaks)
                                              .rows()),
                 QString());
        for (int change = 0; change < 150; ++change) {
            const int round = int(random.bounded(results.rounds())) + 1;
            const int board = int(random.bounded(results.boardsPerRound())) + 1;
            results.setResult(round, board, drawn());
            live.change(round, board, results.result(round, board));
            const Standings full =
                Standings::of(RoundPairings(rounds), results, competitors, points, tieBreaks);
            const QString difference = differences(live.rows(), full.rows());
            QVERIFY2(difference.isEmpty(),
                     qPrintable(QStringLiteral("change %1: %2").arg(change).arg(difference)));
        }
    }
};

QTEST_MAIN(TestLiveStandings)
#include "tst_livestandings.moc"
