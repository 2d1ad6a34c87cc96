// The two windows as a user meets them, on the offscreen platform, with the program's real
// message boxes, each answered by a script as soon as it begins to paint: every press is a
// mouse click through the window system's queue and the event loop to the button's handler,
// and every timing ends once the program is idle again, all it had to paint painted, or, for
// "Save text", once its closing box begins to paint. Beside each, in the same run, its floor,
// the same work by the tightest program: for a list's repaint the shown glyphs drawn by a bare
// painter; for "Save text" the plain loop that formats, writes, puts on the disk and renames
// the same bytes, as a new file and replacing one, then a bare box with the same text; for
// saving and deleting system 998 the bare SQLite insert and delete, the deletion after a
// bare question box answered Yes; for "Create Pairings" of 6550 its baseline of 10 and the
// text that fills the shown rows of both lists written, shaped and drawn by a bare program.
// The repaint and "Create Pairings" with 10 competitors are baselines beside the larger counts,
// not floors: the same command on less work.

#include "app/program.h"
#include "app/qmessageboxmessages.h"
#include "barestore.h"
#include "barestoreconnection.h"
#include "core/schedule.h"
#include "formats/textexport.h"
#include "idleloop.h"
#include "iterationtimer.h"
#include "messageboxanswerer.h"
#include "plaintextfile.h"
#include "ratioreport.h"
#include "runbenchmarks.h"
#include "schedulelistings.h"
#include "scratchfolder.h"
#include "sizehintnotes.h"
#include "store/drawstore.h"
#include "store/storefile.h"
#include "windows/bergerzreb.h"
#include "windows/clearonclicklineedit.h"
#include "windows/roundrobin.h"

#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStaticText>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int largestCompetitors = 6550;
constexpr int largestSystem = 998;
RatioReport g_ratios;

using PlainTextFile::Target;

// The title of the program's message boxes, for the floors' bare ones.
const QString boxTitle = QStringLiteral("Round Robin");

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
// first pairing run of 10, its real message boxes answered by the script.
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

    MessageBoxAnswerer answerer;
    QMessageBoxMessages messages;

private:
    QTemporaryDir m_folder{scratchFolder().filePath(QStringLiteral("program-XXXXXX"))};
    Program m_program;
};

// Fails the benchmark with the first message box the program showed, if it showed one.
bool saidNothing(benchmark::State &state, const MessageBoxAnswerer &answerer)
{
    if (answerer.shown().isEmpty())
        return true;
    state.SkipWithError(qPrintable(answerer.shown().first().text));
    return false;
}

// Whether the answerer saw the one box of text since it was cleared; fails the benchmark with
// what it saw otherwise.
bool showedOnly(benchmark::State &state, const MessageBoxAnswerer &answerer, const QString &text)
{
    if (answerer.shown().size() == 1 && answerer.shown().first().text == text)
        return true;
    state.SkipWithError(answerer.shown().isEmpty() ? "no message box was shown"
                                                   : qPrintable(answerer.shown().first().text));
    return false;
}

