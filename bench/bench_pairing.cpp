// The pairing run at the top of its domain and for 1000 competitors: "Create Pairings" up
// to the first screenful of both round-line lists, with its extra memory, beside its floor,
// the table loop making the same screenful (the run through the real windows up to the idle
// program, its lines painted, is bench_windows');
// and every code line, numbered code line and round line made through the lists, each beside
// its floor in the same run, and every game of FIDE's tables in two cycles beside its floor, the
// table loop for all of them (the text of every competitor prepared once per schedule, copied per
// game), and the ratios. The figures are the shortest iteration of each.

#include "benchmessages.h"
#include "core/codelinelist.h"
#include "core/numberedcodelinelist.h"
#include "core/roundlinelist.h"
#include "core/tournamentrounds.h"
#include "iterationtimer.h"
#include "memoryprobe.h"
#include "ratioreport.h"
#include "runbenchmarks.h"
#include "schedulelistings.h"
#include "windows/clearonclicklineedit.h"
#include "windows/drawwindowaccess.h"
#include "windows/roundrobin.h"

#include <QByteArray>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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
    void printRounds(const LineList &, int, QWidget *) override {}
    void saveRoundsAsPdf(const LineList &, int, QWidget *) override {}
    void saveRoundsAsCsv(const LineList &, int, QWidget *) override {}
    void saveRoundsAsCalendar(const LineList &, int, QWidget *) override {}
    void chooseRoundsOnPaper(const LineList &, QWidget *) override {}
    void editCompetitors(QWidget *) override {}
    void openResults(const LineList &, int) override {}

private:
    RoundLineList m_combinations;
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

// One press within the probe's stretch, timed as the iteration; the benchmark fails when the
// run did not fill both lists.
void timedRun(benchmark::State &state, IterationTimer &timer, MemoryProbe &probe,
              RoundRobin &window, BenchDrawWindow &drawWindow, const QString &count)
{
    probe.start();
    timer.start();
    const bool done = runOnce(window, drawWindow, count);
    timer.stop();
    probe.stop();
    if (!done)
        state.SkipWithError("the run did not fill both lists");
}

