// The two windows as a user meets them, on the offscreen platform: every press is a mouse
// click through the window system's queue and the event loop to the button's handler, and
// every timing ends once the program is idle again, all it had to paint painted. Beside each,
// in the same run, its floor: the round-line lists' repaint and the pairing run at 10
// competitors, and for the repaint also the shown glyphs drawn by a bare painter; for the long
// commands the bare work, the text file formatted, written and put on the disk by a plain loop, and
// the bare SQLite insert and delete of system 998.

#include "app/program.h"
#include "barestore.h"
#include "core/schedule.h"
#include "fakemessages.h"
#include "formats/textexport.h"
#include "iterationtimer.h"
#include "ratioreport.h"
#include "runbenchmarks.h"
#include "schedulelistings.h"
#include "scratchfolder.h"
#include "store/drawstore.h"
#include "store/storefile.h"
#include "windows/bergerzreb.h"
#include "windows/clearonclicklineedit.h"
#include "windows/roundrobin.h"

#include <QAbstractEventDispatcher>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStaticText>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

constexpr int largestCompetitors = 6550;
constexpr int largestSystem = 998;
RatioReport g_ratios;

// Lets the event loop run until nothing is left for it: no posted event, no due timer, no
// pending paint.
void runToIdle()
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    while (dispatcher->processEvents(QEventLoop::AllEvents)) {
    }
}

// Counts the paint events a widget receives.
class PaintCount final : public QObject
{
public:
    explicit PaintCount(QWidget *widget) { widget->installEventFilter(this); }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_count;
        return QObject::eventFilter(watched, event);
    }

private:
    int m_count = 0;
};

// The paints of what stands behind a long command's progress: both round-line lists and the
// grid, shown per command as the counter "paintsBehind"; a command that lets events through
// for its progress must not repaint them at each step.
class PaintsBehind
{
public:
    PaintsBehind(QListView *pairingList, QListView *drawList, QWidget *grid)
        : m_pairingList(pairingList->viewport()), m_drawList(drawList->viewport()), m_grid(grid)
    {
    }
    void report(benchmark::State &state) const
    {
        const int total = m_pairingList.count() + m_drawList.count() + m_grid.count();
        state.counters["paintsBehind"] =
            benchmark::Counter(total, benchmark::Counter::kAvgIterations);
    }

private:
    PaintCount m_pairingList;
    PaintCount m_drawList;
    PaintCount m_grid;
};

// The whole program in a folder of its own, both windows on the (offscreen) screen after a
// first pairing run of 10, message boxes scripted.
class RunningProgram
{
public:
    RunningProgram() : m_program(m_folder.path(), messages)
    {
        if (!m_folder.isValid())
            qFatal("the program's folder could not be made");
        m_program.start();
        runPairing(10);
        if (!m_program.drawWindow())
            qFatal("the pairing run did not open the draw window");
    }

    QString storePath() const { return StoreFile::pathIn(m_folder.path()); }
    QString filePath(const QString &name) const { return m_folder.filePath(name); }

    RoundRobin &pairingWindow() { return m_program.pairingWindow(); }
    BergerZreb &drawWindow() { return *m_program.drawWindow(); }

    // A button of the draw window by its name, or "cmdGo" of the pairing window.
    QPushButton *button(const char *name)
    {
        QWidget &window =
            qstrcmp(name, "cmdGo") == 0 ? static_cast<QWidget &>(pairingWindow()) : drawWindow();
        auto *found = window.findChild<QPushButton *>(QLatin1String(name));
        if (!found)
            qFatal("no button %s", name);
        return found;
    }
    // The round-line list of the pairing window, or of the draw window.
    QListView *roundLines(bool inDrawWindow)
    {
        QWidget &window = inDrawWindow ? static_cast<QWidget &>(drawWindow()) : pairingWindow();
        auto *view = window.findChild<QListView *>(inDrawWindow ? QStringLiteral("ListKombinacije")
                                                                : QStringLiteral("List1"));
        if (!view)
            qFatal("no round-line list");
        return view;
    }
    PaintsBehind paintsBehind()
    {
        auto *grid = drawWindow().findChild<QAbstractItemView *>(QStringLiteral("DBGrid1"));
        if (!grid)
            qFatal("no grid");
        return PaintsBehind(roundLines(false), roundLines(true), grid->viewport());
    }
    void setSystemBox(int system)
    {
        drawWindow()
            .findChild<QLineEdit *>(QStringLiteral("txtBrisiSystem"))
            ->setText(QString::number(system));
    }