// The first box of a kind costs its style and icons once; the benchmarks pay it untimed.
void showBoxesOnce(MessageBoxAnswerer &answerer)
{
    answerer.answers.enqueue(true);
    QMessageBox::information(nullptr, boxTitle, QStringLiteral("warming up"), QMessageBox::Ok);
    QMessageBox::question(nullptr, boxTitle, QStringLiteral("warming up?"),
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    answerer.clear();
}

Target targetOf(const benchmark::State &state)
{
    return state.range(0) == 0 ? Target::newFile : Target::replacing;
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
    if (saidNothing(state, program.answerer))
        g_ratios.keepShortest(repaintKey(inDrawWindow, competitors, atEnd), state, timer);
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
        // At whole pixels, as the view places its rows, so no glyph needs a shifted copy.
        const double top = std::floor(rect.top() + (rect.height() - metrics.height()) / 2);
        ShownGlyphs row{
            QPointF(atEnd ? std::floor(viewport.right() + 1 - width) : rect.left(), top),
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
    g_ratios.keepShortest(glyphFloorKey(inDrawWindow, competitors, atEnd), state, timer);
}

std::string pairingKey(int competitors)
{
    return "pairing run/" + std::to_string(competitors);
}

const std::string pairingFloorKey = "pairing run/visible text floor";

// Where a shown row starts and how many characters of its line fill the viewport from there.
struct ShownRow
{
    QPointF position;
    int round = 0;
    qsizetype characters = 0;
};

// The rows view shows scrolled to the start of its lines, as shownGlyphs finds them.
std::vector<ShownRow> shownRows(const QListView &view)
{
    std::vector<ShownRow> rows;
    for (const ShownGlyphs &glyphs : shownGlyphs(view, false)) {
        const QModelIndex index = view.indexAt(glyphs.position.toPoint() + QPoint(1, 1));
        rows.push_back({glyphs.position, index.row() + 1, glyphs.glyphs.text().size()});
    }
    return rows;
}

// The first characters of the round line of round in a schedule of competitors, as a bare
// program writes them: "Round (k) " and the games from the circle method's closed form.
QString roundLineStart(int competitors, int round, qsizetype characters)
{
    std::string text = "Round (" + std::to_string(round) + ") ";
    const int circle = competitors - 1;
    const auto onCircle = [&](int place) { return 2 + (place - round + 1 + circle) % circle; };
    const auto game = [&](int white, int black) {
        text += std::to_string(white);
        text += '-';
        text += std::to_string(black);
        text += ' ';
    };
    const int opponent = onCircle(competitors - 2);
    if (round % 2 == 1)
        game(1, opponent);
    else
        game(opponent, 1);
    for (int g = 0; qsizetype(text.size()) < characters && g < competitors / 2 - 1; ++g)
        game(onCircle(g), onCircle(competitors - 3 - g));
    return QString::fromLatin1(text.data(), std::min(characters, qsizetype(text.size())));
}

// The floor of "Create Pairings" of 6550 to idle, beside its baseline of 10: what the run
// shows that the run of 10 does not, done by a bare program. The characters that fill each
// shown row of both lists, written from the closed form, shaped, and drawn by a bare painter
// over a filled background onto an image of each list's viewport. How many characters fill a
// row is found beforehand.
void pairingRunVisibleTextFloor(benchmark::State &state)
{
    RunningProgram program;
    program.runPairing(largestCompetitors);
    struct ShownList
    {
        std::vector<ShownRow> rows;
        QImage image;
        QColor background;
        QColor text;
        QFont font;
    };
    std::vector<ShownList> lists;
    for (const bool inDrawWindow : {false, true}) {
        const QListView *view = program.roundLines(inDrawWindow);
        lists.push_back({shownRows(*view), view->viewport()->grab().toImage(),
                         view->viewport()->palette().color(view->viewport()->backgroundRole()),
                         view->palette().color(QPalette::Text), view->font()});
    }
    for (ShownList &list : lists)
        for (const ShownRow &row : list.rows)
            if (roundLineStart(largestCompetitors, row.round, row.characters) !=
                program.roundLines(false)
                    ->model()
                    ->index(row.round - 1, 0)
                    .data()
                    .toString()
                    .left(row.characters)) {
                state.SkipWithError("the bare program writes other text than the lists show");
                return;
            }
    IterationTimer timer(state);
    for (auto _ : state) {
        timer.start();
        for (ShownList &list : lists) {
            QPainter painter(&list.image);
            painter.fillRect(list.image.rect(), list.background);
            painter.setFont(list.font);
            painter.setPen(list.text);
            for (const ShownRow &row : list.rows) {
                QStaticText glyphs(roundLineStart(largestCompetitors, row.round, row.characters));
                glyphs.setTextFormat(Qt::PlainText);
                glyphs.prepare(QTransform(), list.font);
                painter.drawStaticText(row.position, glyphs);
            }
        }
        timer.stop();
    }
    g_ratios.keepShortest(pairingFloorKey, state, timer);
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
    if (saidNothing(state, program.answerer))
        g_ratios.keepShortest(pairingKey(competitors), state, timer);
}

QString savedMessage()
{
    return QStringLiteral("Saved to filename %1").arg(TextExport::fileName(largestCompetitors));
}

std::string saveTextKey(const char *who, Target to)
{
    return std::string("save text/") + who + '/' + PlainTextFile::targetName(to);
}

// "Save text" of the rounds of 6550 competitors as a new file or, with range(0), replacing
// the file of the press before: from the click to the moment the box "Saved to filename …"
// begins to paint, the file written, on the disk and in place, the box made, laid out and
// shown; what the box's answer and the way back to idle take is not in it.
void saveTextThroughWindow(benchmark::State &state)
{
    const Target to = targetOf(state);
    RunningProgram program;
    showBoxesOnce(program.answerer);
    program.runPairing(largestCompetitors);
    program.setSystemBox(largestCompetitors);
    const QString path = program.filePath(TextExport::fileName(largestCompetitors));
    const PaintsBehind paints = program.paintsBehind();
    IterationTimer timer(state);
    for (auto _ : state) {
        PlainTextFile::prepare(path, to, largestCompetitors);
        program.answerer.clear();
        timer.start();
        program.press("cmdSnimiTekst");
        if (!showedOnly(state, program.answerer, savedMessage())) {
            timer.stop();
            break;
        }
        timer.stopAt(program.answerer.shown().first().paintBegan);
    }
    paints.report(state);
    g_ratios.keepShortest(saveTextKey("window", to), state, timer);
}

// The floor of "Save text": the plain loop writing the same file in the same way, then a bare
// box of the same text, up to the moment it begins to paint.
void saveTextPlain(benchmark::State &state)
{
    const Target to = targetOf(state);
    const QString path = scratchFolder().filePath(TextExport::fileName(largestCompetitors));
    {
        // The floor must write the very bytes of the program's text file.
        const ScheduleListings listings(largestCompetitors);
        const QString exported = scratchFolder().filePath(QStringLiteral("exported.txt"));
        QString error;
        const bool same = TextExport::write(exported, listings.rounds, {}, &error) &&
                          PlainTextFile::write(path, largestCompetitors) &&
                          PlainTextFile::sameBytes(exported, path);
        QFile::remove(exported);
        if (!same) {
            state.SkipWithError("the plain loop writes other bytes than the text file");
            return;
        }
    }
    MessageBoxAnswerer answerer;
    showBoxesOnce(answerer);
    IterationTimer timer(state);
    for (auto _ : state) {
        PlainTextFile::prepare(path, to, largestCompetitors);
        answerer.clear();
        timer.start();
        const bool written = PlainTextFile::write(path, largestCompetitors);
        QMessageBox::information(nullptr, boxTitle, savedMessage(), QMessageBox::Ok);
        if (!written) {
            timer.stop();
            state.SkipWithError("the plain write failed");
            break;
        }
        if (!showedOnly(state, answerer, savedMessage())) {
            timer.stop();
            break;
        }
        timer.stopAt(answerer.shown().first().paintBegan);
    }
    g_ratios.keepShortest(saveTextKey("plain", to), state, timer);
}

// "Make and save to database" of system 998: the pairing run, the rows saved, the grid shown
// anew at the last row, and no message box; each iteration starts without the system stored.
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
        if (!saidNothing(state, program.answerer) ||
            !store.systemExists(largestSystem, &error).value_or(false)) {
            state.SkipWithError("the system was not saved");
            break;
        }
    }
    paints.report(state);
    g_ratios.keepShortest("save 998/window", state, timer);
}

