// The standings of 6550 competitors with every game of two cycles entered (42.9 M results, one
// byte each), with Sonneborn-Berger, wins, direct encounter and Koya, beside its floor: the
// plain loop over the same games and results doing the same sums. Once with the tie-breaks in
// that order, where direct encounter is rarely reached, and once with direct encounter first,
// so that it ranks every group of equal points and takes a walk of its own. The standings'
// extra memory, and what the kept results cost a game. The figures are the shortest iteration.

#include "core/resulttable.h"
#include "core/schedule.h"
#include "core/standings.h"
#include "drawnresults.h"
#include "iterationtimer.h"
#include "memoryprobe.h"
#include "ratioreport.h"
#include "runbenchmarks.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <numeric>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int competitors = 6550;
RatioReport g_ratios;

// Two cycles of the schedule, the second with colours reversed.
class TwoCycles
{
public:
    explicit TwoCycles(const Schedule &schedule) : m_schedule(schedule) {}

    int rounds() const { return 2 * m_schedule.rounds(); }

    template <typename Visit> void forEachGame(int round, Visit &&visit) const
    {
        if (round <= m_schedule.rounds())
            m_schedule.forEachGame(round, visit);
        else
            m_schedule.forEachGame(round - m_schedule.rounds(),
                                   [&](int white, int black) { visit(black, white); });
    }

private:
    const Schedule &m_schedule;
};

// Every game with a result, drawn the same way each run: mostly over the board, about one in
// a hundred by forfeit and one in a thousand a forfeit of both.
const ResultTable &fullResults()
{
    static const ResultTable table = [] {
        const Schedule schedule(competitors);
        return drawnResults(2 * schedule.rounds(), schedule.gamesPerRound(), 1000, [](int draw) {
            if (draw < 360)
                return GameResult::whiteWins;
            if (draw < 640)
                return GameResult::blackWins;
            if (draw < 645)
                return GameResult::whiteWinsByForfeit;
            if (draw < 649)
                return GameResult::blackWinsByForfeit;
            if (draw < 650)
                return GameResult::bothForfeit;
            return GameResult::draw;
        });
    }();
    return table;
}

const TieBreaks &tieBreaksOf(const benchmark::State &state)
{
    static const TieBreaks listed{TieBreak::sonnebornBerger, TieBreak::wins,
                                  TieBreak::directEncounter, TieBreak::koya};
    static const TieBreaks encounterFirst{TieBreak::directEncounter, TieBreak::sonnebornBerger,
                                          TieBreak::wins, TieBreak::koya};
    return state.range(0) == 0 ? listed : encounterFirst;
}

std::string key(const char *who, const benchmark::State &state)
{
    return std::string(who) + (state.range(0) == 0 ? "/listed" : "/encounter first");
}

// The floor: the same walks with the sums in their plainest form. A competitor's points,
// wins, games played and games with a result lie in four 16-bit lanes of one word (two cycles
// of 6550 stay below 2^16 in each), so a game adds one word a side; Koya adds a game's points
// under a mask instead of a product.
class PlainSums
{
public:
    explicit PlainSums(const GamePoints &points)
        : m_counts(competitors + 2), m_points(competitors + 2), m_koyaMask(competitors + 2),
          m_sonnebornBerger(competitors + 2), m_koya(competitors + 2),
          m_encounterGroup(competitors + 2), m_encounterScore(competitors + 2),
          m_encounterOpen(competitors + 2)
    {
        for (int kind = 0; kind < gameResultKinds; ++kind) {
            const auto result = GameResult(kind);
            const std::uint64_t played = GameResults::playedOverTheBoard(result) ? 1 : 0;
            const std::uint64_t resulted = result != GameResult::none ? 1 : 0;
            m_whitePoints[kind] = points.white(result);
            m_blackPoints[kind] = points.black(result);
            m_whiteGain[kind] = std::uint64_t(m_whitePoints[kind]) |
                                std::uint64_t(GameResults::whiteWins(result)) << 16 | played << 32 |
                                resulted << 48;
            m_blackGain[kind] = std::uint64_t(m_blackPoints[kind]) |
                                std::uint64_t(GameResults::blackWins(result)) << 16 | played << 32 |
                                resulted << 48;
        }
        m_win = points.win;
    }

