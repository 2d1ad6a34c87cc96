// The PDF of the schedule for 1000 competitors (499,500 games) and for 6550 (21.4 M games)
// through the export, with the export's peak memory, which must be the same for both, and the
// PDF of a tournament of 6550 in two cycles of FIDE's tables (42.9 M games), its time per page
// beside the export's of 6550 in one cycle; beside
// its floor, the tightest tagged writer we have (one run of text a number or name, the same
// structure, compression and fonts) writing as many full pages laid out beforehand, and the
// baseline of a plain buffered write of the export's bytes, read back beforehand, in one run.
// The PDF of 1000 with every competitor's name beside the same without, and beside the floor
// writing as many full pages with names. The wait for the first report of progress
// of 6550 with names far past the name limit (pasted by mistake) beside the same without names.

#include "core/competitornames.h"
#include "core/schedule.h"
#include "core/tournamentplan.h"
#include "iterationtimer.h"
#include "memoryprobe.h"
#include "print/batchingdevice.h"
#include "print/pagemetrics.h"
#include "print/paperformat.h"
#include "print/pdfexport.h"
#include "print/roundflow.h"
#include "ratioreport.h"
#include "runbenchmarks.h"
#include "scratchfolder.h"
#include "textrunpdf.h"

#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QLocale>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextLayout>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

namespace {

// Passed both to the measuring QPdfWriter in setUp and to TextRunPdf in writeAlone, so the
// positions laid out in PreparedPage and the pages written from them share one unit, 600 to the
// inch.
constexpr int resolution = 600; // the export's
// Filled by the benchmarks under text keys and read by the lambda in main. It is shared by the
// whole run, because a ratio needs the times of two different benchmarks.
RatioReport g_ratios;
// The largest resident size while each export ran, in MB, by competitors.
std::map<int, double> g_peakResidentMb;

// A fixed locale instead of the machine's, so that the export, the page counts and the floor are
// all given the same paper wherever the benchmark runs.
const QLocale &paper()
{
    static const QLocale germany(QLocale::German, QLocale::Germany);
    return germany;
}

// The same count gives the same path each time, which is how plainWrite finds the file that
// exportPdf left. The other benchmarks append a suffix such as .named or .writer so that they do
// not overwrite or remove it. The count is narrowed to qint16, so it must stay at or below 32767.
QString target(int competitors)
{
    return scratchFolder().filePath(PdfExport::fileName(qint16(competitors)));
}

// The largest resident size since the probe's last start, in MB.
double residentPeakMb()
{
    return double(MemoryProbe::statusKilobytes("VmHWM")) / 1024;
}

// The name builders from here on make the keys of g_ratios. A time is kept and looked up by
// exactly this text, so both sides should go through the same function: exportName(1000) is
// "export 1000" in exportPdf and again in main.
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
    // The first name changes with every k and the family name after every 12, so 12 times 11 gives
    // 132 different pairs before they repeat. For k = 13 the indexes are 1 and 1, "Bernd Jones"; k
    // = 132 is "Anna Smith" again, so a list of 1000 contains duplicates.
    for (int k = 0; k < count; ++k)
        names << QString::fromUtf8(first[k % std::size(first)]) + QLatin1Char(' ') +
                     QString::fromUtf8(family[(k / std::size(first)) % std::size(family)]);
    return CompetitorNames(QStringLiteral("Spring Open"), names);
}

// Call this before taking a page count or PageMetrics from the writer: both are measured on the
// device, so its resolution and page layout must already be set.
void setUp(QPdfWriter &writer)
{
    writer.setResolution(resolution);
    writer.setPageLayout(PaperFormat::forLocale(paper()));
}