    // A click on the button, then the event loop until the program is idle.
    void press(const char *name)
    {
        QTest::mouseClick(button(name), Qt::LeftButton);
        runToIdle();
    }
    // Types count into the pairing window and presses "Create Pairings".
    void runPairing(int count)
    {
        pairingWindow().playersBox()->setText(QString::number(count));
        press("cmdGo");
    }

    FakeMessages messages;

private:
    QTemporaryDir m_folder{scratchFolder().filePath(QStringLiteral("program-XXXXXX"))};
    Program m_program;
};

// Fails the benchmark with the first message the program showed, if it showed one.
bool saidNothing(benchmark::State &state, const FakeMessages &messages)
{
    if (messages.informed.isEmpty())
        return true;
    state.SkipWithError(qPrintable(messages.informed.first()));
    return false;
}

std::string listName(bool inDrawWindow)
{
    return inDrawWindow ? "draw window's list" : "pairing window's list";
}

std::string repaintKey(bool inDrawWindow, int competitors, bool atEnd)
{
    return "repaint/" + listName(inDrawWindow) + '/' + std::to_string(competitors) +
           (atEnd ? "/end" : "/start");
}

// One repaint of a round-line list holding the rounds of range(1) competitors, scrolled to
// the start of its lines or, with range(2), to their end: the whole viewport made dirty, then
// the event loop until it is painted.
void listRepaint(benchmark::State &state)
{
    const bool inDrawWindow = state.range(0) != 0;
    const int competitors = int(state.range(1));
    const bool atEnd = state.range(2) != 0;
    RunningProgram program;
    program.runPairing(competitors);
    QListView *view = program.roundLines(inDrawWindow);
    if (atEnd)
        view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
    runToIdle();
    const PaintCount paints(view->viewport());
    IterationTimer timer(state);
    for (auto _ : state) {
        const int before = paints.count();
        timer.start();
        view->viewport()->update();
        runToIdle();
        timer.stop();
        if (paints.count() == before) {
            state.SkipWithError("the list was not painted");
            break;
        }
    }
    if (saidNothing(state, program.messages))
        g_ratios.keep(repaintKey(inDrawWindow, competitors, atEnd), state, timer.totalSeconds());
}

std::string glyphFloorKey(bool inDrawWindow, int competitors, bool atEnd)
{
    return "glyph floor/" + repaintKey(inDrawWindow, competitors, atEnd);
}

// A shown row's glyphs as a bare program draws them: shaped beforehand, at their place.
struct ShownGlyphs
{
    QPointF position;
    QStaticText glyphs;
};

// The glyphs of the rows view shows, scrolled to the start of its lines or to their end: of
// each row, the characters that fill the viewport from its left edge, or up to its right edge.
std::vector<ShownGlyphs> shownGlyphs(const QListView &view, bool atEnd)
{
    const QRect viewport = view.viewport()->rect();
    const QFontMetricsF metrics(view.font());
    std::vector<ShownGlyphs> rows;
    for (QModelIndex index = view.indexAt(QPoint(0, 0)); index.isValid();
         index = index.siblingAtRow(index.row() + 1)) {
        const QRect rect = view.visualRect(index);
        if (rect.top() > viewport.bottom())
            break;
        const QString line = index.data().toString();
        qsizetype count = 1;
        const auto stretch = [&] { return atEnd ? line.right(count) : line.left(count); };
        while (count < line.size() && metrics.horizontalAdvance(stretch()) < viewport.width())
            ++count;
        const double width = metrics.horizontalAdvance(stretch());
        const double top = rect.top() + (rect.height() - metrics.height()) / 2;
        ShownGlyphs row{QPointF(atEnd ? viewport.right() + 1 - width : rect.left(), top),
                        QStaticText(stretch())};
        row.glyphs.setTextFormat(Qt::PlainText);
        row.glyphs.prepare(QTransform(), view.font());
        rows.push_back(row);
    }
    return rows;
}

// The floor of a list's repaint: the glyphs the list shows, shaped beforehand, drawn by a
// bare painter over a filled background onto an image of the viewport's size and format.
void listRepaintGlyphFloor(benchmark::State &state)
{
    const bool inDrawWindow = state.range(0) != 0;
    const int competitors = int(state.range(1));
    const bool atEnd = state.range(2) != 0;
    RunningProgram program;
    program.runPairing(competitors);
    QListView *view = program.roundLines(inDrawWindow);
    if (atEnd)
        view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
    runToIdle();
    const std::vector<ShownGlyphs> rows = shownGlyphs(*view, atEnd);
    QImage image = view->viewport()->grab().toImage();
    const QColor background = view->viewport()->palette().color(view->viewport()->backgroundRole());
    const QColor text = view->palette().color(QPalette::Text);
    IterationTimer timer(state);
    for (auto _ : state) {
        timer.start();
        QPainter painter(&image);
        painter.fillRect(image.rect(), background);
        painter.setFont(view->font());
        painter.setPen(text);
        for (const ShownGlyphs &row : rows)
            painter.drawStaticText(row.position, row.glyphs);
        painter.end();
        timer.stop();
    }
    state.counters["rows"] = double(rows.size());
    g_ratios.keep(glyphFloorKey(inDrawWindow, competitors, atEnd), state, timer.totalSeconds());
}

