// The PDF of the schedule for 1000 competitors (499,500 games) and for 6550 (21.4 M games)
// through the export, with the export's peak memory, which must be the same for both, and the
// PDF of a tournament of 6550 in two cycles of FIDE's tables (42.9 M games), its time per page
// beside the export's of 6550 in one cycle; beside
// its floor, Qt's PDF writer alone drawing as many full pages laid out beforehand, and the
// baseline of a plain buffered write of the export's bytes, read back beforehand, in one run.
// The PDF of 1000 with every competitor's name beside the same without, and beside Qt's PDF
// writer alone drawing as many full pages with names. The wait for the first report of progress
// of 6550 with names far past the name limit (pasted by mistake) beside the same without names.

#include "core/competitornames.h"
#include "core/schedule.h"
#include "core/tournamentplan.h"
#include "iterationtimer.h"
#include "memoryprobe.h"
#include "print/pagemetrics.h"
#include "print/paperformat.h"
#include "print/pdfexport.h"
#include "print/roundflow.h"
#include "ratioreport.h"
#include "runbenchmarks.h"
#include "scratchfolder.h"

#include <QBuffer>
#include <QFile>
#include <QGlyphRun>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextLayout>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int resolution = 600; // the export's
RatioReport g_ratios;
// The largest resident size while each export ran, in MB, by competitors.
std::map<int, double> g_peakResidentMb;

const QLocale &paper()
{
    static const QLocale germany(QLocale::German, QLocale::Germany);
    return germany;
}

QString target(int competitors)
{
    return scratchFolder().filePath(PdfExport::fileName(qint16(competitors)));
}

// The largest resident size since the probe's last start, in MB.
double residentPeakMb()
{
    return double(MemoryProbe::statusKilobytes("VmHWM")) / 1024;
}

std::string exportName(int competitors)
{
    return "export " + std::to_string(competitors);
}

std::string plainName(int competitors)
{
    return "plain " + std::to_string(competitors);
}

std::string writerName(int competitors)
{
    return "writer " + std::to_string(competitors);
}

std::string namedName(int competitors)
{
    return "named " + std::to_string(competitors);
}

// Names as a club's list has them: a first and a family name, about 14 characters, a few
// with letters beyond ASCII.
CompetitorNames clubNames(int count)
{
    static const char *const first[] = {"Anna",   "Bernd", "Carla",     "Dmitri",
                                        "Elif",   "Farid", "Gisela",    "Hiroshi",
                                        "Ingrid", "Jan",   "Katarzyna", "Luca"};
    static const char *const family[] = {"Smith",  "Jones",    "Ortega",  "Ivanov",
                                         "Müller", "Haddad",   "Schmidt", "Tanaka",
                                         "Berg",   "Nováková", "Weiss"};
    QStringList names;
    for (int k = 0; k < count; ++k)
        names << QString::fromUtf8(first[k % std::size(first)]) + QLatin1Char(' ') +
                     QString::fromUtf8(family[(k / std::size(first)) % std::size(family)]);
    return CompetitorNames(QStringLiteral("Spring Open"), names);
}

void setUp(QPdfWriter &writer)
{
    writer.setResolution(resolution);
    writer.setPageLayout(PaperFormat::forLocale(paper()));
}