void reportRun(benchmark::State &state, const char *run, const IterationTimer &timer,
               const MemoryProbe &probe, const BenchMessages &messages)
{
    // Within the domain the run shows no message; any text that did come fails the benchmark.
    if (!messages.texts().isEmpty())
        state.SkipWithError(qPrintable(messages.texts().first()));
    state.counters["peakRssGrowthMB"] = probe.peakGrowthMb();
    state.counters["heapGrowthMB"] = probe.heapGrowthMb();
    g_ratios.keepShortest(timingKey(run, int(state.range(0))), state, timer);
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
    reportRun(state, "first run", timer, probe, messages);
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
    reportRun(state, "later run", timer, probe, messages);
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
    g_ratios.keepShortest(key, state, timer, bytes);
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

// The floor of each form: the tightest plain loop for the same bytes, the lists' own walk
// round the circle made tighter still. The text of every competitor in the form is prepared
// once per schedule in an eight-byte slot, zero beyond its characters: its four-digit code,
// the code and a blank, or its number and the "-" or blank after it. The games come from the
// closed form of the circle method: whites step on and blacks back round the circle, in at
// most three stretches between the steps over its ends; each stretch is cut where the number
// of digits of a white or a black changes, so that within a piece of it every game has the
// same length, known to the compiler: a game is the white's slot and the black's slot
// shifted behind it, put together in a register and written with one store of eight bytes,
// or of sixteen for a longer game. Code lines keep every code in four
// bytes side by side with the next, climbing and falling, so that a processor with AVX2 takes
// eight whites and eight blacks of a stretch at once and writes their eight games in two
// 32-byte stores.
// Numbered code lines keep every code with its blank in five bytes side by side, once
// climbing for the whites and once falling for the blacks, so that with SSSE3 three games
// are two 16-byte loads shuffled into two stores. Round lines keep their whites' texts side by
// side climbing and their blacks' falling in the same way, so that with SSSE3 a piece's games,
// whose lengths the compiler knows, are shuffled together from one 16-byte load of each side
// into two 16-byte stores: three games of two four-digit numbers at a time.
template <Form form> class TableLines
{
public:
    explicit TableLines(int competitors)
        : m_competitors(competitors),
          m_codes(form == Form::roundLines ? 0 : std::size_t(competitors) + 1),
          m_climbing(std::size_t(5 * (competitors + 1) + 16)),
          m_falling(std::size_t(5 * (competitors + 1) + 16)),
          m_climbingAt(form == Form::roundLines ? std::size_t(competitors) + 1 : 0),
          m_fallingAt(form == Form::roundLines ? std::size_t(competitors) + 1 : 0),
          m_whites(std::size_t(competitors) + 1), m_blacks(std::size_t(competitors) + 1),
          m_widths(std::size_t(competitors) + 1), m_buffer(std::size_t(32 + 5 * competitors + 32))
    {
        std::size_t climbingEnd = 0;
        // The decimal text of n, counted up digit by digit rather than divided out.
        Slot number{'1'};
        int digits = 1;
        for (int n = 1; n <= competitors; ++n) {
            Slot &white = m_whites[std::size_t(n)];
            Slot &black = m_blacks[std::size_t(n)];
            int width = 0;
            if constexpr (form == Form::roundLines) {
                white = number;
                black = number;
                white[std::size_t(digits)] = '-';
                black[std::size_t(digits)] = ' ';
                width = digits + 1;
                int last = digits - 1;
                while (last >= 0 && number[std::size_t(last)] == '9')
                    number[std::size_t(last--)] = '0';
                if (last >= 0) {
                    ++number[std::size_t(last)];
                } else {
                    number[0] = '1';
                    number[std::size_t(digits++)] = '0';
                }
                m_climbingAt[std::size_t(n)] = std::uint32_t(climbingEnd);
                // All eight bytes of the slot, the next text written over those beyond.
                std::memcpy(&m_climbing[climbingEnd], white.data(), sizeof(Slot));
                climbingEnd += std::size_t(width);
            } else {
                Code &code = m_codes[std::size_t(n)];
                for (int i = 3, rest = n; i >= 0; --i, rest /= 10)
                    code[std::size_t(i)] = char('0' + rest % 10);
                std::memcpy(white.data(), code.data(), code.size());
                width = 4;
                if constexpr (form == Form::codeLines)
                    std::memcpy(&m_falling[std::size_t(4 * (competitors - n))], code.data(), 4);
                if constexpr (form == Form::numberedCodeLines) {
                    white[std::size_t(width++)] = ' ';
                    std::memcpy(&m_climbing[std::size_t(5 * n)], white.data(), 5);
                    std::memcpy(&m_falling[std::size_t(5 * (competitors - n))], white.data(), 5);
                }
                black = white;
            }
            m_widths[std::size_t(n)] = width;
        }
        if constexpr (form == Form::roundLines) {
            std::size_t fallingEnd = 0;
            for (int n = competitors; n >= 1; --n) {
                const auto width = std::size_t(m_widths[std::size_t(n)]);
                m_fallingAt[std::size_t(n)] = std::uint32_t(fallingEnd);
                std::memcpy(&m_falling[fallingEnd], m_blacks[std::size_t(n)].data(), sizeof(Slot));
                fallingEnd += width;
            }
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
        out = round % 2 == 1 ? anyGame(out, 1, opponent) : anyGame(out, opponent, 1);
        int white = onCircle(0);
        int black = onCircle(n - 3);
        for (int left = n / 2 - 1; left > 0;) {
            const int stretch = std::min({left, n - white + 1, black - 1});
            out = walk(out, white, black, stretch);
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
    using Slot = std::array<char, 8>;

    // One game of any lengths, copied slot by slot.
    char *anyGame(char *out, int white, int black) const
    {
        std::memcpy(out, m_whites[std::size_t(white)].data(), sizeof(Slot));
        out += m_widths[std::size_t(white)];
        std::memcpy(out, m_blacks[std::size_t(black)].data(), sizeof(Slot));
        return out + m_widths[std::size_t(black)];
    }

    // The lowest number of as many digits as n.
    static int lowestOfItsDigits(int n)
    {
        return n >= 1000 ? 1000 : n >= 100 ? 100 : n >= 10 ? 10 : 1;
    }

    // A stretch of count games, whites climbing from white and blacks falling from black, in
    // pieces of one length of game each.
    char *walk(char *out, int white, int black, int count) const
    {
        if constexpr (form == Form::codeLines)
            return s_withAvx2 ? codesWithAvx2(out, m_codes.data(), white, black, count)
                              : codes(out, m_codes.data(), white, black, count);
        if constexpr (form == Form::numberedCodeLines)
            return s_withSsse3 ? numberedWithSsse3(out, white, black, count)
                               : piece<5, 5>(out, white, black, count);
        while (count > 0) {
            const int piece = std::min({count, 10 * lowestOfItsDigits(white) - white,
                                        black - lowestOfItsDigits(black) + 1});
            out = pieceOfWidths(out, white, black, piece);
            white += piece;
            black -= piece;
            count -= piece;
        }
        return out;
    }

    using Code = std::array<char, 4>;

    // A stretch of code lines' games, as the lists write them.
    static char *codes(char *out, const Code *table, int white, int black, int count)
    {
        for (int i = 0; i < count; ++i) {
            std::memcpy(out, table[white + i].data(), sizeof(Code));
            std::memcpy(out + 4, table[black - i].data(), sizeof(Code));
            out += 8;
        }
        return out;
    }

#if defined(__x86_64__)
    // Eight games at a time: the whites as they lie, the blacks from the falling codes,
    // interleaved.
    __attribute__((target("avx2"))) char *codesWithAvx2(char *out, const Code *table, int white,
                                                        int black, int count) const
    {
        const char *blacks = m_falling.data() + 4 * (m_competitors - black);
        int i = 0;
        for (; i + 8 <= count; i += 8) {
            const __m256i w =
                _mm256_loadu_si256(reinterpret_cast<const __m256i *>(table + white + i));
            const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(blacks + 4 * i));
            // Within each half: games 0, 1 and 4, 5 low; 2, 3 and 6, 7 high.
            const __m256i low = _mm256_unpacklo_epi32(w, b);
            const __m256i high = _mm256_unpackhi_epi32(w, b);
            _mm256_storeu_si256(reinterpret_cast<__m256i *>(out),
                                _mm256_permute2x128_si256(low, high, 0x20));
            _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + 32),
                                _mm256_permute2x128_si256(low, high, 0x31));
            out += 64;
        }
        return codes(out, table, white + i, black - i, count - i);
    }
    inline static const bool s_withAvx2 = __builtin_cpu_supports("avx2");

    // Three games at a time from the climbing and the falling codes.
    __attribute__((target("ssse3"))) char *numberedWithSsse3(char *out, int white, int black,
                                                             int count) const
    {
        // Where each byte of the two stores comes from; -1 leaves it zero for the other side.
        const __m128i firstWhites =
            _mm_setr_epi8(0, 1, 2, 3, 4, -1, -1, -1, -1, -1, 5, 6, 7, 8, 9, -1);
        const __m128i firstBlacks =
            _mm_setr_epi8(-1, -1, -1, -1, -1, 0, 1, 2, 3, 4, -1, -1, -1, -1, -1, 5);
        const __m128i secondWhites =
            _mm_setr_epi8(-1, -1, -1, -1, 10, 11, 12, 13, 14, -1, -1, -1, -1, -1, -1, -1);
        const __m128i secondBlacks =
            _mm_setr_epi8(6, 7, 8, 9, -1, -1, -1, -1, -1, 10, 11, 12, 13, 14, -1, -1);
        const char *whites = m_climbing.data() + 5 * white;
        const char *blacks = m_falling.data() + 5 * (m_competitors - black);
        int i = 0;
        for (; i + 3 <= count; i += 3) {
            const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i *>(whites + 5 * i));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(blacks + 5 * i));
            _mm_storeu_si128(
                reinterpret_cast<__m128i *>(out),
                _mm_or_si128(_mm_shuffle_epi8(w, firstWhites), _mm_shuffle_epi8(b, firstBlacks)));
            _mm_storeu_si128(
                reinterpret_cast<__m128i *>(out + 16),
                _mm_or_si128(_mm_shuffle_epi8(w, secondWhites), _mm_shuffle_epi8(b, secondBlacks)));
            out += 30;
        }
        return piece<5, 5>(out, white + i, black - i, count - i);
    }
    inline static const bool s_withSsse3 = __builtin_cpu_supports("ssse3");
