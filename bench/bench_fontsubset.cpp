// The font a PDF embeds, DejaVu Sans cut down to the glyphs of a schedule's pages (the digits
// and the words of its headings), beside its floor: fetching the tables the subset is made
// of and putting them together whole. The characters of DejaVu Sans's glyphs read from its
// character map, beside the floor of fetching that map and reading each of its numbers once.

#include "iterationtimer.h"
#include "pdf/glyphcharacters.h"
#include "pdf/truetypesubset.h"
#include "ratioreport.h"
#include "runbenchmarks.h"

#include <QFileInfo>
#include <QRawFont>
#include <QtEndian>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

RatioReport g_ratios;

const QString fontFile = QStringLiteral(FONT_FILE);

QList<quint32> drawnGlyphs(const QRawFont &font)
{
    QList<quint32> glyphs =
        font.glyphIndexesForString(QStringLiteral("0123456789 Board White Black Round page of"));
    std::sort(glyphs.begin(), glyphs.end());
    glyphs.erase(std::unique(glyphs.begin(), glyphs.end()), glyphs.end());
    return glyphs;
}

void subset(benchmark::State &state)
{
    const QRawFont font(fontFile, 12);
    const QList<quint32> glyphs = drawnGlyphs(font);
    IterationTimer timer(state);
    qsizetype bytes = 0;
    for (auto _ : state) {
        timer.start();
        const QByteArray program = TrueTypeSubset::of(font, glyphs);
        timer.stop();
        if (program.isEmpty()) {
            state.SkipWithError("no subset");
            break;
        }
        bytes = program.size();
    }
    state.counters["bytes"] = double(bytes);
    state.counters["fileBytes"] = double(QFileInfo(fontFile).size());
    g_ratios.keepShortest("subset", state, timer, double(bytes));
}

void wholeTables(benchmark::State &state)
{
    const QRawFont font(fontFile, 12);
    IterationTimer timer(state);
    for (auto _ : state) {
        timer.start();
        QByteArray program;
        for (const char *tag :
             {"head", "hhea", "maxp", "hmtx", "loca", "glyf", "cvt ", "fpgm", "prep"})
            program += font.fontTable(tag);
        benchmark::DoNotOptimize(program.data());
        timer.stop();
    }
    g_ratios.keepShortest("whole tables", state, timer);
}

void characters(benchmark::State &state)
{
    const QRawFont font(fontFile, 12);
    IterationTimer timer(state);
    for (auto _ : state) {
        timer.start();
        const GlyphCharacters characters(font);
        benchmark::DoNotOptimize(characters.of(1));
        timer.stop();
    }
    g_ratios.keepShortest("characters", state, timer);
}

void characterMapRead(benchmark::State &state)
{
    const QRawFont font(fontFile, 12);
    IterationTimer timer(state);
    for (auto _ : state) {
        timer.start();
        const QByteArray cmap = font.fontTable("cmap");
        quint32 sum = 0;
        for (qsizetype at = 0; at + 2 <= cmap.size(); at += 2)
            sum += qFromBigEndian<quint16>(cmap.constData() + at);
        benchmark::DoNotOptimize(sum);
        timer.stop();
    }
    g_ratios.keepShortest("character map read", state, timer);
}

} // namespace

BENCHMARK(subset)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(wholeTables)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(characters)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(characterMapRead)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5);

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv, BenchApplication::widgets, [] {
        g_ratios.printTimeRatio("Subset of DejaVu Sans against its whole tables", "subset",
                                "whole tables");
        g_ratios.printTimeRatio("Characters of DejaVu Sans's glyphs against reading its map",
                                "characters", "character map read");
    });
}