// One full page of rounds, laid out once: in every column a heading and a header over a table
// filled with games, every number one glyph run; with names, each laid out once per
// competitor, every name of the page in one glyph run per font.
class PreparedPage
{
public:
    PreparedPage(const PageMetrics &metrics, const Schedule &schedule,
                 const CompetitorNames &names = {}, QPaintDevice *device = nullptr)
        : m_metrics(metrics)
    {
        const int bye = names.byeIn(schedule.competitors());
        std::map<int, QList<QGlyphRun>> laidOut;
        const auto addName = [&](int competitor, qreal left, qreal baseline) {
            auto known = laidOut.find(competitor);
            if (known == laidOut.end()) {
                const QString name =
                    competitor == bye ? QStringLiteral("bye") : names.nameOf(competitor);
                QTextLayout layout(QFontMetricsF(metrics.bodyFont, device)
                                       .elidedText(name, Qt::ElideRight, metrics.nameWidth),
                                   metrics.bodyFont, device);
                layout.beginLayout();
                QTextLine line = layout.createLine();
                line.setLineWidth(metrics.nameWidth);
                layout.endLayout();
                QList<QGlyphRun> runs = line.glyphRuns();
                for (QGlyphRun &run : runs) {
                    QList<QPointF> positions = run.positions();
                    for (QPointF &position : positions)
                        position.ry() -= line.ascent();
                    run.setPositions(positions);
                }
                known = laidOut.emplace(competitor, runs).first;
            }
            for (const QGlyphRun &run : known->second) {
                qsizetype font = 0;
                while (font < m_names.size() && m_names[font].rawFont() != run.rawFont())
                    ++font;
                if (font == m_names.size()) {
                    m_names.append(QGlyphRun());
                    m_names.last().setRawFont(run.rawFont());
                }
                QList<quint32> glyphs = m_names[font].glyphIndexes();
                QList<QPointF> positions = m_names[font].positions();
                glyphs.append(run.glyphIndexes());
                for (const QPointF &position : run.positions())
                    positions.append(position + QPointF(left, baseline));
                m_names[font].setGlyphIndexes(glyphs);
                m_names[font].setPositions(positions);
            }
        };
        const int games = metrics.rowsPerColumn - RoundFlow::headRows;
        QList<quint32> glyphs;
        QList<QPointF> positions;
        const QList<quint32> digitGlyphs =
            metrics.numberFont.glyphIndexesForString(QStringLiteral("0123456789"));
        const QList<QPointF> advances = metrics.numberFont.advancesForGlyphIndexes(digitGlyphs);
        const auto addNumber = [&](int number, qreal right, qreal baseline) {
            const QString digits = QString::number(number);
            qreal x = right;
            for (const QChar digit : digits)
                x -= advances[digit.digitValue()].x();
            for (const QChar digit : digits) {
                glyphs.append(digitGlyphs[digit.digitValue()]);
                positions.append(QPointF(x, baseline));
                x += advances[digit.digitValue()].x();
            }
        };
        for (int column = 0; column < metrics.columns; ++column) {
            const qreal left = metrics.columnLeft(column);
            const qreal headerTop = metrics.rowTop(1, 2);
            const qreal gamesTop = headerTop + metrics.rowHeight;
            const qreal bottom = gamesTop + games * metrics.rowHeight;
            m_headingLefts.append(left);
            m_headerCells.append(QRectF(left, headerTop, metrics.tableWidth, metrics.rowHeight));
            for (int i = 1; i < games; i += 2)
                m_alternateRows.append(QRectF(left, gamesTop + i * metrics.rowHeight,
                                              metrics.tableWidth, metrics.rowHeight));
            m_frames.append(QRectF(left, headerTop, metrics.tableWidth, bottom - headerTop));
            m_lines.append(QLineF(left, gamesTop, left + metrics.tableWidth, gamesTop));
            for (int c = 0; c < 2; ++c)
                m_lines.append(QLineF(left + metrics.cellWidth + c * metrics.playerWidth, headerTop,
                                      left + metrics.cellWidth + c * metrics.playerWidth, bottom));
            for (int i = 0; i < games; ++i) {
                const int board = (column * games + i) % schedule.gamesPerRound();
                const Game game = schedule.game(1, board);
                const qreal baseline = metrics.baselineIn(gamesTop + i * metrics.rowHeight);
                const qreal right = left + metrics.cellWidth - metrics.cellPadding;
                addNumber(board + 1, right, baseline);
                if (metrics.nameWidth == 0) {
                    addNumber(game.white, right + metrics.cellWidth, baseline);
                    addNumber(game.black, right + 2 * metrics.cellWidth, baseline);
                    continue;
                }
                for (const int c : {0, 1}) {
                    const int competitor = c == 0 ? game.white : game.black;
                    const qreal cellLeft = left + metrics.cellWidth + c * metrics.playerWidth;
                    if (competitor != bye)
                        addNumber(competitor, cellLeft + metrics.cellPadding + metrics.numberWidth,
                                  baseline);
                    addName(competitor, cellLeft + 2 * metrics.cellPadding + metrics.numberWidth,
                            baseline);
                }
            }
        }
        m_numbers.setRawFont(metrics.numberFont);
        m_numbers.setGlyphIndexes(glyphs);
        m_numbers.setPositions(positions);
    }

