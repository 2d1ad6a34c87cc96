// The grid over about a million stored rows: the first painted page, "show all" again, the
// last row and a row in the middle, each beside the bare SQLite statements that are their
// floor, and the memory the grid takes whatever the number of rows.

#include "datacontrol.h"
#include "messages.h"
#include "recordsource.h"
#include "storefile.h"
#include "zrebgridmodel.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

std::map<std::string, double> g_meanSeconds;

void keepMean(benchmark::State &state, const char *key, double totalSeconds)
{
    g_meanSeconds[key] = totalSeconds / double(state.iterations());
}

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Messages nobody answers: a benchmark that has to tell something has failed anyway.
class CountingMessages final : public Messages
{
public:
    void inform(const QString &text) override
    {
        ++told;
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
    bool confirm(const QString &) override { return false; }
    int told = 0;
};

void check(int result, sqlite3 *db, const char *what)
{
    if (result != SQLITE_OK && result != SQLITE_DONE && result != SQLITE_ROW)
        qFatal("%s: %s", what, sqlite3_errmsg(db));
}

const QTemporaryDir &folder()
{
    static const QTemporaryDir dir(QStringLiteral("/tmp/bench_grid-XXXXXX"));
    return dir;
}

// A store with rows of the right shape for every even system from 4 to lastSystem and,
// when asked, system 998: rounds 1 … N − 1 of N / 2 games each.
QString filledStore(const QString &name, int lastSystem, bool withLargest)
{
    const QString path = folder().filePath(name);
    if (!StoreFile::prepare(path).ready)
        qFatal("the store file %s could not be prepared", qPrintable(path));
    sqlite3 *db = nullptr;
    check(sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr),
          db, "open");
    check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db, "begin");
    sqlite3_stmt *insert = nullptr;
    check(sqlite3_prepare_v2(db,
                             "INSERT INTO Zreb (Kolo, Bijeli, Crni, System) VALUES (?, ?, ?, ?)",
                             -1, &insert, nullptr),
          db, "prepare");
    const auto addSystem = [&](int competitors) {
        sqlite3_bind_int(insert, 4, competitors);
        for (int round = 1; round < competitors; ++round)
            for (int game = 0; game < competitors / 2; ++game) {
                sqlite3_bind_int(insert, 1, round);
                sqlite3_bind_int(insert, 2, (game + round) % competitors + 1);
                sqlite3_bind_int(insert, 3, (competitors - game + round) % competitors + 1);
                check(sqlite3_step(insert), db, "insert");
                sqlite3_reset(insert);
            }
    };
    for (int system = 4; system <= lastSystem; system += 2)
        addSystem(system);
    if (withLargest)
        addSystem(998);
    sqlite3_finalize(insert);
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db, "commit");
    sqlite3_close(db);
    return path;
}

const QString &millionRows()
{
    static const QString path = filledStore(QStringLiteral("million.mdb"), 180, true);
    return path;
}

const QString &fewRows()
{
    static const QString path = filledStore(QStringLiteral("few.mdb"), 20, false);
    return path;
}

// The draw window's grid: its size, row height and column widths.
std::unique_ptr<QTableView> gridOver(DataControl &control)
{
    auto grid = std::make_unique<QTableView>();
    grid->setModel(control.model());
    grid->resize(329, 321);
    grid->verticalHeader()->setDefaultSectionSize(16);
    grid->horizontalHeader()->setDefaultSectionSize(66);
    grid->show();
    return grid;
}

std::unique_ptr<DataControl> controlOn(const QString &path, CountingMessages &messages)
{
    auto control = std::make_unique<DataControl>(messages, nullptr);
    control->setDatabaseName(path);
    control->setRecordSource(RecordSource::allRows());
    return control;
}

// From a control that has never opened the file to the first rows painted in the grid.
void firstPage(benchmark::State &state)
{
    const QString &path = millionRows();
    CountingMessages messages;
    double total = 0;
    for (auto _ : state) {
        auto control = controlOn(path, messages);
        auto grid = gridOver(*control);
        const auto start = Clock::now();
        if (!control->refresh())
            state.SkipWithError("refresh failed");
        grid->grab();
        const double seconds = secondsSince(start);
        state.SetIterationTime(seconds);
        total += seconds;
    }
    keepMean(state, "firstPage", total);
}

// "show all" again on the open control, the grid painted anew.
void showAllAgain(benchmark::State &state)
{
    CountingMessages messages;
    auto control = controlOn(millionRows(), messages);
    auto grid = gridOver(*control);
    control->refresh();
    grid->grab();
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (!control->refresh())
            state.SkipWithError("refresh failed");
        grid->grab();
        const double seconds = secondsSince(start);
        state.SetIterationTime(seconds);
        total += seconds;
    }
    state.counters["rows"] = control->recordCount();
    keepMean(state, "showAllAgain", total);
}

