#include "core/schedulelines.h"

#include <charconv>
#include <cstring>

namespace {

// Room for the decimal text of a round number.
constexpr qsizetype maxRoundDigits = 11;
// Room behind a line's end for the last piece copied as eight characters.
constexpr qsizetype pieceSlack = 8;

// Writes piece's first length characters at cursor; all eight are copied, so the out must
// have room for eight.
template <qsizetype length> char *putFixed(char *cursor, const std::array<char, 8> &piece)
{
    std::memcpy(cursor, piece.data(), piece.size());
    return cursor + length;
}

char *putSized(char *cursor, const std::array<char, 8> &piece)
{
    std::memcpy(cursor, piece.data(), piece.size());
    return cursor + piece[7];
}

char *put(char *cursor, const char *text, qsizetype length)
{
    std::memcpy(cursor, text, std::size_t(length));
    return cursor + length;
}

char *putRound(char *cursor, int round)
{
    return std::to_chars(cursor, cursor + maxRoundDigits, round).ptr;
}

// Makes out room characters longer; the start of the new part.
char *extend(QByteArray &out, qsizetype room)
{
    const qsizetype start = out.size();
    out.resize(start + room);
    return out.data() + start;
}

void cutBack(QByteArray &out, const char *end)
{
    out.resize(end - out.constData());
}

} // namespace

ScheduleLines::ScheduleLines(int competitors)
    : m_schedule(competitors), m_codes(std::size_t(competitors) + 1),
      m_numberedCodes(std::size_t(competitors) + 1), m_whites(std::size_t(competitors) + 1),
      m_blacks(std::size_t(competitors) + 1)
{
    for (int n = 1; n <= competitors; ++n) {
        const auto at = std::size_t(n);
        Code &code = m_codes[at];
        for (int i = 3, rest = n; i >= 0; --i, rest /= 10)
            code[std::size_t(i)] = char('0' + rest % 10);
        Piece &numberedCode = m_numberedCodes[at];
        numberedCode.fill(' ');
        std::memcpy(numberedCode.data(), code.data(), code.size());

        Piece &white = m_whites[at];
        Piece &black = m_blacks[at];
        const char *digitsEnd = std::to_chars(white.data(), white.data() + 4, n).ptr;
        const auto digits = std::size_t(digitsEnd - white.data());
        std::memcpy(black.data(), white.data(), digits);
        white[digits] = '-';
        black[digits] = ' ';
        white[7] = black[7] = char(digits + 1);
        m_roundGamesLength += qsizetype(digits) + 1;
    }
}

void ScheduleLines::append(Form form, int round, QByteArray &out) const
{
    Q_ASSERT(round >= 1 && round <= rounds());
    switch (form) {
    case Form::codeLine:
        return appendCodeLine(round, out);
    case Form::numberedCodeLine:
        return appendNumberedCodeLine(round, out);
    case Form::roundLine:
        return appendRoundLine(round, out);
    }
}

void ScheduleLines::appendCodeLine(int round, QByteArray &out) const
{
    const Code *codes = m_codes.data();
    char *cursor = extend(out, 4 * m_schedule.competitors());
    m_schedule.forEachGame(round, [&](int white, int black) {
        cursor = put(cursor, codes[white].data(), 4);
        cursor = put(cursor, codes[black].data(), 4);
    });
    cutBack(out, cursor);
}

void ScheduleLines::appendNumberedCodeLine(int round, QByteArray &out) const
{
    const Piece *codes = m_numberedCodes.data();
    char *cursor = extend(out, 7 + maxRoundDigits + 5 * m_schedule.competitors() + pieceSlack);
    cursor = put(cursor, "Round#", 6);
    cursor = putRound(cursor, round);
    *cursor++ = ' ';
    m_schedule.forEachGame(round, [&](int white, int black) {
        cursor = putFixed<5>(cursor, codes[white]);
        cursor = putFixed<5>(cursor, codes[black]);
    });
    cutBack(out, cursor);
}

void ScheduleLines::appendRoundLine(int round, QByteArray &out) const
{
    const Piece *whites = m_whites.data();
    const Piece *blacks = m_blacks.data();
    char *cursor = extend(out, 9 + maxRoundDigits + m_roundGamesLength + pieceSlack);
    cursor = put(cursor, "Round (", 7);
    cursor = putRound(cursor, round);
    cursor = put(cursor, ") ", 2);
    m_schedule.forEachGame(round, [&](int white, int black) {
        cursor = putSized(cursor, whites[white]);
        cursor = putSized(cursor, blacks[black]);
    });
    cutBack(out, cursor);
}