    void draw(QPainter &painter, int page, int pages) const
    {
        const qreal row = m_metrics.rowHeight;
        painter.setFont(m_metrics.headingFont);
        for (const qreal left : m_headingLefts)
            painter.drawText(QRectF(left, 0, m_metrics.width - left, 2 * row),
                             Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine,
                             QStringLiteral("Round %1 (continued)").arg(page));
        painter.setFont(m_metrics.headerFont);
        for (const QRectF &header : m_headerCells) {
            painter.fillRect(header, QColor(225, 225, 225));
            painter.drawText(QRectF(header.left(), header.top(), m_metrics.cellWidth, row),
                             Qt::AlignCenter | Qt::TextSingleLine, captions[0]);
            for (int c = 1; c < 3; ++c)
                painter.drawText(
                    QRectF(header.left() + m_metrics.cellWidth + (c - 1) * m_metrics.playerWidth,
                           header.top(), m_metrics.playerWidth, row),
                    Qt::AlignCenter | Qt::TextSingleLine, captions[c]);
        }
        for (const QRectF &alternate : m_alternateRows)
            painter.fillRect(alternate, QColor(243, 243, 243));
        painter.drawGlyphRun(QPointF(0, 0), m_numbers);
        for (const QGlyphRun &names : m_names)
            painter.drawGlyphRun(QPointF(0, 0), names);
        for (const QRectF &frame : m_frames)
            painter.drawRect(frame);
        painter.drawLines(m_lines);
        painter.setFont(m_metrics.bodyFont);
        painter.drawText(QRectF(0, m_metrics.height - m_metrics.footerHeight, m_metrics.width,
                                m_metrics.footerHeight),
                         Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine,
                         QStringLiteral("page %1 of %2").arg(page).arg(pages));
    }

private:
    inline static const QString captions[] = {QStringLiteral("Board"), QStringLiteral("White"),
                                              QStringLiteral("Black")};
    const PageMetrics &m_metrics;
    QList<qreal> m_headingLefts;
    QList<QRectF> m_headerCells;
    QList<QRectF> m_alternateRows;
    QList<QRectF> m_frames;
    QList<QLineF> m_lines;
    QGlyphRun m_numbers;
    QList<QGlyphRun> m_names; // one a font
};

// The pages of document on the export's paper.
int pagesOf(const ScheduleDocument &document)
{
    QBuffer scratch;
    scratch.open(QIODevice::WriteOnly);
    QPdfWriter measuring(&scratch);
    setUp(measuring);
    return document.pageCount(measuring).value_or(0);
}

std::string perPage(const std::string &name)
{
    return name + " per page";
}

void exportPdf(benchmark::State &state)
{
    const int competitors = int(state.range(0));
    const int pages = pagesOf(ScheduleDocument(competitors));
    MemoryProbe probe;
    double peakResidentMb = 0;
    IterationTimer timer(state);
    for (auto _ : state) {
        QFile::remove(target(competitors));
        probe.start();
        QString error;
        timer.start();
        const auto outcome =
            PdfExport::write(target(competitors), competitors, paper(), {}, &error);
        timer.stop();
        probe.stop();
        peakResidentMb = std::max(peakResidentMb, residentPeakMb());
        if (outcome != ScheduleDocument::Outcome::Made)
            state.SkipWithError(qPrintable(error));
    }
    state.counters["games"] = double(competitors - 1) * (competitors / 2);
    state.counters["bytes"] = double(QFile(target(competitors)).size());
    state.counters["peakGrowthMB"] = probe.peakGrowthMb();
    state.counters["peakResidentMB"] = peakResidentMb;
    state.counters["pages"] = pages;
    g_peakResidentMb[competitors] = peakResidentMb;
    g_ratios.keepShortest(exportName(competitors), state, timer);
    g_ratios.keepShortestPart(perPage(exportName(competitors)), state, timer, pages);
}

std::string tournamentName(int competitors)
{
    return "two cycles of FIDE's tables " + std::to_string(competitors);
}