// One full page of rounds laid out once, as the floor writes every page: in every column a
// heading and a header over a table filled with games, every number one run of text and every
// name one run, each cell one piece of the page's structure.
class PreparedPage
{
public:
    PreparedPage(const PageMetrics &metrics, const Schedule &schedule, const CompetitorNames &names,
                 QPaintDevice &device)
    {
        const int bye = names.byeIn(schedule.competitors());
        // The media rectangle and the paint origin are in points, while the runs, shades and lines
        // below are in the units of the measuring device and relative to the paint area.
        const QRectF media = PaperFormat::forLocale(paper()).fullRectPoints();
        m_page.media = QRectF(0, 0, media.width(), media.height());
        m_page.paintOrigin =
            PaperFormat::forLocale(paper()).paintRect(QPageLayout::Point).topLeft();
        // The string lists the digits in order, so the glyph and the advance of digit d stand at
        // index d. numberRun relies on this to place numbers without laying out text again.
        m_digits = metrics.numberFont.glyphIndexesForString(QStringLiteral("0123456789"));
        m_digitAdvances = metrics.numberFont.advancesForGlyphIndexes(m_digits);
        // Registered before any text is laid out. fontOf ignores size and keeps the first font it
        // meets of a family and style, so coming first makes the stored entry the number font at
        // its own pixel size, which numberRun reads back.
        const int numberFont = fontOf(metrics.numberFont);
        const qreal row = metrics.rowHeight;
        const int games = metrics.rowsPerColumn - RoundFlow::headRows;
        std::map<int, std::vector<TextRunPdf::Run>> laidOutNames;
        // Lays out each competitor's name once, elided to the name column's width, and keeps the
        // runs with their baseline at the origin. The caller gets a shifted copy; moving the kept
        // runs themselves would add up the offsets when the same competitor turns up again on the
        // page.
        const auto nameRuns = [&](int competitor, qreal left, qreal baseline) {
            auto known = laidOutNames.find(competitor);
            if (known == laidOutNames.end()) {
                const QString name =
                    competitor == bye ? QStringLiteral("bye") : names.nameOf(competitor);
                known =
                    laidOutNames
                        .emplace(competitor,
                                 laidOut(QFontMetricsF(metrics.bodyFont, &device)
                                             .elidedText(name, Qt::ElideRight, metrics.nameWidth),
                                         metrics.bodyFont, device))
                        .first;
            }
            std::vector<TextRunPdf::Run> runs = known->second;
            for (TextRunPdf::Run &run : runs)
                run.origin += QPointF(left, baseline);
            return runs;
        };
        // The point given is where the text's baseline starts, not its top left corner, because
        // laidOut returns runs whose baseline lies at y = 0.
        const auto textLeaf = [&](const char *tag, const QString &text, const QFont &font,
                                  const QPointF &at) {
            TextRunPdf::Leaf leaf{tag, laidOut(text, font, device)};
            for (TextRunPdf::Run &run : leaf.runs)
                run.origin += at;
            return leaf;
        };
        for (int column = 0; column < metrics.columns; ++column) {
            const qreal left = metrics.columnLeft(column);
            const qreal headerTop = metrics.rowTop(1, 2);
            const qreal gamesTop = headerTop + row;
            const qreal bottom = gamesTop + games * row;
            TextRunPdf::Table table;
            table.heading = textLeaf("H2", QStringLiteral("Round 1 (continued)"),
                                     metrics.headingFont, QPointF(left, headerTop - row / 3));
            // shades and greys run in parallel: each rectangle pushed needs its grey pushed too,
            // or the later greys would belong to the wrong rectangles. The header's 225 / 255 is
            // about 0.88, darker than the 0.95 of the striped rows.
            table.shades.push_back(QRectF(left, headerTop, metrics.tableWidth, row));
            table.greys.push_back(225.0 / 255);
            // Starts at 1 and steps by 2, so the first game under the header stays unshaded: with
            // five games, rows 1 and 3 get a stripe.
            for (int i = 1; i < games; i += 2) {
                table.shades.push_back(QRectF(left, gamesTop + i * row, metrics.tableWidth, row));
                table.greys.push_back(243.0 / 255);
            }
            TextRunPdf::Row header;
            const QString captions[] = {QStringLiteral("Board"), QStringLiteral("White"),
                                        QStringLiteral("Black")};
            // The board column is cellWidth wide and the two player columns playerWidth each, so
            // the captions start at left, left + cellWidth and left + cellWidth + playerWidth.
            for (int c = 0; c < 3; ++c)
                header.cells.push_back(textLeaf(
                    "TH", captions[c], metrics.headerFont,
                    QPointF(left + (c == 0 ? 0 : metrics.cellWidth + (c - 1) * metrics.playerWidth),
                            metrics.baselineIn(headerTop))));
            table.rows.push_back(header);
            for (int i = 0; i < games; ++i) {
                // Boards run on from one column to the next and wrap at the end of the round, so
                // the page is full even when it holds more games than a round has. With 60 games a
                // column and 500 a round, column 2 row 5 is board 125, and column 9 row 5 is 545,
                // which wraps to 45.
                const int board = (column * games + i) % schedule.gamesPerRound();
                const Game game = schedule.game(1, board);
                const qreal baseline = metrics.baselineIn(gamesTop + i * row);
                // Numbers are aligned to the right, so numberRun is given the right edge of the
                // text, one padding inside the cell, and works back from it.
                const qreal right = left + metrics.cellWidth - metrics.cellPadding;
                TextRunPdf::Row gameRow;
                gameRow.cells.push_back(
                    {"TD", {numberRun(numberFont, board + 1, right, baseline)}});
                for (const int c : {0, 1}) {
                    const int competitor = c == 0 ? game.white : game.black;
                    const qreal cellLeft = left + metrics.cellWidth + c * metrics.playerWidth;
                    TextRunPdf::Leaf cell{"TD", {}};
                    // Without a name column the number is aligned to the right edge of the
                    // player's cell. With one, the number ends at cellPadding + numberWidth and
                    // the name starts one padding further on, so numbers and names each line up
                    // down the column.
                    if (metrics.nameWidth == 0) {
                        cell.runs.push_back(numberRun(
                            numberFont, competitor,
                            cellLeft + metrics.playerWidth - metrics.cellPadding, baseline));
                    } else {
                        // The bye's cell holds only the word, which nameRuns supplies in place of
                        // a name; its number is left out.
                        if (competitor != bye)
                            cell.runs.push_back(numberRun(
                                numberFont, competitor,
                                cellLeft + metrics.cellPadding + metrics.numberWidth, baseline));
                        for (const TextRunPdf::Run &run :
                             nameRuns(competitor,
                                      cellLeft + 2 * metrics.cellPadding + metrics.numberWidth,
                                      baseline))
                            cell.runs.push_back(run);
                    }
                    gameRow.cells.push_back(cell);
                }
                table.rows.push_back(gameRow);
            }
            // The frame surrounds the header and the games. Inside it go one horizontal line under
            // the header and two vertical ones, at the left edge of the White column and of the
            // Black column.
            table.frames.push_back(QRectF(left, headerTop, metrics.tableWidth, bottom - headerTop));
            table.lines.push_back(QLineF(left, gamesTop, left + metrics.tableWidth, gamesTop));
            for (int c = 0; c < 2; ++c)
                table.lines.push_back(
                    QLineF(left + metrics.cellWidth + c * metrics.playerWidth, headerTop,
                           left + metrics.cellWidth + c * metrics.playerWidth, bottom));
            m_page.tables.push_back(table);
        }
        // Every page written carries this same footer, so its text is a fixed sample and not a
        // count. It starts at half the width, with its baseline at the full height.
        m_page.footer = textLeaf("P", QStringLiteral("page 1000 of 9999"), metrics.bodyFont,
                                 QPointF(metrics.width / 2, metrics.height));
    }