std::string pairingKey(int competitors)
{
    return "pairing run/" + std::to_string(competitors);
}

// A press of "Create Pairings" with range(0) competitors typed, up to the idle program: both
// lists filled and painted, the draw window shown.
void pairingRun(benchmark::State &state)
{
    const int competitors = int(state.range(0));
    RunningProgram program;
    program.pairingWindow().playersBox()->setText(QString::number(competitors));
    const PaintCount pairingPaints(program.roundLines(false)->viewport());
    const PaintCount drawPaints(program.roundLines(true)->viewport());
    IterationTimer timer(state);
    for (auto _ : state) {
        const int pairingBefore = pairingPaints.count();
        const int drawBefore = drawPaints.count();
        timer.start();
        program.press("cmdGo");
        timer.stop();
        if (pairingPaints.count() == pairingBefore || drawPaints.count() == drawBefore ||
            program.pairingWindow().roundLines().rowCount() != competitors - 1) {
            state.SkipWithError("the run did not fill and paint the lists");
            break;
        }
    }
    if (saidNothing(state, program.messages))
        g_ratios.keep(pairingKey(competitors), state, timer.totalSeconds());
}

// "Save text" of the rounds of 6550 competitors, from the click to the idle program with the
// file on the disk and its message said.
void saveTextThroughWindow(benchmark::State &state)
{
    RunningProgram program;
    program.runPairing(largestCompetitors);
    program.setSystemBox(largestCompetitors);
    const QString expected =
        QStringLiteral("Saved to filename Berger%1.txt").arg(largestCompetitors);
    const PaintsBehind paints = program.paintsBehind();
    IterationTimer timer(state);
    for (auto _ : state) {
        program.messages.clear();
        QFile::remove(program.filePath(QStringLiteral("Berger6550.txt")));
        timer.start();
        program.press("cmdSnimiTekst");
        timer.stop();
        if (program.messages.informed != QStringList{expected}) {
            state.SkipWithError(qPrintable(program.messages.informed.value(0)));
            break;
        }
    }
    paints.report(state);
    g_ratios.keep("save text/window", state, timer.totalSeconds());
}

// The text file's bytes formatted from the schedule's closed form by a plain loop into one
// reused buffer, handed on whenever a chunk is full and at the end. The decimal text of every
// competitor is made once, with the games' "-" and " " around it, and copied per game.
class PlainRoundText
{
public:
    // Calls hand(data, size) with every chunk of the text of competitors' rounds, in order;
    // false as soon as hand does.
    template <typename Hand> static bool make(int competitors, Hand &&hand)
    {
        PlainRoundText text(competitors);
        const Schedule schedule(competitors);
        for (int round = 1; round <= schedule.rounds(); ++round) {
            text.append("Round (");
            text.m_end = std::to_chars(text.m_end, text.m_end + 8, round).ptr;
            text.append(") ");
            schedule.forEachGame(round, [&text](int white, int black) {
                text.copy(text.m_whites[std::size_t(white)]);
                text.copy(text.m_blacks[std::size_t(black)]);
            });
            text.append("\r\n");
            if (text.size() >= chunk && !text.handOn(hand))
                return false;
        }
        text.append("\r\n\r\n\r\n");
        return text.handOn(hand);
    }

private:
    static constexpr std::size_t chunk = 1 << 20;
    // Room for the longest round line beyond a full chunk.
    static constexpr std::size_t room = 64 << 10;

    // A competitor's text as one side of a game: "<digits>-" for white, "<digits> " for black.
    struct Side
    {
        std::array<char, 8> bytes{};
        std::size_t size = 0;
    };