    void run(const Schedule &schedule, const ResultTable &results, bool encounterFirst)
    {
        std::fill(m_counts.begin(), m_counts.end(), 0);
        walk(schedule, results, [&](int white, int black, int result) {
            m_counts[std::size_t(white)] += m_whiteGain[result];
            m_counts[std::size_t(black)] += m_blackGain[result];
        });
        for (std::size_t c = 0; c < m_counts.size(); ++c) {
            m_points[c] = std::int64_t(m_counts[c] & 0xffff);
            const auto resulted = std::int64_t(m_counts[c] >> 48);
            m_koyaMask[c] = 2 * m_points[c] >= m_win * resulted ? -1 : 0;
        }
        std::fill(m_sonnebornBerger.begin(), m_sonnebornBerger.end(), 0);
        std::fill(m_koya.begin(), m_koya.end(), 0);
        walk(schedule, results, [&](int white, int black, int result) {
            const std::int64_t whiteTakes = m_whitePoints[result];
            const std::int64_t blackTakes = m_blackPoints[result];
            m_sonnebornBerger[std::size_t(white)] += whiteTakes * m_points[std::size_t(black)];
            m_sonnebornBerger[std::size_t(black)] += blackTakes * m_points[std::size_t(white)];
            m_koya[std::size_t(white)] += whiteTakes & m_koyaMask[std::size_t(black)];
            m_koya[std::size_t(black)] += blackTakes & m_koyaMask[std::size_t(white)];
        });
        // The groups tied before direct encounter (on points, or on points, Sonneborn-Berger
        // and wins), then every game within one, when there is a group.
        const auto keyOf = [&](int c) {
            const auto i = std::size_t(c);
            return encounterFirst ? std::tuple(m_points[i], std::int64_t(0), std::int64_t(0))
                                  : std::tuple(m_points[i], m_sonnebornBerger[i], wins(c));
        };
        std::vector<int> order(competitors);
        std::iota(order.begin(), order.end(), 1);
        std::sort(order.begin(), order.end(), [&](int a, int b) { return keyOf(a) > keyOf(b); });
        std::fill(m_encounterGroup.begin(), m_encounterGroup.end(), -1);
        int groups = 0;
        for (std::size_t first = 0; first < order.size();) {
            std::size_t end = first + 1;
            while (end < order.size() && keyOf(order[end]) == keyOf(order[first]))
                ++end;
            if (end - first >= 2) {
                for (std::size_t i = first; i < end; ++i)
                    m_encounterGroup[std::size_t(order[i])] = groups;
                ++groups;
            }
            first = end;
        }
        m_groups = groups;
        if (groups == 0)
            return;
        std::fill(m_encounterScore.begin(), m_encounterScore.end(), 0);
        std::fill(m_encounterOpen.begin(), m_encounterOpen.end(), 0);
        walk(schedule, results, [&](int white, int black, int result) {
            const int group = m_encounterGroup[std::size_t(white)];
            if (group < 0 || group != m_encounterGroup[std::size_t(black)])
                return;
            if (result == int(GameResult::none)) {
                ++m_encounterOpen[std::size_t(white)];
                ++m_encounterOpen[std::size_t(black)];
            } else {
                m_encounterScore[std::size_t(white)] += m_whitePoints[result];
                m_encounterScore[std::size_t(black)] += m_blackPoints[result];
            }
        });
    }

    std::int64_t points(int c) const { return m_points[std::size_t(c)]; }
    std::int64_t wins(int c) const { return std::int64_t(m_counts[std::size_t(c)] >> 16 & 0xffff); }
    std::int64_t played(int c) const
    {
        return std::int64_t(m_counts[std::size_t(c)] >> 32 & 0xffff);
    }
    std::int64_t sonnebornBerger(int c) const { return m_sonnebornBerger[std::size_t(c)]; }
    std::int64_t koya(int c) const { return m_koya[std::size_t(c)]; }
    int encounterScore(int c) const { return m_encounterScore[std::size_t(c)]; }
    bool inGroup(int c) const { return m_encounterGroup[std::size_t(c)] >= 0; }
    // The groups tied before direct encounter in the last run.
    int groups() const { return m_groups; }

private:
    template <typename Visit>
    static void walk(const Schedule &schedule, const ResultTable &results, Visit &&visit)
    {
        const auto *result = reinterpret_cast<const std::uint8_t *>(results.data());
        for (int round = 1; round <= schedule.rounds(); ++round)
            schedule.forEachGame(round,
                                 [&](int white, int black) { visit(white, black, *result++); });
        for (int round = 1; round <= schedule.rounds(); ++round)
            schedule.forEachGame(round,
                                 [&](int white, int black) { visit(black, white, *result++); });
    }