#else
    char *codesWithAvx2(char *out, const Code *table, int white, int black, int count) const
    {
        return codes(out, table, white, black, count);
    }
    static constexpr bool s_withAvx2 = false;
    char *numberedWithSsse3(char *out, int white, int black, int count) const
    {
        return piece<5, 5>(out, white, black, count);
    }
    static constexpr bool s_withSsse3 = false;
#endif

    // Chooses the piece's loop by the widths of its white and black, two to five characters.
    char *pieceOfWidths(char *out, int white, int black, int count) const
    {
        const int whiteWidth = m_widths[std::size_t(white)];
        const int blackWidth = m_widths[std::size_t(black)];
        switch (4 * (whiteWidth - 2) + (blackWidth - 2)) {
        case 0:
            return piece<2, 2>(out, white, black, count);
        case 1:
            return piece<2, 3>(out, white, black, count);
        case 2:
            return piece<2, 4>(out, white, black, count);
        case 3:
            return piece<2, 5>(out, white, black, count);
        case 4:
            return piece<3, 2>(out, white, black, count);
        case 5:
            return piece<3, 3>(out, white, black, count);
        case 6:
            return piece<3, 4>(out, white, black, count);
        case 7:
            return piece<3, 5>(out, white, black, count);
        case 8:
            return piece<4, 2>(out, white, black, count);
        case 9:
            return piece<4, 3>(out, white, black, count);
        case 10:
            return piece<4, 4>(out, white, black, count);
        case 11:
            return piece<4, 5>(out, white, black, count);
        case 12:
            return piece<5, 2>(out, white, black, count);
        case 13:
            return piece<5, 3>(out, white, black, count);
        case 14:
            return piece<5, 4>(out, white, black, count);
        default:
            return piece<5, 5>(out, white, black, count);
        }
    }

    // count games whose whites are whiteWidth and blacks blackWidth characters long.