    const TextRunPdf::Page &page() const { return m_page; }
    // The font of a run is an index into this list, so a writer of page() has to be given this
    // very list in this order.
    const QList<QRawFont> &fonts() const { return m_fonts; }

private:
    // One font file, whatever its size, is one font of the file.
    int fontOf(const QRawFont &font)
    {
        // Fonts are only appended, so indexes already stored in runs stay valid. The size of a
        // later match is dropped here, which is why laidOut takes each run's size from its own
        // glyph run.
        for (qsizetype i = 0; i < m_fonts.size(); ++i)
            if (m_fonts[i].familyName() == font.familyName() &&
                m_fonts[i].styleName() == font.styleName())
                return int(i);
        m_fonts.append(font);
        return int(m_fonts.size() - 1);
    }

    // Shapes the text with Qt and turns each glyph run of the line into one Run. A text normally
    // gives one, but characters that need a fallback font give more, each with its own font index.
    std::vector<TextRunPdf::Run> laidOut(const QString &text, const QFont &font,
                                         QPaintDevice &device)
    {
        QTextLayout layout(text, font, &device);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        // Only one line is created, so it must be wide enough never to wrap; text beyond a
        // narrower width would be lost.
        line.setLineWidth(1e6);
        layout.endLayout();
        std::vector<TextRunPdf::Run> runs;
        for (const QGlyphRun &glyphRun : line.glyphRuns()) {
            TextRunPdf::Run run;
            run.font = fontOf(glyphRun.rawFont());
            run.size = glyphRun.rawFont().pixelSize();
            const QList<QPointF> positions = glyphRun.positions();
            // Glyph positions are measured from the top of the line, so taking off the ascent puts
            // the baseline at y = 0, where the callers add their own baseline.
            run.origin = positions.value(0) - QPointF(0, line.ascent());
            for (qsizetype i = 0; i < positions.size(); ++i) {
                run.glyphs.push_back(glyphRun.glyphIndexes()[i]);
                // An advance is the distance to the next glyph in thousandths of the font size, so
                // a step of 30 at size 50 becomes 600. Taken from the positions, it includes any
                // kerning. The last glyph has no successor and gets 0.
                run.advances.push_back(i + 1 < positions.size()
                                           ? (positions[i + 1].x() - positions[i].x()) * 1000 /
                                                 run.size
                                           : 0);
            }
            runs.push_back(run);
        }
        return runs;
    }