// The export of a tournament in two cycles of FIDE's tables: twice the rounds, each walked by
// the tables' own closed form.
void exportTournamentPdf(benchmark::State &state)
{
    const int competitors = int(state.range(0));
    TournamentPlan plan;
    plan.table = PairingTable::fideBerger;
    plan.cycles = 2;
    const ScheduleDocument document(competitors, {}, plan);
    const int pages = pagesOf(document);
    const QString path = target(competitors) + QStringLiteral(".tournament");
    MemoryProbe probe;
    IterationTimer timer(state);
    for (auto _ : state) {
        QFile::remove(path);
        probe.start();
        QString error;
        timer.start();
        const auto outcome = PdfExport::write(path, document, paper(), {}, &error);
        timer.stop();
        probe.stop();
        if (outcome != ScheduleDocument::Outcome::Made)
            state.SkipWithError(qPrintable(error));
    }
    state.counters["games"] = 2.0 * (competitors - 1) * (competitors / 2);
    state.counters["pages"] = pages;
    state.counters["bytes"] = double(QFile(path).size());
    state.counters["peakGrowthMB"] = probe.peakGrowthMb();
    QFile::remove(path);
    g_ratios.keepShortest(tournamentName(competitors), state, timer);
    g_ratios.keepShortestPart(perPage(tournamentName(competitors)), state, timer, pages);
}

// The export with every competitor's name: number and name in every game's cells.
void exportPdfWithNames(benchmark::State &state)
{
    const int competitors = int(state.range(0));
    const ScheduleDocument document(competitors, clubNames(competitors));
    const QString path = target(competitors) + QStringLiteral(".named");
    IterationTimer timer(state);
    for (auto _ : state) {
        QFile::remove(path);
        QString error;
        timer.start();
        const auto outcome = PdfExport::write(path, document, paper(), {}, &error);
        timer.stop();
        if (outcome != ScheduleDocument::Outcome::Made)
            state.SkipWithError(qPrintable(error));
    }
    state.counters["bytes"] = double(QFile(path).size());
    QFile::remove(path);
    g_ratios.keepShortest(namedName(competitors), state, timer);
}

// From the start of the PDF to its first report of progress, which is when long work can
// first show its progress box, and to its first page's: with names, cancelled there.
void firstReport(benchmark::State &state, const CompetitorNames &names, const std::string &name)
{
    const int competitors = int(state.range(0));
    const QString path = target(competitors) + QStringLiteral(".first");
    IterationTimer timer(state);
    double firstPageSeconds = 0;
    for (auto _ : state) {
        QString error;
        IterationTimer::Clock::time_point reported{};
        IterationTimer::Clock::time_point firstPage{};
        const auto started = IterationTimer::Clock::now();
        timer.start();
        PdfExport::write(
            path, ScheduleDocument(competitors, names), paper(),
            [&](qint64 done, qint64) {
                const auto now = IterationTimer::Clock::now();
                if (reported == IterationTimer::Clock::time_point{})
                    reported = now;
                if (done == 0)
                    return true;
                firstPage = now;
                return false;
            },
            &error);
        timer.stopAt(reported);
        firstPageSeconds += std::chrono::duration<double>(firstPage - started).count();
    }
    state.counters["firstPageMs"] = 1000 * firstPageSeconds / double(state.iterations());
    g_ratios.keepShortest(name, state, timer);
}

// 6550 names of one letter under 2000 marks each.
void firstReportPastTheLimit(benchmark::State &state)
{
    const int competitors = int(state.range(0));
    const QString hostile = QLatin1Char('Z') + QString(2000, QChar(0x0301));
    firstReport(state, CompetitorNames(hostile, QStringList(competitors, hostile)),
                "first report past the limit " + std::to_string(competitors));
}

void firstReportWithoutNames(benchmark::State &state)
{
    firstReport(state, {}, "first report " + std::to_string(int(state.range(0))));
}

// Qt's PDF writer alone: as many pages as the export's, each the full page laid out
// beforehand, through a buffered file; no schedule, no flow of the rounds, no replacing.
void writeAlone(benchmark::State &state, const CompetitorNames &names, const std::string &name)
{
    const int competitors = int(state.range(0));
    const Schedule schedule(competitors);
    int pages = 0;
    {
        QBuffer scratch;
        scratch.open(QIODevice::WriteOnly);
        QPdfWriter measuring(&scratch);
        setUp(measuring);
        pages = ScheduleDocument(competitors, names).pageCount(measuring).value_or(0);
    }
    const QString path = target(competitors) + QStringLiteral(".writer");
    MemoryProbe probe;
    double peakResidentMb = 0;
    IterationTimer timer(state);
    for (auto _ : state) {
        QFile::remove(path);
        probe.start();
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            state.SkipWithError("the writer's file could not be made");
            break;
        }
        QPdfWriter writer(&file);
        setUp(writer);
        const PageMetrics metrics(writer, names, competitors);
        const PreparedPage page(metrics, schedule, names, &writer);
        timer.start();
        QPainter painter(&writer);
        for (int p = 1; p <= pages; ++p) {
            if (p > 1)
                writer.newPage();
            page.draw(painter, p, pages);
        }
        painter.end();
        file.close();
        timer.stop();
        probe.stop();
        peakResidentMb = std::max(peakResidentMb, residentPeakMb());
    }
    state.counters["pages"] = pages;
    state.counters["peakGrowthMB"] = probe.peakGrowthMb();
    state.counters["peakResidentMB"] = peakResidentMb;
    state.counters["bytes"] = double(QFile(path).size());
    QFile::remove(path);
    g_ratios.keepShortest(name, state, timer);
}

