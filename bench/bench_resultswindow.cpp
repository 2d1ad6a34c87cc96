// The Results window at the top of its domain. Opening on round 1 of 6550 competitors (3,275
// games) over two cycles to its first paint, beside its floor: a bare table view that paints
// the same cells of the same round, made by the same closed form. A result typed on a game
// with every other result of two cycles entered, to the repainted standings, at 100 and 6550
// competitors, beside its floor, the games and the standings repainted with nothing changed,
// and the full count of the standings by itself. The results are kept in memory here:
// keeping one on the disk is bench_results' figure. The figures are the shortest iteration.

#include "benchmessages.h"
#include "core/keptresults.h"
#include "core/resulttable.h"
#include "core/roundpairings.h"
#include "core/standings.h"
#include "core/tournamentplan.h"
#include "drawnresults.h"
#include "fakesavedialog.h"
#include "idleloop.h"
#include "iterationtimer.h"
#include "ratioreport.h"
#include "runbenchmarks.h"
#include "windows/programfiles.h"
#include "windows/resultsgamesview.h"
#include "windows/resultswindow.h"
#include "windows/standingsfiles.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QKeyEvent>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

RatioReport g_ratios;

// Results held in memory, as the window reads and keeps them.
class MemoryResults final : public KeptResults
{
public:
    explicit MemoryResults(ResultTable table) : m_table(std::move(table)) {}
    const ResultTable &results() const override { return m_table; }
    bool keep(int round, int board, GameResult result, QString *) override
    {
        m_table.setResult(round, board, result);
        return true;
    }

private:
    ResultTable m_table;
};

TournamentRounds roundsOf(int competitors)
{
    return TournamentRounds(PairingTable::fideBerger, competitors, 2);
}

// Every game with a result, drawn the same way each run.
ResultTable fullResults(const TournamentRounds &rounds)
{
    return drawnResults(rounds.rounds(), rounds.boards(), 100, [](int draw) {
        return draw < 36   ? GameResult::whiteWins
               : draw < 64 ? GameResult::blackWins
               : draw < 65 ? GameResult::whiteWinsByForfeit
                           : GameResult::draw;
    });
}

// What every window shares: its messages, save dialog and the files saves refuse.
struct WindowParts
{
    QTemporaryDir folder;
    BenchMessages messages;
    FakeSaveDialog saveDialog;
    TournamentPlan plan;
    StandingsFiles files{messages, saveDialog, folder.path(),
                         ProgramFiles(folder.path(), folder.path()), plan};
};

std::unique_ptr<ResultsWindow> windowOf(WindowParts &parts, int competitors, ResultTable results)
{
    auto window = std::make_unique<ResultsWindow>(
        ResultsTournament{CompetitorNames(), roundsOf(competitors)},
        std::make_unique<MemoryResults>(std::move(results)), parts.plan.points,
        parts.plan.tieBreaks, parts.messages, parts.files,
        [](GamePoints, const TieBreaks &) { return true; });
    return window;
}

// The window over every result, shown, once its first count of the standings, made beside
// it, is done.
std::unique_ptr<ResultsWindow> countedWindowOf(WindowParts &parts, int competitors)
{
    auto window = windowOf(parts, competitors, fullResults(roundsOf(competitors)));
    window->show();
    runToIdle();
    while (window->counting())
        runToIdle();
    return window;
}

void windowOpens(benchmark::State &state)
{
    const int competitors = int(state.range(0));
    WindowParts parts;
    const TournamentRounds rounds = roundsOf(competitors);
    IterationTimer timer(state);
    for (auto _ : state) {
        ResultTable results(rounds.rounds(), rounds.boards());
        timer.start();
        auto window = windowOf(parts, competitors, std::move(results));
        window->show();
        window->repaint();
        timer.stop();
        window.reset();
        runToIdle();
    }
    g_ratios.keepShortest("opened " + std::to_string(competitors), state, timer);
}

// The floor's round: the same games, as plain numbers.
class BareRoundModel final : public QAbstractTableModel
{
public:
    explicit BareRoundModel(const TournamentRounds &rounds)
    {
        rounds.forEachGame(1, [&](int, int white, int black) {
            m_games.push_back(white);
            m_games.push_back(black);
        });
    }
    int rowCount(const QModelIndex & = {}) const override { return int(m_games.size() / 2); }
    int columnCount(const QModelIndex & = {}) const override { return 6; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        const std::size_t game = std::size_t(index.row()) * 2;
        switch (index.column()) {
        case 0:
            return index.row() + 1;
        case 1:
            return m_games[game];
        case 4:
            return m_games[game + 1];
        default:
            return QString();
        }
    }

private:
    std::vector<int> m_games;
};