#if defined(__x86_64__)
    // Where each byte of a step's two 16-byte stores comes from, for games of the widths given:
    // byte b of the whites' load or of the blacks', or -1 for neither.
    struct GameShuffle
    {
        int games;
        std::array<std::array<signed char, 16>, 4> masks;
    };
    static constexpr GameShuffle gameShuffle(int whiteWidth, int blackWidth)
    {
        GameShuffle shuffle{
            std::min({16 / whiteWidth, 16 / blackWidth, 32 / (whiteWidth + blackWidth)}), {}};
        for (int at = 0; at < 32; ++at) {
            const int game = at / (whiteWidth + blackWidth);
            const int within = at % (whiteWidth + blackWidth);
            const bool inGame = game < shuffle.games;
            const auto store = std::size_t(at / 16);
            shuffle.masks[2 * store][std::size_t(at % 16)] = static_cast<signed char>(
                inGame && within < whiteWidth ? game * whiteWidth + within : -1);
            shuffle.masks[2 * store + 1][std::size_t(at % 16)] = static_cast<signed char>(
                inGame && within >= whiteWidth ? game * blackWidth + within - whiteWidth : -1);
        }
        return shuffle;
    }

    // A round-line piece with SSSE3, a step of games at a time, the rest slot by slot.
    template <int whiteWidth, int blackWidth>
    __attribute__((target("ssse3"))) char *roundPieceWithSsse3(char *out, int white, int black,
                                                               int count) const
    {
        static constexpr GameShuffle shuffle = gameShuffle(whiteWidth, blackWidth);
        const auto mask = [](int which) {
            return _mm_loadu_si128(
                reinterpret_cast<const __m128i *>(shuffle.masks[std::size_t(which)].data()));
        };
        const __m128i whitesFirst = mask(0);
        const __m128i blacksFirst = mask(1);
        const __m128i whitesSecond = mask(2);
        const __m128i blacksSecond = mask(3);
        const char *whites = m_climbing.data() + m_climbingAt[std::size_t(white)];
        const char *blacks = m_falling.data() + m_fallingAt[std::size_t(black)];
        int i = 0;
        for (; i + shuffle.games <= count; i += shuffle.games) {
            const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i *>(whites));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(blacks));
            _mm_storeu_si128(
                reinterpret_cast<__m128i *>(out),
                _mm_or_si128(_mm_shuffle_epi8(w, whitesFirst), _mm_shuffle_epi8(b, blacksFirst)));
            _mm_storeu_si128(
                reinterpret_cast<__m128i *>(out + 16),
                _mm_or_si128(_mm_shuffle_epi8(w, whitesSecond), _mm_shuffle_epi8(b, blacksSecond)));
            whites += shuffle.games * whiteWidth;
            blacks += shuffle.games * blackWidth;
            out += shuffle.games * (whiteWidth + blackWidth);
        }
        return bySlots<whiteWidth, blackWidth>(out, white + i, black - i, count - i);
    }
