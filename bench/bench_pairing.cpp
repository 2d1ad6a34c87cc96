// The pairing run at the top of its domain and for 1000 competitors: "Create Pairings" up
// to the first screenful of both round-line lists, with its extra memory; and every round
// line formatted through the lists, beside a tight formatting loop as the floor in the same
// run (with a fast digit writer, and with the standard library's), and the ratios.

#include "core/codelinelist.h"
#include "core/messages.h"
#include "core/numberedcodelinelist.h"
#include "core/roundlinelist.h"
#include "iterationtimer.h"
#include "memoryprobe.h"
#include "ratioreport.h"
#include "runbenchmarks.h"
#include "schedulelistings.h"
#include "windows/clearonclicklineedit.h"
#include "windows/drawwindowaccess.h"
#include "windows/roundrobin.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QListView>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// A screenful of either list: the rows a view asks for before the user sees anything.
constexpr int screenful = 30;

// Formatting timings by "<benchmark>/<competitors>", for the ratios printed at the end.
RatioReport g_ratios;

std::string timingKey(const char *benchmark, int competitors)
{
    return std::string(benchmark) + '/' + std::to_string(competitors);
}

// The draw window as the run sees it, without a window: a list it owns, a show that does
// nothing.
class BenchDrawWindow final : public DrawWindowAccess
{
public:
    DerivedLineList &combinations() override { return m_combinations; }
    void showDrawWindow() override {}

private:
    RoundLineList m_combinations;
};

// Within the domain the run shows no message; any text that does come is kept to fail
// the benchmark with.
class BenchMessages final : public Messages
{
public:
    void inform(const QString &text) override { m_texts << text; }
    bool confirm(const QString &text) override
    {
        m_texts << text;
        return false;
    }
    const QStringList &texts() const { return m_texts; }

private:
    QStringList m_texts;
};

// The first screenful of a list, read as a view reads it; the characters read.
qsizetype readScreenful(const QAbstractItemModel &list)
{
    qsizetype characters = 0;
    const int rows = std::min(screenful, list.rowCount());
    for (int row = 0; row < rows; ++row)
        characters += list.data(list.index(row, 0)).toString().size();
    return characters;
}

// One press of "Create Pairings" on window for count, and the first screenful of both
// lists read; false when the run did not leave the lines of that count in both.
bool runOnce(RoundRobin &window, BenchDrawWindow &drawWindow, const QString &count)
{
    window.playersBox()->setText(count);
    window.goButton()->click();
    benchmark::DoNotOptimize(readScreenful(window.roundLines()));
    benchmark::DoNotOptimize(readScreenful(drawWindow.combinations()));
    const int rounds = count.toInt() - 1;
    return window.roundLines().rowCount() == rounds &&
           drawWindow.combinations().rowCount() == rounds;
}

// One press within the probe's stretch, timed as the iteration up to the list painted in
// view where there is one; the benchmark fails when the run did not fill both lists.
void timedRun(benchmark::State &state, IterationTimer &timer, MemoryProbe &probe,
              RoundRobin &window, BenchDrawWindow &drawWindow, const QString &count,
              QListView *view = nullptr)
{
    probe.start();
    timer.start();
    const bool done = runOnce(window, drawWindow, count);
    if (view)
        benchmark::DoNotOptimize(view->viewport()->grab());
    timer.stop();
    probe.stop();
    if (!done)
        state.SkipWithError("the run did not fill both lists");
}

void reportRun(benchmark::State &state, const MemoryProbe &probe, const BenchMessages &messages)
{
    if (!messages.texts().isEmpty())
        state.SkipWithError(qPrintable(messages.texts().first()));
    state.counters["peakRssGrowthMB"] = probe.peakGrowthMb();
    state.counters["heapGrowthMB"] = probe.heapGrowthMb();
}

