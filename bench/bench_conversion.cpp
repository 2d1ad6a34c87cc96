// Converting an old Access-format store, beside its floor in one run. The program's side is
// measured twice: as the library call the draw window makes (the reader process started, its
// rows read from the pipe, checked and stored, the new store put in the old file's place with
// the original kept), and through the window, from the click on "Create Pairings" that opens
// the draw window, over the real question answered Yes as soon as it paints and the progress
// of the long work, until the program is idle with the converted rows in its grid. The reader
// is the stand-in that sends well-formed rows as fast as a pipe takes them,
// so the figure is the program's own cost. The floor streams the same rows from the same
// child through a pipe into a bare store of the same shape: plain reads of the pipe, the
// numbers parsed from the bytes, many rows to a statement in one transaction, the index and
// the counts made once after the rows, committed on the disk and renamed into place. The
// figures are the shortest iteration of each.

#include "app/program.h"
#include "app/qmessageboxmessages.h"
#include "conversion/legacyconversion.h"
#include "conversion/legacyreaderprocess.h"
#include "idleloop.h"
#include "iterationtimer.h"
#include "messageboxanswerer.h"
#include "ratioreport.h"
#include "runbenchmarks.h"
#include "scratchfolder.h"
#include "sqlitecheck.h"
#include "store/schema.h"
#include "windows/bergerzreb.h"
#include "windows/clearonclicklineedit.h"
#include "windows/roundrobin.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

RatioReport g_ratios;

constexpr const char readerWay[] = "rows of systems";

// The stand-in reader sends this many rows in the benchmark's environment.
void askReaderFor(qint64 rows)
{
    qputenv("RR_FAKE_READER", readerWay);
    qputenv("RR_FAKE_READER_ROWS", QByteArray::number(rows));
}

// A folder of its own holding an old-format "data.mdb" and nothing else, as a conversion
// finds it.
QString folderWithOldStore()
{
    const QString folder = scratchFolder().filePath(QStringLiteral("converting"));
    QDir(folder).removeRecursively();
    if (!QDir().mkpath(folder) ||
        !QFile::copy(QStringLiteral(LEGACY_FIXTURE), QDir(folder).filePath("data.mdb")))
        qFatal("the folder %s could not be made", qPrintable(folder));
    return folder;
}

std::string benchName(const char *what, qint64 rows)
{
    return std::string(what) + "/" + std::to_string(rows);
}

void keepRate(benchmark::State &state, const IterationTimer &timer, qint64 rows)
{
    if (timer.shortestSeconds() > 0)
        state.counters["rows/s"] = double(rows) / timer.shortestSeconds();
}

void convertThroughProgram(benchmark::State &state)
{
    const qint64 rows = state.range(0);
    askReaderFor(rows);
    LegacyReaderProcess::setProgram(QStringLiteral(FAKE_READER));
    IterationTimer timer(state);
    for (auto _ : state) {
        const QString folder = folderWithOldStore();
        LegacyReaderProcess reader;
        QString kept;
        QString error;
        // The window's progress hears of every row; here it only lets the work go on.
        const CancellableProgress goOn = [](qint64, qint64) { return true; };
        timer.start();
        const LegacyConversion::Outcome outcome =
            LegacyConversion::convert(folder, reader, &kept, &error, goOn);
        timer.stop();
        if (outcome != LegacyConversion::Outcome::converted)
            state.SkipWithError(qPrintable(error));
    }
    keepRate(state, timer, rows);
    g_ratios.keepShortest(benchName("convertThroughProgram", rows), state, timer);
}

void convertThroughWindow(benchmark::State &state)
{
    const qint64 rows = state.range(0);
    askReaderFor(rows);
    LegacyReaderProcess::setProgram(QStringLiteral(FAKE_READER));
    MessageBoxAnswerer answerer;
    IterationTimer timer(state);
    for (auto _ : state) {
        const QString folder = folderWithOldStore();
        QMessageBoxMessages messages;
        Program program(folder, messages);
        program.start();
        program.pairingWindow().playersBox()->setText(QStringLiteral("10"));
        auto *run = program.pairingWindow().findChild<QPushButton *>(QStringLiteral("cmdGo"));
        runToIdle();
        answerer.clear();
        answerer.answers.enqueue(true);
        timer.start();
        QTest::mouseClick(run, Qt::LeftButton);
        runToIdle();
        timer.stop();
        const auto *grid = program.drawWindow()
                               ? program.drawWindow()->findChild<QAbstractItemView *>("DBGrid1")
                               : nullptr;
        if (answerer.shown().size() != 1 || !grid || grid->model()->rowCount() != rows) {
            // A message box's lines as one, so the benchmark's report shows all of it.
            state.SkipWithError(answerer.shown().size() > 1
                                    ? qPrintable(answerer.shown().at(1).text.simplified())
                                    : "the window did not convert the old store");
            break;
        }
    }
    keepRate(state, timer, rows);
    g_ratios.keepShortest(benchName("convertThroughWindow", rows), state, timer);
}

// The floor's store: the table filled from the rows as they come, many to a statement, then
// the index and the counts made once, as the program's store has them.
class BareBuilder
{
public:
    static constexpr int rowsPerStatement = 256;

