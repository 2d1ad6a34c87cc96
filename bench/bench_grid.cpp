// The grid over about a million stored rows: the first painted page, "show all" again, the
// last row and a row in the middle, each beside the bare SQLite statements that are their
// floor, and the memory the grid takes whatever the number of rows.

#include "core/messages.h"
#include "iterationtimer.h"
#include "memoryprobe.h"
#include "ratioreport.h"
#include "runbenchmarks.h"
#include "scratchfolder.h"
#include "sqlitecheck.h"
#include "store/recordsource.h"
#include "store/storefile.h"
#include "windows/datacontrol.h"
#include "windows/zrebgridmodel.h"

#include <QFile>
#include <QHeaderView>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <memory>

namespace {

RatioReport g_ratios;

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

// A store with rows of the right shape for every even system from 4 to lastSystem and,
// when asked, system 998: rounds 1 … N − 1 of N / 2 games each.
QString filledStore(const QString &name, int lastSystem, bool withLargest)
{
    const QString path = scratchFolder().filePath(name);
    if (!StoreFile::prepare(path).ready)
        qFatal("the store file %s could not be prepared", qPrintable(path));
    sqlite3 *db = nullptr;
    checkSqlite(
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr),
        db, "open");
    checkSqlite(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db, "begin");
    sqlite3_stmt *insert = nullptr;
    checkSqlite(
        sqlite3_prepare_v2(db, "INSERT INTO Zreb (Kolo, Bijeli, Crni, System) VALUES (?, ?, ?, ?)",
                           -1, &insert, nullptr),
        db, "prepare");
    const auto addSystem = [&](int competitors) {
        sqlite3_bind_int(insert, 4, competitors);
        for (int round = 1; round < competitors; ++round)
            for (int game = 0; game < competitors / 2; ++game) {
                sqlite3_bind_int(insert, 1, round);
                sqlite3_bind_int(insert, 2, (game + round) % competitors + 1);
                sqlite3_bind_int(insert, 3, (competitors - game + round) % competitors + 1);
                checkSqlite(sqlite3_step(insert), db, "insert");
                sqlite3_reset(insert);
            }
    };
    for (int system = 4; system <= lastSystem; system += 2)
        addSystem(system);
    if (withLargest)
        addSystem(998);
    sqlite3_finalize(insert);
    checkSqlite(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db, "commit");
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
    IterationTimer timer(state);
    for (auto _ : state) {
        auto control = controlOn(path, messages);
        auto grid = gridOver(*control);
        timer.start();
        const bool refreshed = control->refresh();
        grid->grab();
        timer.stop();
        if (!refreshed)
            state.SkipWithError("refresh failed");
    }
    g_ratios.keep("firstPage", state, timer.totalSeconds());
}

// "show all" again on the open control, the grid painted anew.
void showAllAgain(benchmark::State &state)
{
    CountingMessages messages;
    auto control = controlOn(millionRows(), messages);
    auto grid = gridOver(*control);
    control->refresh();
    grid->grab();
    IterationTimer timer(state);
    for (auto _ : state) {
        timer.start();
        const bool refreshed = control->refresh();
        grid->grab();
        timer.stop();
        if (!refreshed)
            state.SkipWithError("refresh failed");
    }
    state.counters["rows"] = control->recordCount();
    g_ratios.keep("showAllAgain", state, timer.totalSeconds());
}

// A bare connection to the file of about a million rows, for the floors.
sqlite3 *openMillionRows()
{
    sqlite3 *db = nullptr;
    checkSqlite(sqlite3_open_v2(QFile::encodeName(millionRows()).constData(), &db,
                                SQLITE_OPEN_READWRITE, nullptr),
                db, "open");
    return db;
}

// The floor of "show all": the count and the first page through SQLite itself.
void showAllBare(benchmark::State &state)
{
    sqlite3 *db = openMillionRows();
    IterationTimer timer(state);
    for (auto _ : state) {
        timer.start();
        sqlite3_stmt *count = nullptr;
        checkSqlite(sqlite3_prepare_v2(db, "SELECT count(*) FROM Zreb", -1, &count, nullptr), db,
                    "count");
        checkSqlite(sqlite3_step(count), db, "count");
        benchmark::DoNotOptimize(sqlite3_column_int(count, 0));
        sqlite3_finalize(count);
        sqlite3_stmt *page = nullptr;
        checkSqlite(
            sqlite3_prepare_v2(db,
                               "SELECT rowid, Kolo, Bijeli, Crni, System FROM Zreb ORDER BY "
                               "System, Kolo, Bijeli, Crni, rowid LIMIT 256",
                               -1, &page, nullptr),
            db, "page");
        while (sqlite3_step(page) == SQLITE_ROW)
            benchmark::DoNotOptimize(sqlite3_column_int(page, 1));
        sqlite3_finalize(page);
        timer.stop();
    }
    sqlite3_close(db);
    g_ratios.keep("showAllBare", state, timer.totalSeconds());
}

// Moving to a row of a freshly refreshed grid and reading it (its page of rows); the grid
// then scrolls there and paints, untimed. The position is a fraction of the row count.
void moveTo(benchmark::State &state, const char *key, double fraction)
{
    CountingMessages messages;
    auto control = controlOn(millionRows(), messages);
    auto grid = gridOver(*control);
    IterationTimer timer(state);
    for (auto _ : state) {
        control->refresh();
        grid->grab();
        timer.start();
        const int row = int((control->recordCount() - 1) * fraction);
        control->setCurrentRow(row);
        const bool read = control->currentRecord().has_value();
        timer.stop();
        if (!read)
            state.SkipWithError("the row could not be read");
        grid->scrollTo(control->model()->index(row, 0));
        grid->grab();
    }
    g_ratios.keep(key, state, timer.totalSeconds());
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
    sqlite3 *db = openMillionRows();
    IterationTimer timer(state);
    for (auto _ : state) {
        timer.start();
        sqlite3_stmt *last = nullptr;
        checkSqlite(
            sqlite3_prepare_v2(db,
                               "SELECT rowid, Kolo, Bijeli, Crni, System FROM Zreb ORDER BY "
                               "System DESC, Kolo DESC, Bijeli DESC, Crni DESC, rowid DESC LIMIT 1",
                               -1, &last, nullptr),
            db, "last");
        checkSqlite(sqlite3_step(last), db, "last");
        benchmark::DoNotOptimize(sqlite3_column_int(last, 4));
        sqlite3_finalize(last);
        timer.stop();
    }
    sqlite3_close(db);
    g_ratios.keep("lastRowBare", state, timer.totalSeconds());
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
            MemoryProbe probe;
            probe.start();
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
            probe.stop();
            (painted ? withGridKiB : controlKiB) = probe.heapGrowthKib();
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
    return runBenchmarks(argc, argv, BenchApplication::widgets, [] {
        g_ratios.printTimeRatio("show all over about a million rows against the bare statements",
                                "showAllAgain", "showAllBare");
        g_ratios.printTimeRatio("the first page from a new control against the bare statements",
                                "firstPage", "showAllBare");
        g_ratios.printTimeRatio("moving to the last row against the bare statement", "moveLast",
                                "lastRowBare");
        g_ratios.printTimeRatio("moving to the middle row against the bare statement",
                                "moveToMiddle", "lastRowBare");
    });
}