#endif

    // count games whose whites are whiteWidth and blacks blackWidth characters long.
    template <int whiteWidth, int blackWidth>
    char *piece(char *out, int white, int black, int count) const
    {
#if defined(__x86_64__)
        if constexpr (form == Form::roundLines)
            if (s_withSsse3)
                return roundPieceWithSsse3<whiteWidth, blackWidth>(out, white, black, count);
#endif
        return bySlots<whiteWidth, blackWidth>(out, white, black, count);
    }

    // The same, each game from its white's slot and its black's.
    template <int whiteWidth, int blackWidth>
    char *bySlots(char *out, int white, int black, int count) const
    {
        const Slot *whites = m_whites.data() + white;
        const Slot *blacks = m_blacks.data() + black;
        for (int i = 0; i < count; ++i) {
            if constexpr (whiteWidth + blackWidth <= 8) {
                // The game fits one eight-byte word.
                std::uint64_t w = 0;
                std::uint64_t b = 0;
                std::memcpy(&w, whites[i].data(), sizeof(Slot));
                std::memcpy(&b, blacks[-i].data(), sizeof(Slot));
                w |= b << (8 * whiteWidth);
                std::memcpy(out, &w, sizeof w);
            } else {
#if defined(__SSE2__)
                const __m128i w =
                    _mm_loadl_epi64(reinterpret_cast<const __m128i *>(whites[i].data()));
                const __m128i b =
                    _mm_loadl_epi64(reinterpret_cast<const __m128i *>(blacks[-i].data()));
                _mm_storeu_si128(reinterpret_cast<__m128i *>(out),
                                 _mm_or_si128(w, _mm_slli_si128(b, whiteWidth)));
#else
                std::memcpy(out, whites[i].data(), sizeof(Slot));
                std::memcpy(out + whiteWidth, blacks[-i].data(), sizeof(Slot));
#endif
            }
            out += whiteWidth + blackWidth;
        }
        return out;
    }

    int m_competitors;
    std::vector<Code> m_codes;
    // Numbered code lines' codes with their blanks, five bytes each: competitor n's at 5 n
    // climbing, at 5 (N − n) falling; code lines' codes falling, four bytes each at 4 (N − n);
    // or round lines' texts, see m_climbingAt.
    std::vector<char> m_climbing;
    std::vector<char> m_falling;
    // Round lines' whites' texts side by side climbing, their blacks' falling: where each
    // competitor's starts.
    std::vector<std::uint32_t> m_climbingAt;
    std::vector<std::uint32_t> m_fallingAt;
    std::vector<Slot> m_whites;
    std::vector<Slot> m_blacks;
    std::vector<int> m_widths;
    // Room for a whole line and the last store's 32 bytes.
    std::vector<char> m_buffer;
};