// The floor: the same rows inserted by bare SQLite into a store in the same state, on a
// connection opened and closed inside the clock as the command's own is; another stays open
// throughout, as the grid's does, and deletes the system before each iteration.
void saveSystemBare(benchmark::State &state)
{
    const QString path = freshStore(QStringLiteral("save.mdb"));
    BareStoreConnection held(path);
    const auto rows = rowsOf(largestSystem);
    IterationTimer timer(state);
    for (auto _ : state) {
        held.remove(largestSystem);
        timer.start();
        bareInsert(path, largestSystem, rows);
        timer.stop();
    }
    g_ratios.keepShortest("save 998/bare", state, timer);
}

QString deleteQuestion()
{
    return QStringLiteral("Are you sure you want to delete the System %1 ?").arg(largestSystem);
}

// "Delete" of system 998 from the click to the idle program with the grid shown anew: the
// question box shown and, once it begins to paint, answered Yes, the rows deleted; each
// iteration starts with the system stored and every row shown.
void deleteSystemThroughWindow(benchmark::State &state)
{
    RunningProgram program;
    showBoxesOnce(program.answerer);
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
        program.answerer.clear();
        program.answerer.answers.enqueue(true);
        timer.start();
        program.press("cmdIzbrisiSystem");
        timer.stop();
        if (!showedOnly(state, program.answerer, deleteQuestion()))
            break;
        if (store.systemExists(largestSystem, &error).value_or(true)) {
            state.SkipWithError("the system was not deleted");
            break;
        }
    }
    paints.report(state);
    g_ratios.keepShortest("delete 998/window", state, timer);
}

