// The pairing run at the top of its domain and for 1000 competitors: "Create Pairings" up
// to the first screenful of both round-line lists, with its extra memory, and on the screen
// up to the new lines painted; and every code line, numbered code line and round line made
// through the lists, each beside its floor in the same run, a table loop (the text of every
// competitor prepared once per schedule, copied per game), and the ratios.

#include "core/codelinelist.h"
#include "core/messages.h"
#include "core/numberedcodelinelist.h"
#include "core/roundlinelist.h"
#include "iterationtimer.h"
#include "memoryprobe.h"
#include "ratioreport.h"
#include "runbenchmarks.h"
#include "schedulelistings.h"
#include "windows/clearonclicklineedit.h"
#include "windows/drawwindowaccess.h"
#include "windows/roundrobin.h"

#include <QAbstractItemDelegate>
#include <QByteArray>
#include <QCoreApplication>
#include <QListView>
#include <QPointer>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// A screenful of either list: the rows a view asks for before the user sees anything.
constexpr int screenful = 30;

// Formatting timings by "<benchmark>/<competitors>", for the ratios printed at the end.
RatioReport g_ratios;

std::string timingKey(const char *benchmark, int competitors)
{
    return std::string(benchmark) + '/' + std::to_string(competitors);
}

// The draw window as the run sees it, without a window: a list it owns, a show that does
// nothing; the run never prints, so neither does it.
class BenchDrawWindow final : public DrawWindowAccess
{
public:
    DerivedLineList &combinations() override { return m_combinations; }
    void showDrawWindow() override {}
    void printRounds(const LineList &, QWidget *) override {}
    void saveRoundsAsPdf(const LineList &, QWidget *) override {}

private:
    RoundLineList m_combinations;
};

// Within the domain the run shows no message; any text that does come is kept to fail
// the benchmark with.
class BenchMessages final : public Messages
{
public:
    void inform(const QString &text) override { m_texts << text; }
    bool confirm(const QString &text) override
    {
        m_texts << text;
        return false;
    }
    const QStringList &texts() const { return m_texts; }

private:
    QStringList m_texts;
};

// The first screenful of a list, read as a view reads it; the characters read.
qsizetype readScreenful(const QAbstractItemModel &list)
{
    qsizetype characters = 0;
    const int rows = std::min(screenful, list.rowCount());
    for (int row = 0; row < rows; ++row)
        characters += list.data(list.index(row, 0)).toString().size();
    return characters;
}

// One press of "Create Pairings" on window for count, and the first screenful of both
// lists read; false when the run did not leave the lines of that count in both.
bool runOnce(RoundRobin &window, BenchDrawWindow &drawWindow, const QString &count)
{
    window.playersBox()->setText(count);
    window.goButton()->click();
    benchmark::DoNotOptimize(readScreenful(window.roundLines()));
    benchmark::DoNotOptimize(readScreenful(drawWindow.combinations()));
    const int rounds = count.toInt() - 1;
    return window.roundLines().rowCount() == rounds &&
           drawWindow.combinations().rowCount() == rounds;
}

// Stands in front of a list's own delegate, passing everything on, and counts the rows it
// paints: a painted run waits until the list has laid out its new lines and painted them.
class PaintCounter final : public QAbstractItemDelegate
{
public:
    explicit PaintCounter(QAbstractItemView &view)
        : QAbstractItemDelegate(&view), m_inner(view.itemDelegate())
    {
        connect(m_inner, &QAbstractItemDelegate::sizeHintChanged, this,
                &QAbstractItemDelegate::sizeHintChanged);
        view.setItemDelegate(this);
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        ++m_rowsPainted;
        m_inner->paint(painter, option, index);
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return m_inner->sizeHint(option, index);
    }

    int rowsPainted() const { return m_rowsPainted; }

private:
    QPointer<QAbstractItemDelegate> m_inner;
    mutable int m_rowsPainted = 0;
};

// The longest a painted run waits for its rows on the screen before it counts as failed.
constexpr auto paintPatience = std::chrono::seconds(20);

