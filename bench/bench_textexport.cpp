// The text file of 6550 competitors (207 MB) through the export, beside a plain buffered
// write of the same bytes made beforehand, in one run; and the export's peak memory.

#include "core/codelinelist.h"
#include "core/numberedcodelinelist.h"
#include "core/roundlinelist.h"
#include "formats/textexport.h"
#include "iterationtimer.h"
#include "memoryprobe.h"
#include "ratioreport.h"
#include "runbenchmarks.h"
#include "schedulelistings.h"
#include "scratchfolder.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <unistd.h>

namespace {

constexpr int competitors = 6550;
RatioReport g_ratios;

QString target()
{
    return scratchFolder().filePath(QStringLiteral("Berger6550.txt"));
}

void exportFile(benchmark::State &state)
{
    const ScheduleListings listings(competitors);
    MemoryProbe probe;
    IterationTimer timer(state);
    for (auto _ : state) {
        QFile::remove(target());
        probe.start();
        QString error;
        timer.start();
        const bool written = TextExport::write(target(), listings.rounds, {}, &error);
        timer.stop();
        probe.stop();
        if (!written)
            state.SkipWithError(qPrintable(error));
    }
    state.counters["bytes"] = double(QFile(target()).size());
    state.counters["peakGrowthMB"] = probe.peakGrowthMb();
    g_ratios.keep("export", state, timer.totalSeconds());
}

// Only making the lines, as the export asks for them, into a reused buffer: the part of the
// export that is the round-line formatting rather than the file.
void formatOnly(benchmark::State &state)
{
    const ScheduleListings listings(competitors);
    QByteArray buffer;
    IterationTimer timer(state);
    for (auto _ : state) {
        timer.start();
        for (int row = 0; row < listings.rounds.lineCount(); ++row) {
            buffer.resize(0);
            listings.rounds.appendLine(row, buffer);
            benchmark::DoNotOptimize(buffer.constData());
        }
        timer.stop();
    }
    g_ratios.keep("format", state, timer.totalSeconds());
}

// The same bytes, made beforehand, written with fwrite; with range(0) set the file is also
// put on the disk before it closes, as the export's save does.
void plainWrite(benchmark::State &state)
{
    const bool durable = state.range(0) != 0;
    QByteArray bytes;
    {
        const ScheduleListings listings(competitors);
        for (int row = 0; row < listings.rounds.lineCount(); ++row) {
            listings.rounds.appendLine(row, bytes);
            bytes.append("\r\n");
        }
        bytes.append("\r\n\r\n\r\n");
    }
    IterationTimer timer(state);
    for (auto _ : state) {
        QFile::remove(target());
        timer.start();
        std::FILE *file = std::fopen(QFile::encodeName(target()).constData(), "wb");
        if (!file || std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), file) !=
                         std::size_t(bytes.size()))
            state.SkipWithError("the plain write failed");
        if (file && durable && (std::fflush(file) != 0 || ::fsync(fileno(file)) != 0))
            state.SkipWithError("the plain write could not be synced");
        if (file)
            std::fclose(file);
        timer.stop();
    }
    state.counters["bytes"] = double(bytes.size());
    g_ratios.keep(durable ? "plain put on the disk" : "plain", state, timer.totalSeconds());
}

// The export's time beyond making its lines, beside a plain write put on the disk, when all
// three ran.
void printBeyondFormatting()
{
    const auto whole = g_ratios.timing("export");
    const auto format = g_ratios.timing("format");
    const auto durable = g_ratios.timing("plain put on the disk");
    if (!whole || !format || !durable || durable->seconds <= 0)
        return;
    const double withoutFormat = whole->seconds - format->seconds;
    if (withoutFormat > 0)
        std::printf("the export's time beyond making the lines: %.1f ms against the whole "
                    "%.1f ms of a plain write put on the disk, ratio %.2f\n",
                    withoutFormat * 1e3, durable->seconds * 1e3, withoutFormat / durable->seconds);
}

} // namespace

// The export first, so its peak memory is not the plain write's 207 MB buffer.
BENCHMARK(exportFile)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(formatOnly)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(plainWrite)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv, BenchApplication::core, [] {
        g_ratios.printTimeRatio("text file of 6550 against a plain write", "export", "plain");
        g_ratios.printTimeRatio("text file of 6550 against a plain write put on the disk", "export",
                                "plain put on the disk");
        printBeyondFormatting();
    });
}