    std::uint64_t m_whiteGain[gameResultKinds];
    std::uint64_t m_blackGain[gameResultKinds];
    int m_whitePoints[gameResultKinds];
    int m_blackPoints[gameResultKinds];
    std::int64_t m_win;
    std::vector<std::uint64_t> m_counts;
    std::vector<std::int64_t> m_points;
    std::vector<std::int64_t> m_koyaMask;
    std::vector<std::int64_t> m_sonnebornBerger;
    std::vector<std::int64_t> m_koya;
    std::vector<int> m_encounterGroup;
    std::vector<int> m_encounterScore;
    std::vector<int> m_encounterOpen;
    int m_groups = 0;
};

void standings(benchmark::State &state)
{
    const Schedule schedule(competitors);
    const TwoCycles pairings(schedule);
    const ResultTable &results = fullResults();
    const TieBreaks &tieBreaks = tieBreaksOf(state);
    MemoryProbe probe;
    IterationTimer timer(state);
    for (auto _ : state) {
        probe.start();
        timer.start();
        const Standings made =
            Standings::of(pairings, results, competitors, GamePoints::classic(), tieBreaks);
        benchmark::DoNotOptimize(made.rows().data());
        timer.stop();
        probe.stop();
        if (int(made.rows().size()) != competitors)
            state.SkipWithError("the standings lack competitors");
    }
    state.counters["peakRssGrowthMB"] = probe.peakGrowthMb();
    state.counters["heapGrowthMB"] = probe.heapGrowthMb();
    g_ratios.keepShortest(key("standings", state), state, timer);
}

// The floor must make the very sums of the standings.
bool sameSums(const PlainSums &sums, const Standings &made)
{
    for (const StandingsRow &row : made.rows()) {
        const int c = row.competitor;
        if (sums.points(c) != row.points || sums.wins(c) != row.wins ||
            sums.played(c) != row.gamesPlayed || sums.sonnebornBerger(c) != row.sonnebornBerger ||
            sums.koya(c) != row.koya)
            return false;
        if (row.directEncounter.has_value() != sums.inGroup(c) ||
            (row.directEncounter && *row.directEncounter != sums.encounterScore(c)))
            return false;
    }
    return true;
}

void plainLoop(benchmark::State &state)
{
    const Schedule schedule(competitors);
    const ResultTable &results = fullResults();
    const bool encounterFirst = state.range(0) != 0;
    PlainSums sums(GamePoints::classic());
    sums.run(schedule, results, encounterFirst);
    if (!sameSums(sums, Standings::of(TwoCycles(schedule), results, competitors,
                                      GamePoints::classic(), tieBreaksOf(state)))) {
        state.SkipWithError("the plain loop makes other sums than the standings");
        return;
    }
    IterationTimer timer(state);
    for (auto _ : state) {
        timer.start();
        sums.run(schedule, results, encounterFirst);
        benchmark::DoNotOptimize(sums.sonnebornBerger(1));
        timer.stop();
    }
    state.counters["tiedGroups"] = sums.groups();
    g_ratios.keepShortest(key("plain loop", state), state, timer);
}

void printRatios()
{
    const ResultTable &results = fullResults();
    std::printf("kept results: %lld games in %lld bytes, %.2f bytes a game\n",
                static_cast<long long>(results.games()),
                static_cast<long long>(results.games() * qsizetype(sizeof(GameResult))),
                double(sizeof(GameResult)));
    for (const char *order : {"/listed", "/encounter first"})
        g_ratios.printTimeRatio(std::string("standings of 6550, two cycles, tie-breaks ") +
                                    (order + 1) + ", against the plain loop",
                                std::string("standings") + order,
                                std::string("plain loop") + order);
}

} // namespace

BENCHMARK(standings)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(plainLoop)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv, BenchApplication::core, printRatios);
}