template <Form form> void tableFormatting(benchmark::State &state)
{
    const int competitors = int(state.range(0));
    TableLines<form> lines(competitors);
    {
        // The floor must write the very lines the lists hold, every one of them.
        const ScheduleListings listings(competitors);
        const LineList &list = listOf(listings, form);
        QByteArray expected;
        for (int row = 0; row < list.lineCount(); ++row) {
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

// The floor of a run up to the first screenful: the table loop's texts prepared for the count
// and the first screenful of round lines made for each of the two lists, each read as the text
// a view reads, in one text whose storage every line uses again.
void screenfulFloor(benchmark::State &state)
{
    const int competitors = int(state.range(0));
    const int rows = std::min(screenful, competitors - 1);
    QString text;
    IterationTimer timer(state);
    for (auto _ : state) {
        timer.start();
        TableLines<Form::roundLines> lines(competitors);
        for (int list = 0; list < 2; ++list)
            for (int round = 1; round <= rows; ++round) {
                const std::size_t length = lines.write(round);
                text.resize(qsizetype(length));
                char16_t *characters = reinterpret_cast<char16_t *>(text.data());
                const char *bytes = lines.data();
                for (std::size_t i = 0; i < length; ++i)
                    characters[i] = uchar(bytes[i]);
                benchmark::DoNotOptimize(text.constData());
            }
        timer.stop();
    }
    g_ratios.keepShortest(timingKey("screenful floor", competitors), state, timer);
}

// Every game of a round folded into one number, board, white and black each in a place of
// their own, so a game on another board or with its colours the other way round shows.
inline void foldGame(std::uint64_t &sum, int board, int white, int black)
{
    sum += (std::uint64_t(board) << 32) + (std::uint64_t(white) << 16) + std::uint64_t(black);
}

// The games of FIDE's tables in two cycles for the count, round by round as the tournament
// plays them, folded.
std::uint64_t foldBergerRounds(const TournamentRounds &rounds)
{
    std::uint64_t sum = 0;
    for (int round = 1; round <= rounds.rounds(); ++round)
        rounds.forEachGame(
            round, [&](int board, int white, int black) { foldGame(sum, board, white, black); });
    return sum;
}

void bergerRounds(benchmark::State &state)
{
    const TournamentRounds rounds(PairingTable::fideBerger, int(state.range(0)), 2);
    IterationTimer timer(state);
    for (auto _ : state) {
        timer.start();
        benchmark::DoNotOptimize(foldBergerRounds(rounds));
        timer.stop();
    }
    g_ratios.keepShortest(timingKey("FIDE rounds", int(state.range(0))), state, timer);
}

// The floor of FIDE's rounds: the order of the table's rounds written down before the clock
// starts, and each round one plain loop, in stretches between the wraps round the circle
// 1 … N − 1, without a call or a test per game. It must fold to what the rounds fold to.
void bergerRoundsFloor(benchmark::State &state)
{
    const int competitors = int(state.range(0));
    const std::uint64_t expected =
        foldBergerRounds(TournamentRounds(PairingTable::fideBerger, competitors, 2));
    const int circle = competitors - 1;
    // The first cycle with its last two rounds the other way round, then the second reversed.
    std::vector<std::pair<int, bool>> order;
    for (int round = 1; round <= circle; ++round)
        order.emplace_back(round, false);
    std::swap(order[circle - 2], order[circle - 1]);
    for (int round = 1; round <= circle; ++round)
        order.emplace_back(round, true);
    IterationTimer timer(state);
    std::uint64_t sum = 0;
    for (auto _ : state) {
        timer.start();
        sum = 0;
        for (const auto &[round, reversed] : order) {
            const int opponent = round % 2 == 1 ? (round + 1) / 2 : (round + competitors) / 2;
            const bool highestWhite = (round % 2 == 0) != reversed;
            foldGame(sum, 1, highestWhite ? competitors : opponent,
                     highestWhite ? opponent : competitors);
            int white = opponent == circle ? 1 : opponent + 1;
            int black = opponent == 1 ? circle : opponent - 1;
            int board = 2;
            for (int left = competitors / 2 - 1; left > 0;) {
                const int stretch = std::min({left, circle - white + 1, black});
                if (reversed)
                    for (int i = 0; i < stretch; ++i)
                        foldGame(sum, board + i, black - i, white + i);
                else
                    for (int i = 0; i < stretch; ++i)
                        foldGame(sum, board + i, white + i, black - i);
                left -= stretch;
                board += stretch;
                white += stretch;
                black -= stretch;
                if (white > circle)
                    white = 1;
                if (black < 1)
                    black = circle;
            }
        }
        benchmark::DoNotOptimize(sum);
        timer.stop();
    }
    if (sum != expected)
        state.SkipWithError("the floor's games are not the rounds' games");
    g_ratios.keepShortest(timingKey("FIDE rounds floor", competitors), state, timer);
}

void printRuns(int competitors)
{
    const std::string floor = timingKey("screenful floor", competitors);
    for (const char *run : {"first run", "later run"})
        g_ratios.printTimeRatio(std::string("\"Create Pairings\" of ") +
                                    std::to_string(competitors) + ", " + run +
                                    " to the first screenful, against the table floor",
                                timingKey(run, competitors), floor);
    g_ratios.printTimeRatio("FIDE's tables of " + std::to_string(competitors) +
                                ", every game of two cycles, against the plain loop floor",
                            timingKey("FIDE rounds", competitors),
                            timingKey("FIDE rounds floor", competitors));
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
BENCHMARK(screenfulFloor)->Arg(6550)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(bergerRounds)->Arg(6550)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(bergerRoundsFloor)->Arg(6550)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);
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
            printRuns(competitors);
        for (const int competitors : {6550, 1000})
            for (const Form form : {Form::codeLines, Form::numberedCodeLines, Form::roundLines})
                printRatio(competitors, form);
    });
}