// The floor: a bare question box of the same text answered Yes the same way, then the rows
// deleted by bare SQLite from a store in the same state on a connection kept open, the system
// inserted before each iteration.
void deleteSystemBare(benchmark::State &state)
{
    BareStoreConnection connection(freshStore(QStringLiteral("delete.mdb")));
    const auto rows = rowsOf(largestSystem);
    MessageBoxAnswerer answerer;
    showBoxesOnce(answerer);
    IterationTimer timer(state);
    for (auto _ : state) {
        connection.insert(largestSystem, rows);
        answerer.clear();
        answerer.answers.enqueue(true);
        timer.start();
        const bool yes = QMessageBox::question(nullptr, boxTitle, deleteQuestion(),
                                               QMessageBox::Yes | QMessageBox::No,
                                               QMessageBox::No) == QMessageBox::Yes;
        if (yes)
            connection.remove(largestSystem);
        timer.stop();
        if (!yes || !showedOnly(state, answerer, deleteQuestion()))
            break;
    }
    g_ratios.keepShortest("delete 998/bare", state, timer);
}

void printRepaints()
{
    for (const bool inDrawWindow : {false, true})
        for (const bool atEnd : {false, true}) {
            const std::string where = listName(inDrawWindow) + (atEnd ? ", at the end" : "");
            for (const int competitors : {1000, largestCompetitors})
                g_ratios.printTimeRatio("repaint of the " + where + ", " +
                                            std::to_string(competitors) +
                                            " against the baseline of 10",
                                        repaintKey(inDrawWindow, competitors, atEnd),
                                        repaintKey(inDrawWindow, 10, atEnd));
            for (const int competitors : {10, largestCompetitors})
                g_ratios.printTimeRatio("repaint of the " + where + ", " +
                                            std::to_string(competitors) +
                                            " against drawing its glyphs bare",
                                        repaintKey(inDrawWindow, competitors, atEnd),
                                        glyphFloorKey(inDrawWindow, competitors, atEnd));
            g_ratios.printTimeRatio("drawing bare the glyphs of the " + where + ", " +
                                        std::to_string(largestCompetitors) +
                                        " against the baseline of 10",
                                    glyphFloorKey(inDrawWindow, largestCompetitors, atEnd),
                                    glyphFloorKey(inDrawWindow, 10, atEnd));
        }
}

void printPairingRuns()
{
    const auto largest = g_ratios.timing(pairingKey(largestCompetitors));
    const auto smallest = g_ratios.timing(pairingKey(10));
    if (largest && smallest)
        std::printf("\"Create Pairings\" to idle: %.1f ms with %d against the baseline of "
                    "%.1f ms with 10, %.1f ms more\n",
                    largest->seconds * 1e3, largestCompetitors, smallest->seconds * 1e3,
                    (largest->seconds - smallest->seconds) * 1e3);
    const auto floor = g_ratios.timing(pairingFloorKey);
    if (largest && smallest && floor)
        std::printf("\"Create Pairings\" to idle with %d against its floor, the baseline of 10 "
                    "and the visible text bare (%.2f ms + %.2f ms): %.2f ms against %.2f ms, "
                    "ratio %.2f\n",
                    largestCompetitors, smallest->seconds * 1e3, floor->seconds * 1e3,
                    largest->seconds * 1e3, (smallest->seconds + floor->seconds) * 1e3,
                    largest->seconds / (smallest->seconds + floor->seconds));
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
BENCHMARK(pairingRunVisibleTextFloor)->UseManualTime()->Unit(benchmark::kMillisecond);
// Each case of "Save text" beside its floor: a new file, then replacing one.
BENCHMARK(saveTextPlain)
    ->ArgName("replacing")
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(saveTextThroughWindow)
    ->ArgName("replacing")
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(saveTextPlain)
    ->ArgName("replacing")
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(saveTextThroughWindow)
    ->ArgName("replacing")
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(saveSystemBare)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(saveSystemThroughWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(deleteSystemBare)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(deleteSystemThroughWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv)
{
    leaveOutSizeHintNotes();
    return runBenchmarks(argc, argv, BenchApplication::widgets, [] {
        printRepaints();
        printPairingRuns();
        for (const Target to : {Target::newFile, Target::replacing})
            g_ratios.printTimeRatio(std::string("\"Save text\" of 6550, ") +
                                        PlainTextFile::targetName(to) +
                                        ", to its box against the plain loop and a bare box",
                                    saveTextKey("window", to), saveTextKey("plain", to));
        g_ratios.printTimeRatio("saving system 998 through the window against bare SQLite",
                                "save 998/window", "save 998/bare");
        g_ratios.printTimeRatio("deleting system 998 through the window against a bare question "
                                "and bare SQLite",
                                "delete 998/window", "delete 998/bare");
    });
}