// The floor of "show all": the count and the first page through SQLite itself.
void showAllBare(benchmark::State &state)
{
    sqlite3 *db = nullptr;
    check(sqlite3_open_v2(QFile::encodeName(millionRows()).constData(), &db, SQLITE_OPEN_READWRITE,
                          nullptr),
          db, "open");
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        sqlite3_stmt *count = nullptr;
        check(sqlite3_prepare_v2(db, "SELECT count(*) FROM Zreb", -1, &count, nullptr), db,
              "count");
        check(sqlite3_step(count), db, "count");
        benchmark::DoNotOptimize(sqlite3_column_int(count, 0));
        sqlite3_finalize(count);
        sqlite3_stmt *page = nullptr;
        check(sqlite3_prepare_v2(db,
                                 "SELECT rowid, Kolo, Bijeli, Crni, System FROM Zreb ORDER BY "
                                 "System, Kolo, Bijeli, Crni, rowid LIMIT 256",
                                 -1, &page, nullptr),
              db, "page");
        while (sqlite3_step(page) == SQLITE_ROW)
            benchmark::DoNotOptimize(sqlite3_column_int(page, 1));
        sqlite3_finalize(page);
        const double seconds = secondsSince(start);
        state.SetIterationTime(seconds);
        total += seconds;
    }
    sqlite3_close(db);
    keepMean(state, "showAllBare", total);
}

// Moving to a row of a freshly refreshed grid and reading it (its page of rows); the grid
// then scrolls there and paints, untimed. The position is a fraction of the row count.
void moveTo(benchmark::State &state, const char *key, double fraction)
{
    CountingMessages messages;
    auto control = controlOn(millionRows(), messages);
    auto grid = gridOver(*control);
    double total = 0;
    for (auto _ : state) {
        control->refresh();
        grid->grab();
        const auto start = Clock::now();
        const int row = int((control->recordCount() - 1) * fraction);
        control->setCurrentRow(row);
        if (!control->currentRecord())
            state.SkipWithError("the row could not be read");
        const double seconds = secondsSince(start);
        grid->scrollTo(control->model()->index(row, 0));
        grid->grab();
        state.SetIterationTime(seconds);
        total += seconds;
    }
    keepMean(state, key, total);
}

void moveLast(benchmark::State &state)
{
    moveTo(state, "moveLast", 1.0);
}

void moveToMiddle(benchmark::State &state)
{
    moveTo(state, "moveToMiddle", 0.5);
}

// The floor of the last row: the one statement that finds it.
void lastRowBare(benchmark::State &state)
{
    sqlite3 *db = nullptr;
    check(sqlite3_open_v2(QFile::encodeName(millionRows()).constData(), &db, SQLITE_OPEN_READWRITE,
                          nullptr),
          db, "open");
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        sqlite3_stmt *last = nullptr;
        check(
            sqlite3_prepare_v2(db,
                               "SELECT rowid, Kolo, Bijeli, Crni, System FROM Zreb ORDER BY "
                               "System DESC, Kolo DESC, Bijeli DESC, Crni DESC, rowid DESC LIMIT 1",
                               -1, &last, nullptr),
            db, "last");
        check(sqlite3_step(last), db, "last");
        benchmark::DoNotOptimize(sqlite3_column_int(last, 4));
        sqlite3_finalize(last);
        const double seconds = secondsSince(start);
        state.SetIterationTime(seconds);
        total += seconds;
    }
    sqlite3_close(db);
    keepMean(state, "lastRowBare", total);
}

std::size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// The heap a control holds after refresh, the last row and 200 jumps across the rows, by
// itself and with a grid painted over it: the model keeps a few pages and the connection
// its page cache; the grid's row header keeps a few bytes for every row.
void gridMemory(benchmark::State &state, const QString &path)
{
    CountingMessages messages;
    double controlKiB = 0;
    double withGridKiB = 0;
    int rows = 0;
    for (auto _ : state) {
        for (const bool painted : {false, true}) {
            const std::size_t before = heapInUse();
            auto control = controlOn(path, messages);
            std::unique_ptr<QTableView> grid;
            if (painted)
                grid = gridOver(*control);
            control->refresh();
            control->moveLast();
            if (grid) {
                grid->scrollTo(control->model()->index(control->currentRow(), 0));
                grid->grab();
            }
            rows = control->recordCount();
            for (int jump = 1; jump <= 200; ++jump) {
                control->setCurrentRow(int(qint64(rows) * jump / 201));
                benchmark::DoNotOptimize(control->currentRecord());
            }
            (painted ? withGridKiB : controlKiB) = double(heapInUse() - before) / 1024.0;
        }
    }
    state.counters["rows"] = rows;
    state.counters["controlKiB"] = controlKiB;
    state.counters["withGridKiB"] = withGridKiB;
}

void gridMemoryMillion(benchmark::State &state)
{
    gridMemory(state, millionRows());
}

void gridMemoryFew(benchmark::State &state)
{
    gridMemory(state, fewRows());
}

void printRatio(const char *what, const std::string &ours, const std::string &floor)
{
    const auto o = g_meanSeconds.find(ours);
    const auto f = g_meanSeconds.find(floor);
    if (o == g_meanSeconds.end() || f == g_meanSeconds.end() || f->second <= 0)
        return;
    std::printf("%s: %.2f ms against the bare %.2f ms, ratio %.1f\n", what, o->second * 1e3,
                f->second * 1e3, o->second / f->second);
}

} // namespace

BENCHMARK(firstPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(showAllBare)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(showAllAgain)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(lastRowBare)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(moveLast)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(moveToMiddle)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(gridMemoryFew)->Iterations(1);
BENCHMARK(gridMemoryMillion)->Iterations(1);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printRatio("show all over about a million rows", "showAllAgain", "showAllBare");
    printRatio("the first page from a new control", "firstPage", "showAllBare");
    printRatio("moving to the last row", "moveLast", "lastRowBare");
    printRatio("moving to the middle row", "moveToMiddle", "lastRowBare");
    return 0;
}
