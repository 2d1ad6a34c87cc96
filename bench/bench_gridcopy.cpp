// Copying the whole of the grid's selection over stores of about 1 and 5.85 million rows: the
// library call that makes the text, and Ctrl+A, Ctrl+C in the draw window as a user presses
// them, offscreen, to the text on the clipboard; beside the floor, a plain loop over the SQLite
// C API that reads the same rows in the same order and writes the same tab-separated UTF-8
// bytes into one buffer. Time and memory of each, in the same run.

#include "app/program.h"
#include "barestore.h"
#include "benchmessages.h"
#include "iterationtimer.h"
#include "memoryprobe.h"
#include "ratioreport.h"
#include "runbenchmarks.h"
#include "scratchfolder.h"
#include "sqlitecheck.h"
#include "store/recordsource.h"
#include "store/storefile.h"
#include "windows/bergerzreb.h"
#include "windows/clearonclicklineedit.h"
#include "windows/drawgrid.h"
#include "windows/gridcopy.h"
#include "windows/roundrobin.h"
#include "windows/zrebgridmodel.h"

#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QItemSelection>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

RatioReport g_ratios;

// The stores copied: every even system from 4 to lastSystem, and system 998, each saved as the
// program saves it.
struct StoreSize
{
    const char *name;
    int lastSystem;
};

const std::vector<StoreSize> &sizes()
{
    static const std::vector<StoreSize> measured{{"1M", 180}, {"5.85M", 400}};
    return measured;
}

struct Store
{
    QString folder;
    qint64 rows = 0;
};

const Store &storeOf(int index)
{
    static std::map<int, Store> made;
    if (const auto found = made.find(index); found != made.end())
        return found->second;
    const StoreSize &size = sizes()[std::size_t(index)];
    Store store;
    store.folder = scratchFolder().filePath(QString::fromLatin1(size.name));
    QDir().mkpath(store.folder);
    const QString path =
        freshStore(QDir(QString::fromLatin1(size.name)).filePath(StoreFile::fileName()));
    if (path != StoreFile::pathIn(store.folder))
        qFatal("the store of %s rows is not where the program looks", size.name);
    std::vector<int> systems;
    for (int system = 4; system <= size.lastSystem; system += 2)
        systems.push_back(system);
    systems.push_back(998);
    for (const int system : systems) {
        const auto rows = rowsOf(system);
        bareInsert(path, system, rows);
        store.rows += qint64(rows.size());
    }
    return made.emplace(index, store).first->second;
}

// What every copy of a size made, to check that the program made the floor's very bytes.
std::map<int, QByteArray> g_digests;
// The largest growth of the resident size and of the heap over the repetitions, by name.
std::map<std::string, double> g_peakMb;
std::map<std::string, double> g_heapMb;
std::map<int, double> g_textMb;

void checkText(benchmark::State &state, int size, const char *text, qsizetype length)
{
    const QByteArray digest =
        QCryptographicHash::hash(QByteArrayView(text, length), QCryptographicHash::Sha256);
    auto [kept, first] = g_digests.emplace(size, digest);
    if (!first && kept->second != digest)
        state.SkipWithError("the copy made other text than the floor");
    g_textMb[size] = double(length) / (1024.0 * 1024.0);
}

std::string key(const char *what, int size)
{
    return std::string(what) + "/" + sizes()[std::size_t(size)].name;
}

void report(benchmark::State &state, const char *what, int size, const IterationTimer &timer,
            const MemoryProbe &probe)
{
    state.counters["rows"] = double(storeOf(size).rows);
    state.counters["peakRssGrowthMB"] = probe.peakGrowthMb();
    state.counters["heapGrowthMB"] = probe.heapGrowthMb();
    g_ratios.keepShortest(key(what, size), state, timer);
    double &peak = g_peakMb[key(what, size)];
    peak = std::max(peak, probe.peakGrowthMb());
    double &heap = g_heapMb[key(what, size)];
    heap = std::max(heap, probe.heapGrowthMb());
}

// ---- The floor: the plain loop -----------------------------------------------------------