    explicit PlainRoundText(int competitors)
        : m_buffer(chunk + room), m_whites(std::size_t(competitors) + 1),
          m_blacks(std::size_t(competitors) + 1)
    {
        for (int competitor = 1; competitor <= competitors; ++competitor) {
            for (auto [sides, after] : {std::pair{&m_whites, '-'}, std::pair{&m_blacks, ' '}}) {
                Side &side = (*sides)[std::size_t(competitor)];
                char *end = std::to_chars(side.bytes.data(), side.bytes.data() + 7, competitor).ptr;
                *end++ = after;
                side.size = std::size_t(end - side.bytes.data());
            }
        }
    }

    void append(std::string_view text)
    {
        std::memcpy(m_end, text.data(), text.size());
        m_end += text.size();
    }
    // Copies all eight bytes, which the room allows, and keeps the side's own.
    void copy(const Side &side)
    {
        std::memcpy(m_end, side.bytes.data(), side.bytes.size());
        m_end += side.size;
    }
    std::size_t size() const { return std::size_t(m_end - m_buffer.data()); }
    template <typename Hand> bool handOn(Hand &hand)
    {
        const std::size_t full = size();
        m_end = m_buffer.data();
        return hand(m_buffer.data(), full);
    }

    std::vector<char> m_buffer;
    char *m_end = m_buffer.data();
    std::vector<Side> m_whites;
    std::vector<Side> m_blacks;
};

// Writes size bytes at data to fd; false when the write fell short.
bool writeAll(int fd, const char *data, std::size_t size)
{
    return ::write(fd, data, size) == ssize_t(size);
}

// Makes the file at path with what write puts into it, then puts it on the disk and closes
// it; false when any of that failed.
template <typename Write> bool durableFile(const QString &path, Write &&write)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const bool written = write(fd) && ::fdatasync(fd) == 0;
    return ::close(fd) == 0 && written;
}

// The floor of "Save text": the plain loop writing as it goes, the file put on the disk at the
// end.
bool plainTextFile(const QString &path)
{
    return durableFile(path, [](int fd) {
        return PlainRoundText::make(largestCompetitors, [fd](const char *data, std::size_t size) {
            return writeAll(fd, data, size);
        });
    });
}

// Whether two files hold the same bytes.
bool sameBytes(const QString &one, const QString &other)
{
    QFile a(one);
    QFile b(other);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.size() != b.size())
        return false;
    while (!a.atEnd())
        if (a.read(1 << 20) != b.read(1 << 20))
            return false;
    return true;
}

void saveTextPlain(benchmark::State &state)
{
    const QString path = scratchFolder().filePath(QStringLiteral("plain.txt"));
    {
        // The floor must write the very bytes of the program's text file.
        const ScheduleListings listings(largestCompetitors);
        const QString exported = scratchFolder().filePath(QStringLiteral("exported.txt"));
        QString error;
        const bool same = TextExport::write(exported, listings.rounds, {}, &error) &&
                          plainTextFile(path) && sameBytes(exported, path);
        QFile::remove(exported);
        if (!same) {
            state.SkipWithError("the plain loop writes other bytes than the text file");
            return;
        }
    }
    IterationTimer timer(state);
    for (auto _ : state) {
        QFile::remove(path);
        timer.start();
        const bool written = plainTextFile(path);
        timer.stop();
        if (!written) {
            state.SkipWithError("the plain write failed");
            break;
        }
    }
    g_ratios.keep("save text/plain", state, timer.totalSeconds());
}

// "Make and save to database" of system 998: the pairing run, the rows saved, the grid shown
// anew at the last row; each iteration starts without the system stored.
void saveSystemThroughWindow(benchmark::State &state)
{
    RunningProgram program;
    const DrawStore store(program.storePath());
    const PaintsBehind paints = program.paintsBehind();
    IterationTimer timer(state);
    for (auto _ : state) {
        QString error;
        if (!store.deleteSystem(largestSystem, {}, &error)) {
            state.SkipWithError(qPrintable(error));
            break;
        }
        program.setSystemBox(largestSystem);
        timer.start();
        program.press("cmdKreirajSystem");
        timer.stop();
        if (!saidNothing(state, program.messages) ||
            !store.systemExists(largestSystem, &error).value_or(false)) {
            state.SkipWithError("the system was not saved");
            break;
        }
    }
    paints.report(state);
    g_ratios.keep("save 998/window", state, timer.totalSeconds());
}

// The floor: the same rows inserted by bare SQLite into a store in the same state, the
// system deleted before each iteration.
void saveSystemBare(benchmark::State &state)
{
    const QString path = freshStore(QStringLiteral("save.mdb"));
    const auto rows = rowsOf(largestSystem);
    IterationTimer timer(state);
    for (auto _ : state) {
        bareDelete(path, largestSystem);
        timer.start();
        bareInsert(path, largestSystem, rows);
        timer.stop();
    }
    g_ratios.keep("save 998/bare", state, timer.totalSeconds());
}