// Lets the program handle its events until painter has painted rows beyond rowsBefore, so the
// view has laid out the new lines and a paint of them has ended; false when none came in time.
bool waitForPaintedRows(const PaintCounter &painter, int rowsBefore)
{
    const auto deadline = std::chrono::steady_clock::now() + paintPatience;
    while (painter.rowsPainted() == rowsBefore) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

// One press within the probe's stretch, timed as the iteration up to the list's new lines
// painted where a paint counter watches one; the benchmark fails when the run did not fill
// both lists or the lines were never painted.
void timedRun(benchmark::State &state, IterationTimer &timer, MemoryProbe &probe,
              RoundRobin &window, BenchDrawWindow &drawWindow, const QString &count,
              const PaintCounter *painter = nullptr)
{
    const int rowsBefore = painter ? painter->rowsPainted() : 0;
    probe.start();
    timer.start();
    const bool done = runOnce(window, drawWindow, count);
    const bool painted = !painter || waitForPaintedRows(*painter, rowsBefore);
    timer.stop();
    probe.stop();
    if (!done)
        state.SkipWithError("the run did not fill both lists");
    else if (!painted)
        state.SkipWithError("the list never painted its new lines");
}

void reportRun(benchmark::State &state, const MemoryProbe &probe, const BenchMessages &messages)
{
    if (!messages.texts().isEmpty())
        state.SkipWithError(qPrintable(messages.texts().first()));
    state.counters["peakRssGrowthMB"] = probe.peakGrowthMb();
    state.counters["heapGrowthMB"] = probe.heapGrowthMb();
}

// The first run of a pairing window: every iteration has a window of its own.
void firstRun(benchmark::State &state)
{
    const QString count = QString::number(state.range(0));
    BenchMessages messages;
    MemoryProbe probe;
    IterationTimer timer(state);
    for (auto _ : state) {
        auto drawWindow = std::make_unique<BenchDrawWindow>();
        auto window = std::make_unique<RoundRobin>(messages, *drawWindow);
        timedRun(state, timer, probe, *window, *drawWindow, count);
    }
    reportRun(state, probe, messages);
}

// The second and later runs of one window, each replacing the lines of the one before.
void laterRun(benchmark::State &state)
{
    const QString count = QString::number(state.range(0));
    BenchMessages messages;
    BenchDrawWindow drawWindow;
    RoundRobin window(messages, drawWindow);
    runOnce(window, drawWindow, count);
    MemoryProbe probe;
    IterationTimer timer(state);
    for (auto _ : state)
        timedRun(state, timer, probe, window, drawWindow, count);
    reportRun(state, probe, messages);
}

// A later run with the pairing window on the screen, up to its list's new lines laid out and
// painted.
void paintedRun(benchmark::State &state)
{
    const QString count = QString::number(state.range(0));
    BenchMessages messages;
    BenchDrawWindow drawWindow;
    RoundRobin window(messages, drawWindow);
    auto *view = window.findChild<QListView *>(QStringLiteral("List1"));
    if (!view) {
        state.SkipWithError("the pairing window has no list view");
        return;
    }
    const PaintCounter painter(*view);
    window.show();
    runOnce(window, drawWindow, count);
    if (!waitForPaintedRows(painter, 0)) {
        state.SkipWithError("the list never painted its lines");
        return;
    }
    MemoryProbe probe;
    IterationTimer timer(state);
    for (auto _ : state)
        timedRun(state, timer, probe, window, drawWindow, count, &painter);
    reportRun(state, probe, messages);
}

// The three forms of line of a schedule, each made by the lists and by its floor.
enum class Form { codeLines, numberedCodeLines, roundLines };

const char *formName(Form form)
{
    switch (form) {
    case Form::codeLines:
        return "code lines";
    case Form::numberedCodeLines:
        return "numbered code lines";
    case Form::roundLines:
        return "round lines";
    }
    return "";
}

std::string formKey(const char *benchmark, Form form, int competitors)
{
    return timingKey((std::string(benchmark) + ' ' + formName(form)).c_str(), competitors);
}

const LineList &listOf(const ScheduleListings &listings, Form form)
{
    switch (form) {
    case Form::codeLines:
        return listings.codes;
    case Form::numberedCodeLines:
        return listings.numbered;
    case Form::roundLines:
        break;
    }
    return listings.rounds;
}

// The bytes of one iteration's lines as the benchmark's throughput, and its timing kept for
// the ratios.
void reportFormatting(benchmark::State &state, const std::string &key, const IterationTimer &timer,
                      double bytes)
{
    state.SetBytesProcessed(int64_t(bytes) * int64_t(state.iterations()));
    state.counters["lineBytes"] = bytes;
    g_ratios.keep(key, state, timer.totalSeconds(), bytes);
}

// Every line of one form through the lists' own code, as the views, the text file and the
// save ask for them: one reused buffer.
template <Form form> void listFormatting(benchmark::State &state)
{
    const ScheduleListings listings(int(state.range(0)));
    const LineList &list = listOf(listings, form);
    QByteArray line;
    double bytes = 0;
    IterationTimer timer(state);
    for (auto _ : state) {
        bytes = 0;
        timer.start();
        for (int row = 0; row < list.lineCount(); ++row) {
            line.resize(0);
            list.appendLine(row, line);
            benchmark::DoNotOptimize(line.constData());
            bytes += double(line.size());
        }
        timer.stop();
    }
    reportFormatting(state, formKey("lists", form, int(state.range(0))), timer, bytes);
}

// The floor of each form: the tightest plain loop for the same bytes. The text of every
// competitor in the form is prepared once per schedule: for code lines its four-digit code
// in four bytes, side by side with the next one's; otherwise in eight-byte slots (its code and
// a blank, or its number and the "-" or blank after it), its length in the last byte, copied
// whole and moved on by that length. The games come from the closed form of the circle method:
// whites step on and blacks back round the circle, in at most three stretches between the
// steps over its ends, each stretch a loop without a comparison.
template <Form form> class TableLines
{
public:
    explicit TableLines(int competitors)
        : m_competitors(competitors), m_codes(std::size_t(competitors) + 1),
          m_whites(std::size_t(competitors) + 1), m_blacks(std::size_t(competitors) + 1),
          m_buffer(std::size_t(32 + 5 * competitors))
    {
        for (int n = 1; n <= competitors; ++n) {
            Code &code = m_codes[std::size_t(n)];
            for (int i = 3, rest = n; i >= 0; --i, rest /= 10)
                code[std::size_t(i)] = char('0' + rest % 10);
            Slot &white = m_whites[std::size_t(n)];
            Slot &black = m_blacks[std::size_t(n)];
            int length = 5;
            if constexpr (form == Form::roundLines) {
                length = int(std::to_chars(white.data(), white.data() + 4, n).ptr - white.data());
                std::memcpy(black.data(), white.data(), std::size_t(length));
                white[std::size_t(length)] = '-';
                black[std::size_t(length)] = ' ';
                ++length;
            } else {
                std::memcpy(white.data(), code.data(), code.size());
                white[4] = ' ';
                black = white;
            }
            white[7] = black[7] = char(length);
        }
    }

    // Writes the line of round (1-based) into the buffer; its length.
    std::size_t write(int round)
    {
        char *out = m_buffer.data();
        if constexpr (form == Form::numberedCodeLines) {
            std::memcpy(out, "Round#", 6);
            out = std::to_chars(out + 6, out + 17, round).ptr;
            *out++ = ' ';
        } else if constexpr (form == Form::roundLines) {
            std::memcpy(out, "Round (", 7);
            out = std::to_chars(out + 7, out + 18, round).ptr;
            *out++ = ')';
            *out++ = ' ';
        }
        const int n = m_competitors;
        const int circle = n - 1;
        // Circle place j holds 2 + (j − round + 1) mod (N − 1) in this round.
        const auto onCircle = [&](int place) { return 2 + (place - round + 1 + circle) % circle; };
        const int opponent = onCircle(n - 2);
        const Tables tables{m_codes.data(), m_whites.data(), m_blacks.data()};
        out = round % 2 == 1 ? game(out, tables, 1, opponent) : game(out, tables, opponent, 1);
        int white = onCircle(0);
        int black = onCircle(n - 3);
        for (int left = n / 2 - 1; left > 0;) {
            const int stretch = std::min({left, n - white + 1, black - 1});
            for (int i = 0; i < stretch; ++i)
                out = game(out, tables, white + i, black - i);
            left -= stretch;
            white += stretch;
            black -= stretch;
            if (white > n)
                white = 2;
            if (black < 2)
                black = n;
        }
        return std::size_t(out - m_buffer.data());
    }
    const char *data() const { return m_buffer.data(); }

private:
    using Code = std::array<char, 4>;
    using Slot = std::array<char, 8>;

    // The characters a competitor's slot adds: the form's fixed length, or the one kept.
    static int advance(const Slot &slot)
    {
        if constexpr (form == Form::numberedCodeLines)
            return 5;
        else
            return slot[7];
    }

    // The prepared texts, held apart from the object, so that what a game writes is not
    // thought to move them.
    struct Tables
    {
        const Code *codes;
        const Slot *whites;
        const Slot *blacks;
    };

    static char *game(char *out, const Tables &tables, int white, int black)
    {
        if constexpr (form == Form::codeLines) {
            std::memcpy(out, tables.codes[white].data(), 4);
            std::memcpy(out + 4, tables.codes[black].data(), 4);
            return out + 8;
        }
        const Slot &w = tables.whites[white];
        std::memcpy(out, w.data(), w.size());
        out += advance(w);
        const Slot &b = tables.blacks[black];
        std::memcpy(out, b.data(), b.size());
        return out + advance(b);
    }

    int m_competitors;
    std::vector<Code> m_codes;
    std::vector<Slot> m_whites;
    std::vector<Slot> m_blacks;
    std::vector<char> m_buffer;
};

template <Form form> void tableFormatting(benchmark::State &state)
{
    const int competitors = int(state.range(0));
    TableLines<form> lines(competitors);
    {
        // The floor must write the very lines the lists hold.
        const ScheduleListings listings(competitors);
        const LineList &list = listOf(listings, form);
        QByteArray expected;
        for (const int row : {0, 1, 2, 9, 99, 999, competitors / 2, competitors - 2}) {
            if (row >= list.lineCount())
                continue;
            expected.resize(0);
            list.appendLine(row, expected);
            if (QByteArrayView(lines.data(), qsizetype(lines.write(row + 1))) != expected) {
                state.SkipWithError("the table loop writes other lines than the lists");
                return;
            }
        }
    }
    double bytes = 0;
    IterationTimer timer(state);
    for (auto _ : state) {
        bytes = 0;
        timer.start();
        for (int round = 1; round < competitors; ++round) {
            const std::size_t length = lines.write(round);
            benchmark::DoNotOptimize(lines.data());
            bytes += double(length);
        }
        timer.stop();
    }
    reportFormatting(state, formKey("table", form, competitors), timer, bytes);
}

void printRatio(int competitors, Form form)
{
    const auto ours = g_ratios.timing(formKey("lists", form, competitors));
    const auto floor = g_ratios.timing(formKey("table", form, competitors));
    if (!ours || !floor || ours->seconds <= 0 || floor->seconds <= 0)
        return;
    std::printf("%s of %d (%.1f MB): lists %.3f ms, table floor %.3f ms, ratio %.2f\n",
                formName(form), competitors, ours->bytes / 1e6, ours->seconds * 1e3,
                floor->seconds * 1e3, ours->seconds / floor->seconds);
}

} // namespace

// The first runs come first, so their memory is not hidden in pages an earlier benchmark
// left behind.
BENCHMARK(firstRun)->Arg(6550)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(laterRun)->Arg(6550)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(paintedRun)->Arg(6550)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);
// Each form by the lists and by its floor side by side, so both see the same machine.
template <Form form> void registerFormatting()
{
    const std::string name = formName(form);
    const std::pair<const char *, void (*)(benchmark::State &)> runs[] = {
        {"lists ", &listFormatting<form>}, {"table floor ", &tableFormatting<form>}};
    for (const auto &[kind, run] : runs)
        benchmark::RegisterBenchmark((kind + name).c_str(), run)
            ->Arg(6550)
            ->Arg(1000)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
}

int main(int argc, char **argv)
{
    registerFormatting<Form::codeLines>();
    registerFormatting<Form::numberedCodeLines>();
    registerFormatting<Form::roundLines>();
    return runBenchmarks(argc, argv, BenchApplication::widgets, [] {
        for (const int competitors : {6550, 1000})
            for (const Form form : {Form::codeLines, Form::numberedCodeLines, Form::roundLines})
                printRatio(competitors, form);
    });
}