void writerAlone(benchmark::State &state)
{
    writeAlone(state, {}, writerName(int(state.range(0))));
}

// The same with every competitor's name: the floor of the export with names.
void writerAloneWithNames(benchmark::State &state)
{
    const int competitors = int(state.range(0));
    writeAlone(state, clubNames(competitors), "named " + writerName(competitors));
}

// The bytes of the export's file, read back beforehand, written with fwrite: the time the
// file alone takes.
void plainWrite(benchmark::State &state)
{
    const int competitors = int(state.range(0));
    QByteArray bytes;
    {
        QFile made(target(competitors));
        if (!made.open(QIODevice::ReadOnly)) {
            state.SkipWithError("the export's file is not there to copy");
            return;
        }
        bytes = made.readAll();
    }
    const QString copy = target(competitors) + QStringLiteral(".plain");
    IterationTimer timer(state);
    for (auto _ : state) {
        QFile::remove(copy);
        timer.start();
        std::FILE *file = std::fopen(QFile::encodeName(copy).constData(), "wb");
        if (!file || std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), file) !=
                         std::size_t(bytes.size()))
            state.SkipWithError("the plain write failed");
        if (file)
            std::fclose(file);
        timer.stop();
    }
    QFile::remove(copy);
    state.counters["bytes"] = double(bytes.size());
    g_ratios.keepShortest(plainName(competitors), state, timer);
}

// The peak memory of the two exports side by side.
void printMemoryAgainstSize()
{
    const auto small = g_peakResidentMb.find(1000);
    const auto large = g_peakResidentMb.find(6550);
    if (small == g_peakResidentMb.end() || large == g_peakResidentMb.end() || small->second <= 0 ||
        large->second <= 0)
        return;
    std::printf("largest resident size while the PDF is made: %.1f MB for 499,500 games, "
                "%.1f MB for 21,448,725 games (%+.1f MB for 43 times the games)\n",
                small->second, large->second, large->second - small->second);
}

} // namespace

// The exports first, so that their resident sizes are not the plain writes' buffers; each
// plain write copies its export's file.
BENCHMARK(exportPdf)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(exportPdf)->Arg(6550)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(exportTournamentPdf)
    ->Arg(6550)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(exportPdfWithNames)
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(writerAlone)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(writerAloneWithNames)
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(writerAlone)->Arg(6550)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(plainWrite)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(plainWrite)->Arg(6550)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(firstReportPastTheLimit)
    ->Arg(6550)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(firstReportWithoutNames)
    ->Arg(6550)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv, BenchApplication::widgets, [] {
        for (const int competitors : {1000, 6550}) {
            const std::string pdf = "PDF of " + std::to_string(competitors);
            g_ratios.printTimeRatio(pdf + " against Qt's PDF writer alone", exportName(competitors),
                                    writerName(competitors));
            g_ratios.printTimeRatio(pdf + " against the baseline of a plain write of its bytes",
                                    exportName(competitors), plainName(competitors));
        }
        g_ratios.printTimeRatio("A page of the PDF of 6550 in two cycles of FIDE's tables "
                                "against a page of the PDF of 6550",
                                perPage(tournamentName(6550)), perPage(exportName(6550)));
        g_ratios.printTimeRatio("PDF of 1000 with names against the same without", namedName(1000),
                                exportName(1000));
        g_ratios.printTimeRatio("PDF of 1000 with names against Qt's PDF writer alone",
                                namedName(1000), "named " + writerName(1000));
        g_ratios.printTimeRatio(
            "First report of progress of 6550 with names past the limit against without names",
            "first report past the limit 6550", "first report 6550");
        printMemoryAgainstSize();
    });
}