// The first run of a pairing window: every iteration has a window of its own.
void firstRun(benchmark::State &state)
{
    const QString count = QString::number(state.range(0));
    BenchMessages messages;
    MemoryProbe probe;
    IterationTimer timer(state);
    for (auto _ : state) {
        auto drawWindow = std::make_unique<BenchDrawWindow>();
        auto window = std::make_unique<RoundRobin>(messages, *drawWindow);
        timedRun(state, timer, probe, *window, *drawWindow, count);
    }
    reportRun(state, probe, messages);
}

// The second and later runs of one window, each replacing the lines of the one before.
void laterRun(benchmark::State &state)
{
    const QString count = QString::number(state.range(0));
    BenchMessages messages;
    BenchDrawWindow drawWindow;
    RoundRobin window(messages, drawWindow);
    runOnce(window, drawWindow, count);
    MemoryProbe probe;
    IterationTimer timer(state);
    for (auto _ : state)
        timedRun(state, timer, probe, window, drawWindow, count);
    reportRun(state, probe, messages);
}

// A later run with the pairing window on the screen, up to its list painted.
void paintedRun(benchmark::State &state)
{
    const QString count = QString::number(state.range(0));
    BenchMessages messages;
    BenchDrawWindow drawWindow;
    RoundRobin window(messages, drawWindow);
    window.show();
    QCoreApplication::processEvents();
    runOnce(window, drawWindow, count);
    auto *view = window.findChild<QListView *>(QStringLiteral("List1"));
    if (!view) {
        state.SkipWithError("the pairing window has no list view");
        return;
    }
    MemoryProbe probe;
    IterationTimer timer(state);
    for (auto _ : state)
        timedRun(state, timer, probe, window, drawWindow, count, view);
    reportRun(state, probe, messages);
}

// The bytes of one iteration's round lines as the benchmark's throughput, and its timing kept
// for the ratios.
void reportFormatting(benchmark::State &state, const char *name, const IterationTimer &timer,
                      double bytes)
{
    state.SetBytesProcessed(int64_t(bytes) * int64_t(state.iterations()));
    state.counters["lineBytes"] = bytes;
    g_ratios.keep(timingKey(name, int(state.range(0))), state, timer.totalSeconds(), bytes);
}

// Every round line through the lists' own code, one reused buffer.
void listFormatting(benchmark::State &state)
{
    const ScheduleListings listings(int(state.range(0)));
    QByteArray line;
    double bytes = 0;
    IterationTimer timer(state);
    for (auto _ : state) {
        bytes = 0;
        timer.start();
        for (int row = 0; row < listings.rounds.lineCount(); ++row) {
            line.resize(0);
            listings.rounds.appendLine(row, line);
            benchmark::DoNotOptimize(line.constData());
            bytes += double(line.size());
        }
        timer.stop();
    }
    reportFormatting(state, "listFormatting", timer, bytes);
}

// Decimal text of n (below 10000) without leading zeros, two digits at a time; the end.
char *pairedDigits(char *out, unsigned n)
{
    static constexpr char pairs[] = "00010203040506070809101112131415161718192021222324"
                                    "25262728293031323334353637383940414243444546474849"
                                    "50515253545556575859606162636465666768697071727374"
                                    "75767778798081828384858687888990919293949596979899";
    if (n < 10) {
        *out = char('0' + n);
        return out + 1;
    }
    if (n < 100) {
        std::memcpy(out, pairs + 2 * n, 2);
        return out + 2;
    }
    if (n < 1000) {
        *out = char('0' + n / 100);
        std::memcpy(out + 1, pairs + 2 * (n % 100), 2);
        return out + 3;
    }
    std::memcpy(out, pairs + 2 * (n / 100), 2);
    std::memcpy(out + 2, pairs + 2 * (n % 100), 2);
    return out + 4;
}

// The same through the standard library's conversion.
char *libraryDigits(char *out, unsigned n)
{
    return std::to_chars(out, out + 4, n).ptr;
}