    explicit BareBuilder(const QByteArray &path)
    {
        checkSqlite(sqlite3_open(path.constData(), &m_db), m_db, "open");
        run(Schema::useRollbackJournal);
        run(Schema::commitToDisk);
        run(Schema::roomToBuild);
        run(Schema::begin);
        run(Schema::createTable);
        std::string sql = "INSERT INTO Zreb (Kolo, Bijeli, Crni, System) VALUES (?, ?, ?, ?)";
        for (int row = 1; row < rowsPerStatement; ++row)
            sql += ", (?, ?, ?, ?)";
        checkSqlite(sqlite3_prepare_v2(m_db, sql.c_str(), -1, &m_many, nullptr), m_db, "prepare");
        checkSqlite(sqlite3_prepare_v2(m_db, Schema::insertRow, -1, &m_one, nullptr), m_db,
                    "prepare");
    }

    void add(const std::array<int, 4> &values)
    {
        for (int field = 0; field < 4; ++field)
            sqlite3_bind_int(m_many, m_pending * 4 + field + 1, values[field]);
        m_rest[m_pending] = values;
        if (++m_pending == rowsPerStatement) {
            step(m_many);
            m_pending = 0;
        }
    }

    void finish()
    {
        for (int row = 0; row < m_pending; ++row) {
            for (int field = 0; field < 4; ++field)
                sqlite3_bind_int(m_one, field + 1, m_rest[row][field]);
            step(m_one);
        }
        sqlite3_finalize(m_many);
        sqlite3_finalize(m_one);
        run(Schema::createIndex);
        for (const char *sql : Schema::beginRowCounts)
            run(sql);
        run(Schema::countEveryRound);
        for (const char *sql : Schema::endRowCounts)
            run(sql);
        run(Schema::commit);
        checkSqlite(sqlite3_close(m_db), m_db, "close");
    }

private:
    void step(sqlite3_stmt *statement)
    {
        checkSqlite(sqlite3_step(statement), m_db, "insert");
        sqlite3_reset(statement);
    }

    void run(const char *sql)
    {
        checkSqlite(sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr), m_db, sql);
    }

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_many = nullptr;
    sqlite3_stmt *m_one = nullptr;
    std::array<std::array<int, 4>, rowsPerStatement> m_rest{};
    int m_pending = 0;
};

// The four numbers of a line "row =<Kolo> =<Bijeli> =<Crni> =<System>".
bool parseRow(const char *at, const char *end, std::array<int, 4> *values)
{
    if (end - at < 4 || std::memcmp(at, "row ", 4) != 0)
        return false;
    at += 4;
    for (int &value : *values) {
        if (at == end || *at != '=')
            return false;
        const auto parsed = std::from_chars(at + 1, end, value);
        if (parsed.ec != std::errc())
            return false;
        at = parsed.ptr + (parsed.ptr != end);
    }
    return true;
}

// Starts the reader with its output into a pipe; the pipe's reading end.
int startReader(const QByteArray &store, pid_t *reader)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        qFatal("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    char program[] = FAKE_READER;
    char *arguments[] = {program, const_cast<char *>(store.constData()), nullptr};
    if (posix_spawn(reader, program, &actions, nullptr, arguments, environ) != 0)
        qFatal("the reader did not start");
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    return ends[0];
}

// Every row line of the pipe to the builder, read a large buffer at a time.
void storeEveryRow(int pipe, BareBuilder &builder)
{
    std::vector<char> buffer(1 << 20);
    std::size_t held = 0;
    for (;;) {
        const ssize_t got = ::read(pipe, buffer.data() + held, buffer.size() - held);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        held += std::size_t(got);
        const char *at = buffer.data();
        const char *end = at + held;
        std::array<int, 4> values;
        while (const char *lineEnd = static_cast<const char *>(std::memchr(at, '\n', end - at))) {
            if (parseRow(at, lineEnd, &values))
                builder.add(values);
            at = lineEnd + 1;
        }
        held = std::size_t(end - at);
        std::memmove(buffer.data(), at, held);
    }
}

void syncFolder(const QByteArray &folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0)
        qFatal("the folder could not be synced");
    ::close(fd);
}

void convertBare(benchmark::State &state)
{
    const qint64 rows = state.range(0);
    askReaderFor(rows);
    IterationTimer timer(state);
    for (auto _ : state) {
        const QDir folder(folderWithOldStore());
        const QByteArray store = QFile::encodeName(folder.filePath("data.mdb"));
        const QByteArray building = QFile::encodeName(folder.filePath("data.mdb.bare"));
        const QByteArray kept = QFile::encodeName(folder.filePath("data-access.mdb"));
        timer.start();
        pid_t reader = 0;
        const int pipe = startReader(store, &reader);
        BareBuilder builder(building);
        storeEveryRow(pipe, builder);
        builder.finish();
        ::close(pipe);
        int status = 0;
        ::waitpid(reader, &status, 0);
        if (::link(store.constData(), kept.constData()) != 0 ||
            ::rename(building.constData(), store.constData()) != 0)
            qFatal("the new store was not put in place");
        syncFolder(QFile::encodeName(folder.path()));
        timer.stop();
    }
    keepRate(state, timer, rows);
    g_ratios.keepShortest(benchName("convertBare", rows), state, timer);
}

} // namespace

BENCHMARK(convertBare)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(convertThroughProgram)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(convertThroughWindow)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv, BenchApplication::widgets, [] {
        for (const qint64 rows : {1'000'000, 10'000'000}) {
            const std::string floor = benchName("convertBare", rows);
            const std::string what = "converting " + std::to_string(rows) + " rows ";
            g_ratios.printTimeRatio(what + "as a library call against the bare pipe into SQLite",
                                    benchName("convertThroughProgram", rows), floor);
            g_ratios.printTimeRatio(what + "through the window against the bare pipe into SQLite",
                                    benchName("convertThroughWindow", rows), floor);
        }
    });
}
