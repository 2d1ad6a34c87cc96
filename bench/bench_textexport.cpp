// The text file of 6550 competitors (207 MB) through the export, beside a plain buffered
// write of the same bytes made beforehand, in one run; and the export's peak memory.

#include "schedulelistings.h"
#include "codelinelist.h"
#include "numberedcodelinelist.h"
#include "roundlinelist.h"
#include "textexport.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

namespace {

constexpr int competitors = 6550;
using Clock = std::chrono::steady_clock;

std::map<std::string, double> g_meanSeconds;

// The benchmark's folder: under /tmp, which on this machine is on the disk.
const QTemporaryDir &folder()
{
    static const QTemporaryDir dir(QStringLiteral("/tmp/bench_textexport-XXXXXX"));
    return dir;
}

QString target()
{
    return folder().filePath(QStringLiteral("Berger6550.txt"));
}

// A value of /proc/self/status in kB ("VmRSS", "VmHWM").
long statusKilobytes(const char *field)
{
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = -1;
    while (status >> key) {
        if (key == std::string(field) + ':') {
            status >> value;
            return value;
        }
        status.ignore(1 << 12, '\n');
    }
    return -1;
}

// Lets the peak resident size start again from the present one.
void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

void exportFile(benchmark::State &state)
{
    const ScheduleListings listings(competitors);
    double total = 0;
    long growth = 0;
    for (auto _ : state) {
        QFile::remove(target());
        resetPeak();
        const long before = statusKilobytes("VmRSS");
        QString error;
        const auto start = Clock::now();
        const bool written = TextExport::write(target(), listings.rounds, {}, &error);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        growth = std::max(growth, statusKilobytes("VmHWM") - before);
        if (!written)
            state.SkipWithError(qPrintable(error));
        state.SetIterationTime(seconds);
        total += seconds;
    }
    state.counters["bytes"] = double(QFile(target()).size());
    state.counters["peakGrowthMB"] = double(growth) / 1024.0;
    g_meanSeconds["export"] = total / double(state.iterations());
}

// Only making the lines, as the export asks for them, into a reused buffer: the part of the
// export that is the round-line formatting rather than the file.
void formatOnly(benchmark::State &state)
{
    const ScheduleListings listings(competitors);
    QByteArray buffer;
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        for (int row = 0; row < listings.rounds.lineCount(); ++row) {
            buffer.resize(0);
            listings.rounds.appendLine(row, buffer);
            benchmark::DoNotOptimize(buffer.constData());
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
    }
    g_meanSeconds["format"] = total / double(state.iterations());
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
    double total = 0;
    for (auto _ : state) {
        QFile::remove(target());
        const auto start = Clock::now();
        std::FILE *file = std::fopen(QFile::encodeName(target()).constData(), "wb");
        if (!file || std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), file) !=
                         std::size_t(bytes.size()))
            state.SkipWithError("the plain write failed");
        if (file && durable && (std::fflush(file) != 0 || ::fsync(fileno(file)) != 0))
            state.SkipWithError("the plain write could not be synced");
        if (file)
            std::fclose(file);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
    }
    state.counters["bytes"] = double(bytes.size());
    g_meanSeconds[durable ? "plain put on the disk" : "plain"] = total / double(state.iterations());
}

void printRatio(const char *what, const std::string &ours, const std::string &floor)
{
    const auto o = g_meanSeconds.find(ours);
    const auto f = g_meanSeconds.find(floor);
    if (o == g_meanSeconds.end() || f == g_meanSeconds.end() || f->second <= 0)
        return;
    std::printf("%s: %.1f ms against %.1f ms, ratio %.2f\n", what, o->second * 1e3, f->second * 1e3,
                o->second / f->second);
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
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printRatio("text file of 6550 against a plain write", "export", "plain");
    printRatio("text file of 6550 against a plain write put on the disk", "export",
               "plain put on the disk");
    const double withoutFormat = g_meanSeconds["export"] - g_meanSeconds["format"];
    if (g_meanSeconds.count("plain put on the disk") && withoutFormat > 0)
        std::printf("the export's time beyond making the lines: %.1f ms against the whole "
                    "%.1f ms of a plain write put on the disk, ratio %.2f\n",
                    withoutFormat * 1e3, g_meanSeconds["plain put on the disk"] * 1e3,
                    withoutFormat / g_meanSeconds["plain put on the disk"]);
    return 0;
}