// The floor: round lines written straight from the closed form of the schedule into one
// reused buffer, with the decimal writer digits.
template <char *(*digits)(char *, unsigned)> class TightRoundLine
{
public:
    explicit TightRoundLine(int competitors)
        : m_competitors(competitors), m_buffer(std::size_t(13 + 10 * (competitors / 2)))
    {
    }

    // Writes the round line of round (1-based) into the buffer; its length.
    std::size_t write(int round)
    {
        char *out = m_buffer.data();
        std::memcpy(out, "Round (", 7);
        out = digits(out + 7, unsigned(round));
        *out++ = ')';
        *out++ = ' ';
        // Circle place j holds 2 + (j + shift) mod (N − 1) in this round.
        const int circle = m_competitors - 1;
        const int shift = (circle - (round - 1) % circle) % circle;
        const int lastPlace = (m_competitors - 2 + shift) % circle;
        out = round % 2 == 1 ? game(out, 1, unsigned(2 + lastPlace))
                             : game(out, unsigned(2 + lastPlace), 1);
        int white = shift;
        int black = (m_competitors - 3 + shift) % circle;
        for (int m = 0; m < m_competitors / 2 - 1; ++m) {
            out = game(out, unsigned(2 + white), unsigned(2 + black));
            if (++white == circle)
                white = 0;
            if (--black < 0)
                black = circle - 1;
        }
        return std::size_t(out - m_buffer.data());
    }
    const char *data() const { return m_buffer.data(); }

private:
    static char *game(char *out, unsigned white, unsigned black)
    {
        out = digits(out, white);
        *out++ = '-';
        out = digits(out, black);
        *out++ = ' ';
        return out;
    }

    int m_competitors;
    std::vector<char> m_buffer;
};

template <char *(*digits)(char *, unsigned)>
void tightFormatting(benchmark::State &state, const char *name)
{
    const int competitors = int(state.range(0));
    TightRoundLine<digits> line(competitors);
    {
        // The floor must write the very lines the lists hold.
        const ScheduleListings listings(competitors);
        QByteArray expected;
        for (const int row : {0, 1, 2, competitors / 2, competitors - 2}) {
            expected.resize(0);
            listings.rounds.appendLine(row, expected);
            if (QByteArrayView(line.data(), qsizetype(line.write(row + 1))) != expected) {
                state.SkipWithError("the tight loop writes other lines than the lists");
                return;
            }
        }
    }
    double bytes = 0;
    IterationTimer timer(state);
    for (auto _ : state) {
        bytes = 0;
        timer.start();
        for (int round = 1; round < competitors; ++round) {
            const std::size_t length = line.write(round);
            benchmark::DoNotOptimize(line.data());
            bytes += double(length);
        }
        timer.stop();
    }
    reportFormatting(state, name, timer, bytes);
}

void tightFormatting(benchmark::State &state)
{
    tightFormatting<pairedDigits>(state, "tightFormatting");
}

// A second floor: the tight loop with the standard library's integer-to-text.
void tightFormattingToChars(benchmark::State &state)
{
    tightFormatting<libraryDigits>(state, "tightFormattingToChars");
}

void printRatio(int competitors, const char *floorName)
{
    const auto ours = g_ratios.timing(timingKey("listFormatting", competitors));
    const auto floor = g_ratios.timing(timingKey(floorName, competitors));
    if (!ours || !floor || ours->seconds <= 0 || floor->seconds <= 0)
        return;
    const double ourRate = ours->bytes / ours->seconds / 1e9;
    const double floorRate = floor->bytes / floor->seconds / 1e9;
    std::printf("round lines of %d (%.1f MB): lists %.2f GB/s, %s %.2f GB/s, ratio %.2f\n",
                competitors, ours->bytes / 1e6, ourRate, floorName, floorRate, floorRate / ourRate);
}

} // namespace

// The first runs come first, so their memory is not hidden in pages an earlier benchmark
// left behind.
BENCHMARK(firstRun)->Arg(6550)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(laterRun)->Arg(6550)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(paintedRun)->Arg(6550)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(listFormatting)->Arg(6550)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(tightFormatting)->Arg(6550)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(tightFormattingToChars)
    ->Arg(6550)
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv, BenchApplication::widgets, [] {
        for (const int competitors : {6550, 1000}) {
            printRatio(competitors, "tightFormatting");
            printRatio(competitors, "tightFormattingToChars");
        }
    });
}