    // Places a number so that it ends at right, by taking the width of each digit off that edge:
    // three digits 5 wide ending at 100 start at 85. The number must not be negative, since a
    // minus sign has no digit value to index with.
    TextRunPdf::Run numberRun(int font, int number, qreal right, qreal baseline) const
    {
        TextRunPdf::Run run;
        run.font = font;
        run.size = m_fonts[font].pixelSize();
        const QString digits = QString::number(number);
        qreal x = right;
        for (const QChar digit : digits)
            x -= m_digitAdvances[digit.digitValue()].x();
        run.origin = QPointF(x, baseline);
        for (const QChar digit : digits) {
            run.glyphs.push_back(m_digits[digit.digitValue()]);
            run.advances.push_back(m_digitAdvances[digit.digitValue()].x() * 1000 / run.size);
        }
        return run;
    }

    TextRunPdf::Page m_page;
    QList<QRawFont> m_fonts;
    QList<quint32> m_digits;
    QList<QPointF> m_digitAdvances;
};

// The pages of document on the export's paper.
int pagesOf(const ScheduleDocument &document)
{
    // QPdfWriter needs a device to write to even when it only measures. The buffer is declared
    // first so that it outlives the writer, which keeps a pointer to it.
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
    // Counted before the loop, so that the measuring is not part of the export's time.
    const int pages = pagesOf(ScheduleDocument(competitors));
    MemoryProbe probe;
    double peakResidentMb = 0;
    IterationTimer timer(state);
    for (auto _ : state) {
        // Each iteration creates the file anew, and the removal stays outside the timer. The file
        // of the last iteration is left in place on purpose, because plainWrite reads it.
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
    // For an even count there are competitors - 1 rounds of competitors / 2 games: 1000 gives 999
    // times 500, which is 499,500.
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
    // Built once before the loop, so the time covers only the writing of the document; the same
    // object also gives the page count.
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
    // Starting with 2.0 makes the whole product a double, so a large count does not overflow an
    // int.
    state.counters["games"] = 2.0 * (competitors - 1) * (competitors / 2);
    state.counters["pages"] = pages;
    state.counters["bytes"] = double(QFile(path).size());
    state.counters["peakGrowthMB"] = probe.peakGrowthMb();
    // No later benchmark reads this file, so it goes as soon as its size has been taken.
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
        // A time point of zero stands for "not reported yet", which lets the callback tell its
        // first call from the later ones.
        IterationTimer::Clock::time_point reported{};
        IterationTimer::Clock::time_point firstPage{};
        const auto started = IterationTimer::Clock::now();
        timer.start();
        // The document is built from the names inside the timed call, so whatever that costs
        // counts towards the wait for the first report.
        PdfExport::write(
            path, ScheduleDocument(competitors, names), paper(),
            [&](qint64 done, qint64) {
                const auto now = IterationTimer::Clock::now();
                if (reported == IterationTimer::Clock::time_point{})
                    reported = now;
                // A report with nothing done yet lets the export go on. The first one with done
                // above 0 marks the first page, and returning false cancels the rest, so the
                // thousands of pages after it are not written.
                if (done == 0)
                    return true;
                firstPage = now;
                return false;
            },
            &error);
        // The write runs on past the first report, so the measured time ends at the moment noted
        // in the callback, not at the return of the call.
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
    // One base letter and 2000 combining acute accents make 2001 UTF-16 units that display as a
    // single character. The same string serves as the first argument and as the name of every
    // competitor.
    const QString hostile = QLatin1Char('Z') + QString(2000, QChar(0x0301));
    firstReport(state, CompetitorNames(hostile, QStringList(competitors, hostile)),
                "first report past the limit " + std::to_string(competitors));
}

void firstReportWithoutNames(benchmark::State &state)
{
    firstReport(state, {}, "first report " + std::to_string(int(state.range(0))));
}

// The floor: the tightest tagged writer of as many pages as the export's, each the full page
// laid out beforehand, through a buffered file, at the export's compression; no painter, no
// engine, no schedule, no flow of the rounds, no replacing.
void writeAlone(benchmark::State &state, const CompetitorNames &names, const std::string &name)
{
    const int competitors = int(state.range(0));
    const Schedule schedule(competitors);
    QBuffer scratch;
    scratch.open(QIODevice::WriteOnly);
    QPdfWriter measuring(&scratch);
    setUp(measuring);
    // The page count comes from the same document and paper as the export's, so the two times
    // compare equal numbers of pages. Counting, metrics and the prepared page are all done before
    // the timer starts.
    const int pages = ScheduleDocument(competitors, names).pageCount(measuring).value_or(0);
    const PageMetrics metrics(measuring, names, competitors);
    const PreparedPage page(metrics, schedule, names, measuring);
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
        timer.start();
        {
            // The inner block ends the writer and the batching device before the file under them
            // is closed. finish comes before flushAll so that anything it still writes is flushed
            // too, and the timer stops only after the close, so all of this counts.
            BatchingDevice output(file);
            output.open(QIODevice::WriteOnly);
            TextRunPdf writer(output, page.fonts(), resolution, PdfExport::compressionLevel);
            for (int p = 1; p <= pages; ++p)
                writer.writePage(page.page());
            writer.finish();
            output.flushAll();
        }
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
    // Gives "named writer 1000", a key apart from both the floor without names, "writer 1000", and
    // the export with names, "named 1000".
    writeAlone(state, clubNames(competitors), "named " + writerName(competitors));
}

// The bytes of the export's file, read back beforehand, written with fwrite: the time the
// file alone takes.
void plainWrite(benchmark::State &state)
{
    const int competitors = int(state.range(0));
    // The whole file is held in memory, so that reading it is not part of the time. If the export
    // of this count has not run, there is nothing to open and the benchmark is skipped with a
    // message.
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
        // The test for a null file comes first, so fwrite is never called without one. Writing
        // fewer bytes than asked counts as a failure as well.
        if (!file || std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), file) !=
                         std::size_t(bytes.size()))
            state.SkipWithError("the plain write failed");
        // Closing falls inside the timed part because fclose writes out what stdio still buffers.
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
    // Either size may be absent, for instance when a filter on the command line leaves its
    // benchmark out, or be zero when nothing was measured; then no comparison is printed.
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
// UseManualTime reports the time the benchmark sets itself, so removing files and probing memory
// do not count. The number of iterations is fixed, since the library would otherwise repeat runs
// this long as it sees fit.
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