// A buffer that grows by doubling, written straight through a pointer.
class PlainBuffer
{
public:
    ~PlainBuffer() { std::free(m_data); }
    char *room(std::size_t wanted)
    {
        if (m_size + wanted > m_capacity) {
            m_capacity = std::max<std::size_t>(m_capacity * 2, 1 << 16);
            m_data = static_cast<char *>(std::realloc(m_data, m_capacity));
            if (!m_data)
                qFatal("out of memory");
        }
        return m_data + m_size;
    }
    void grow(std::size_t by) { m_size += by; }
    const char *data() const { return m_data; }
    std::size_t size() const { return m_size; }

private:
    char *m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

void copyFloor(benchmark::State &state)
{
    const int size = int(state.range(0));
    const Store &store = storeOf(size);
    sqlite3 *db = nullptr;
    checkSqlite(sqlite3_open_v2(QFile::encodeName(StoreFile::pathIn(store.folder)).constData(), &db,
                                SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr),
                db, "open");
    IterationTimer timer(state);
    MemoryProbe probe;
    for (auto _ : state) {
        probe.start();
        timer.start();
        PlainBuffer text;
        static constexpr char captions[] = "Kolo\tBijeli\tCrni\tSystem\n";
        std::memcpy(text.room(sizeof captions - 1), captions, sizeof captions - 1);
        text.grow(sizeof captions - 1);
        sqlite3_stmt *rows = nullptr;
        checkSqlite(sqlite3_prepare_v2(db,
                                       "SELECT Kolo, Bijeli, Crni, System FROM Zreb "
                                       "ORDER BY System, Kolo, Bijeli, Crni, rowid",
                                       -1, &rows, nullptr),
                    db, "rows");
        while (sqlite3_step(rows) == SQLITE_ROW) {
            char *const begin = text.room(4 * 21);
            char *at = begin;
            for (int column = 0; column < 4; ++column) {
                at = std::to_chars(at, at + 20, sqlite3_column_int64(rows, column)).ptr;
                *at++ = column < 3 ? '\t' : '\n';
            }
            text.grow(std::size_t(at - begin));
        }
        sqlite3_finalize(rows);
        timer.stop();
        probe.stop();
        checkText(state, size, text.data(), qsizetype(text.size()));
    }
    sqlite3_close(db);
    report(state, "floor", size, timer, probe);
}

// ---- The program ---------------------------------------------------------------------------

void copyLibrary(benchmark::State &state)
{
    const int size = int(state.range(0));
    const Store &store = storeOf(size);
    ZrebGridModel model;
    QString error;
    if (!model.reload(StoreFile::pathIn(store.folder), RecordSource::allRows(), &error))
        qFatal("%s", qPrintable(error));
    if (model.rowCount() != store.rows)
        qFatal("the grid shows %d of %lld rows", model.rowCount(), store.rows);
    const QItemSelection all(model.index(0, 0),
                             model.index(model.rowCount() - 1, ZrebGridModel::ColumnCount - 1));
    IterationTimer timer(state);
    MemoryProbe probe;
    for (auto _ : state) {
        probe.start();
        timer.start();
        QByteArray copied;
        QString copyError;
        const GridCopy::Outcome outcome = GridCopy::text(model, all, &copied, &copyError);
        timer.stop();
        probe.stop();
        if (outcome != GridCopy::Outcome::Copied)
            state.SkipWithError(qPrintable(copyError));
        checkText(state, size, copied.constData(), copied.size());
    }
    report(state, "library", size, timer, probe);
}

// Ctrl+A and Ctrl+C in the draw window's grid, from the press of Ctrl+C to the text on the
// clipboard: the selection read, the long work with its progress box and repaints, the
// clipboard set.
void copyWindow(benchmark::State &state)
{
    const int size = int(state.range(0));
    const Store &store = storeOf(size);
    BenchMessages messages{BenchMessages::Echo::printed};
    Program program(store.folder, messages);
    program.start();
    program.pairingWindow().playersBox()->setText(QStringLiteral("4"));
    program.pairingWindow().goButton()->click();
    BergerZreb &window = *program.drawWindow();
    auto *grid = window.findChild<DrawGrid *>(QStringLiteral("DBGrid1"));
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window) || grid->model()->rowCount() != store.rows)
        qFatal("the draw window does not show every row of the store");
    // The window names its columns in the program's words; the floor writes the field names.
    for (int column = 0; column < ZrebGridModel::ColumnCount; ++column)
        grid->model()->setHeaderData(
            column, Qt::Horizontal,
            QString::fromLatin1(std::array{"Kolo", "Bijeli", "Crni", "System"}[column]));
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
    if (grid->selectionModel()->selection().size() != 1)
        qFatal("Ctrl+A did not select every row");
    IterationTimer timer(state);
    MemoryProbe probe;
    for (auto _ : state) {
        QApplication::clipboard()->clear();
        // The progress box of the copy before took the window's activation, and the long
        // work held the grid back, which gave up the focus; the user clicks back into it.
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            state.SkipWithError("the draw window did not become active again");
        grid->setFocus();
        QCoreApplication::processEvents();
        probe.start();
        timer.start();
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        timer.stop();
        probe.stop();
        const QMimeData *copied = QApplication::clipboard()->mimeData();
        const QByteArray text = copied ? copied->data(QStringLiteral("text/plain")) : QByteArray();
        if (messages.told() > 0 || text.isEmpty())
            state.SkipWithError("Ctrl+C put no text on the clipboard");
        checkText(state, size, text.constData(), text.size());
    }
    QApplication::clipboard()->clear();
    report(state, "window", size, timer, probe);
}

void everySize(benchmark::internal::Benchmark *benchmark)
{
    for (int size = 0; size < int(sizes().size()); ++size)
        benchmark->Arg(size);
}

} // namespace

BENCHMARK(copyFloor)
    ->Apply(everySize)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(copyLibrary)
    ->Apply(everySize)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(copyWindow)
    ->Apply(everySize)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv, BenchApplication::widgets, [] {
        for (int size = 0; size < int(sizes().size()); ++size) {
            const std::string over = std::string(" of ") + sizes()[std::size_t(size)].name +
                                     " rows against the plain loop";
            g_ratios.printTimeRatio("the copy's text" + over, key("library", size),
                                    key("floor", size));
            g_ratios.printTimeRatio("Ctrl+C in the window" + over, key("window", size),
                                    key("floor", size));
            if (!g_textMb.count(size))
                continue;
            std::printf("memory for the copy of %s rows, its text %.1f MB: growth of the "
                        "resident size and of the heap: the copy's text %.1f and %.1f MB, "
                        "Ctrl+C %.1f and %.1f MB, the plain loop %.1f and %.1f MB\n",
                        sizes()[std::size_t(size)].name, g_textMb[size],
                        g_peakMb[key("library", size)], g_heapMb[key("library", size)],
                        g_peakMb[key("window", size)], g_heapMb[key("window", size)],
                        g_peakMb[key("floor", size)], g_heapMb[key("floor", size)]);
        }
    });
}