// "Delete" of system 998, confirmed, from the click to the idle program with the grid shown
// anew; each iteration starts with the system stored and every row shown.
void deleteSystemThroughWindow(benchmark::State &state)
{
    RunningProgram program;
    const DrawStore store(program.storePath());
    const ScheduleListings listings(largestSystem);
    const PaintsBehind paints = program.paintsBehind();
    IterationTimer timer(state);
    for (auto _ : state) {
        QString error;
        if (!store.saveSystem(largestSystem, listings.rounds, {}, &error)) {
            state.SkipWithError(qPrintable(error));
            break;
        }
        program.press("Command1");
        program.setSystemBox(largestSystem);
        program.messages.answers.enqueue(true);
        timer.start();
        program.press("cmdIzbrisiSystem");
        timer.stop();
        if (!saidNothing(state, program.messages) || program.messages.asked.isEmpty() ||
            store.systemExists(largestSystem, &error).value_or(true)) {
            state.SkipWithError("the system was not deleted");
            break;
        }
        program.messages.clear();
    }
    paints.report(state);
    g_ratios.keep("delete 998/window", state, timer.totalSeconds());
}

void deleteSystemBare(benchmark::State &state)
{
    const QString path = freshStore(QStringLiteral("delete.mdb"));
    const auto rows = rowsOf(largestSystem);
    IterationTimer timer(state);
    for (auto _ : state) {
        bareInsert(path, largestSystem, rows);
        timer.start();
        bareDelete(path, largestSystem);
        timer.stop();
    }
    g_ratios.keep("delete 998/bare", state, timer.totalSeconds());
}

void printRepaints()
{
    for (const bool inDrawWindow : {false, true})
        for (const bool atEnd : {false, true}) {
            const std::string where = listName(inDrawWindow) + (atEnd ? ", at the end" : "");
            for (const int competitors : {1000, largestCompetitors})
                g_ratios.printTimeRatio("repaint of the " + where + ", " +
                                            std::to_string(competitors) + " against 10",
                                        repaintKey(inDrawWindow, competitors, atEnd),
                                        repaintKey(inDrawWindow, 10, atEnd));
            for (const int competitors : {10, largestCompetitors})
                g_ratios.printTimeRatio("repaint of the " + where + ", " +
                                            std::to_string(competitors) +
                                            " against drawing its glyphs bare",
                                        repaintKey(inDrawWindow, competitors, atEnd),
                                        glyphFloorKey(inDrawWindow, competitors, atEnd));
            g_ratios.printTimeRatio("drawing bare the glyphs of the " + where + ", " +
                                        std::to_string(largestCompetitors) + " against 10",
                                    glyphFloorKey(inDrawWindow, largestCompetitors, atEnd),
                                    glyphFloorKey(inDrawWindow, 10, atEnd));
        }
}

void printPairingRuns()
{
    const auto largest = g_ratios.timing(pairingKey(largestCompetitors));
    const auto smallest = g_ratios.timing(pairingKey(10));
    if (largest && smallest)
        std::printf("\"Create Pairings\" to idle: %.1f ms with %d, %.1f ms with 10, %.1f ms more\n",
                    largest->seconds * 1e3, largestCompetitors, smallest->seconds * 1e3,
                    (largest->seconds - smallest->seconds) * 1e3);
}

} // namespace

BENCHMARK(listRepaint)
    ->ArgNames({"drawWindow", "competitors", "atEnd"})
    ->ArgsProduct({{0, 1}, {10, 1000, largestCompetitors}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(listRepaintGlyphFloor)
    ->ArgNames({"drawWindow", "competitors", "atEnd"})
    ->ArgsProduct({{0, 1}, {10, largestCompetitors}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(pairingRun)
    ->Arg(10)
    ->Arg(largestCompetitors)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(saveTextPlain)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(saveTextThroughWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(saveSystemBare)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(saveSystemThroughWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(deleteSystemBare)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(deleteSystemThroughWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv, BenchApplication::widgets, [] {
        printRepaints();
        printPairingRuns();
        g_ratios.printTimeRatio("\"Save text\" of 6550 through the window against the plain loop",
                                "save text/window", "save text/plain");
        g_ratios.printTimeRatio("saving system 998 through the window against bare SQLite",
                                "save 998/window", "save 998/bare");
        g_ratios.printTimeRatio("deleting system 998 through the window against bare SQLite",
                                "delete 998/window", "delete 998/bare");
    });
}