// Fonts and text layout in Qt need an application object, so the benchmarks run under one. The
// lambda prints from g_ratios and g_peakResidentMb, which hold something only once the benchmarks
// have run.
int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv, BenchApplication::widgets, [] {
        for (const int competitors : {1000, 6550}) {
            const std::string pdf = "PDF of " + std::to_string(competitors);
            g_ratios.printTimeRatio(pdf + " against the tightest tagged writer of its pages",
                                    exportName(competitors), writerName(competitors));
            g_ratios.printTimeRatio(pdf + " against the baseline of a plain write of its bytes",
                                    exportName(competitors), plainName(competitors));
        }
        // Compared by page because the two documents differ in length; their total times would
        // mostly show the doubled number of rounds.
        g_ratios.printTimeRatio("A page of the PDF of 6550 in two cycles of FIDE's tables "
                                "against a page of the PDF of 6550",
                                perPage(tournamentName(6550)), perPage(exportName(6550)));
        g_ratios.printTimeRatio("PDF of 1000 with names against the same without", namedName(1000),
                                exportName(1000));
        g_ratios.printTimeRatio(
            "PDF of 1000 with names against the tightest tagged writer of its pages",
            namedName(1000), "named " + writerName(1000));
        // These two keys are written out in full and must match what the firstReport benchmarks
        // build from their argument, so a change of Arg(6550) there needs the same change here.
        g_ratios.printTimeRatio(
            "First report of progress of 6550 with names past the limit against without names",
            "first report past the limit 6550", "first report 6550");
        printMemoryAgainstSize();
    });
}
