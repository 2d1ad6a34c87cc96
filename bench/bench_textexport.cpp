// The text file of 6550 competitors (207 MB) through the export, as a new file and replacing
// the file of the run before, each beside its floor doing the same: the plain loop that
// makes the same lines, writes them into a new file beside the target by plain system calls
// while the next are made, puts them on the disk along the way and once at the end, and
// renames it over the target. The export's peak memory.

#include "core/codelinelist.h"
#include "core/numberedcodelinelist.h"
#include "core/roundlinelist.h"
#include "formats/textexport.h"
#include "iterationtimer.h"
#include "memoryprobe.h"
#include "plaintextfile.h"
#include "ratioreport.h"
#include "runbenchmarks.h"
#include "schedulelistings.h"
#include "scratchfolder.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

namespace {

using PlainTextFile::Target;

constexpr int competitors = 6550;
RatioReport g_ratios;

// Both write the one file of the program's name, so both find the same old file.
QString target()
{
    return scratchFolder().filePath(TextExport::fileName(competitors));
}

std::string key(const char *who, Target to)
{
    return std::string(who) + '/' + PlainTextFile::targetName(to);
}

Target targetOf(const benchmark::State &state)
{
    return state.range(0) == 0 ? Target::newFile : Target::replacing;
}

void exportFile(benchmark::State &state)
{
    const Target to = targetOf(state);
    const ScheduleListings listings(competitors);
    MemoryProbe probe;
    IterationTimer timer(state);
    for (auto _ : state) {
        PlainTextFile::prepare(target(), to, competitors);
        probe.start();
        QString error;
        timer.start();
        const bool written = TextExport::write(target(), listings.rounds, {}, &error);
        timer.stop();
        probe.stop();
        if (!written) {
            state.SkipWithError(qPrintable(error));
            break;
        }
    }
    state.counters["bytes"] = double(QFile(target()).size());
    state.counters["peakGrowthMB"] = probe.peakGrowthMb();
    g_ratios.keepShortest(key("export", to), state, timer);
}

void plainFile(benchmark::State &state)
{
    const Target to = targetOf(state);
    {
        // The floor must write the very bytes of the program's text file.
        const ScheduleListings listings(competitors);
        const QString exported = scratchFolder().filePath(QStringLiteral("exported.txt"));
        QString error;
        const bool same = TextExport::write(exported, listings.rounds, {}, &error) &&
                          PlainTextFile::write(target(), competitors) &&
                          PlainTextFile::sameBytes(exported, target());
        QFile::remove(exported);
        if (!same) {
            state.SkipWithError("the plain loop writes other bytes than the text file");
            return;
        }
    }
    IterationTimer timer(state);
    for (auto _ : state) {
        PlainTextFile::prepare(target(), to, competitors);
        timer.start();
        const bool written = PlainTextFile::write(target(), competitors);
        timer.stop();
        if (!written) {
            state.SkipWithError("the plain write failed");
            break;
        }
    }
    g_ratios.keepShortest(key("plain", to), state, timer);
}

} // namespace

// The exports first, so their peak memory is not the floor's check of its bytes. Each case
// of the export and its floor run next to each other, so both see the same machine.
BENCHMARK(exportFile)
    ->ArgName("replacing")
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(plainFile)
    ->ArgName("replacing")
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(exportFile)
    ->ArgName("replacing")
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(plainFile)
    ->ArgName("replacing")
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv, BenchApplication::core, [] {
        for (const Target to : {Target::newFile, Target::replacing})
            g_ratios.printTimeRatio(std::string("text file of 6550, ") +
                                        PlainTextFile::targetName(to) + ", against the plain loop",
                                    key("export", to), key("plain", to));
    });
}