void bareTableOpens(benchmark::State &state)
{
    const int competitors = int(state.range(0));
    const TournamentRounds rounds = roundsOf(competitors);
    IterationTimer timer(state);
    for (auto _ : state) {
        timer.start();
        BareRoundModel model(rounds);
        QTableView view;
        view.resize(1120, 640);
        view.setModel(&model);
        view.show();
        view.repaint();
        timer.stop();
        view.hide();
        runToIdle();
    }
    g_ratios.keepShortest("bare table " + std::to_string(competitors), state, timer);
}

// A result typed on board 1 of round 1, alternately a win for white and for black, to the
// repainted standings.
void resultTyped(benchmark::State &state)
{
    const int competitors = int(state.range(0));
    WindowParts parts;
    const auto window = countedWindowOf(parts, competitors);
    auto *games = window->findChild<ResultsGamesView *>(QStringLiteral("gamesView"));
    IterationTimer timer(state);
    bool white = true;
    for (auto _ : state) {
        games->setCurrentIndex(games->model()->index(0, 3));
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier,
                        white ? QStringLiteral("1") : QStringLiteral("0"));
        white = !white;
        timer.start();
        QApplication::sendEvent(games, &press);
        runToIdle();
        timer.stop();
        if (window->counting())
            state.SkipWithError("the standings did not follow the result");
    }
    if (parts.messages.told() > 0)
        state.SkipWithError("the window said something");
    g_ratios.keepShortest("typed " + std::to_string(competitors), state, timer);
}

// The floor: what a typed result shows again, the games and the standings, repainted with
// nothing changed.
void windowRepainted(benchmark::State &state)
{
    const int competitors = int(state.range(0));
    WindowParts parts;
    const auto window = countedWindowOf(parts, competitors);
    const QList<QAbstractItemView *> shown{
        window->findChild<QAbstractItemView *>(QStringLiteral("gamesView")),
        window->findChild<QAbstractItemView *>(QStringLiteral("standingsView"))};
    IterationTimer timer(state);
    for (auto _ : state) {
        timer.start();
        for (QAbstractItemView *view : shown)
            view->viewport()->update();
        runToIdle();
        timer.stop();
    }
    g_ratios.keepShortest("repainted " + std::to_string(competitors), state, timer);
}

// The full count of the standings alone, every game walked, as the window makes it once when
// it opens.
void fullCount(benchmark::State &state)
{
    const int competitors = int(state.range(0));
    const TournamentRounds rounds = roundsOf(competitors);
    const ResultTable results = fullResults(rounds);
    const TournamentPlan plan;
    IterationTimer timer(state);
    for (auto _ : state) {
        timer.start();
        const Standings standings =
            Standings::of(RoundPairings(rounds), results, competitors, plan.points, plan.tieBreaks);
        benchmark::DoNotOptimize(standings.rows().data());
        timer.stop();
    }
    g_ratios.keepShortest("full count " + std::to_string(competitors), state, timer);
}

void printRatios()
{
    g_ratios.printTimeRatio("the window opened on a round of 6550, against a bare table",
                            "opened 6550", "bare table 6550");
    for (const char *count : {"100", "6550"}) {
        const std::string n(count);
        g_ratios.printTimeRatio("a result typed to the repainted standings of " + n +
                                    ", against its repaint alone",
                                "typed " + n, "repainted " + n);
        g_ratios.printTimeRatio("a result typed to the repainted standings of " + n +
                                    ", against a full count (the work it saves)",
                                "typed " + n, "full count " + n);
    }
}

} // namespace

BENCHMARK(windowOpens)->Arg(6550)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(bareTableOpens)->Arg(6550)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(resultTyped)
    ->Arg(100)
    ->Arg(6550)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK(windowRepainted)
    ->Arg(100)
    ->Arg(6550)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK(fullCount)
    ->Arg(100)
    ->Arg(6550)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv, BenchApplication::widgets, printRatios);
}
