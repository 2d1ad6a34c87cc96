#include "core/roundlisting.h"

#include <QtEndian>

#include <charconv>
#include <cstring>

namespace RoundListing {

namespace {

// Room for the decimal text of any int: a sign and ten digits.
constexpr qsizetype maxDecimal = 11;

// The lines are written straight into out behind its present end: out is first made long
// enough, the text goes in through a cursor, and out is then cut back to what was written.

// Makes sure out has room characters from cursor on, cursor pointing into out; returns the
// cursor at the same place in out's text, which may have moved.
char *makeRoom(QByteArray &out, char *cursor, qsizetype room)
{
    const qsizetype written = cursor - out.data();
    if (out.size() - written < room)
        out.resize(written + 2 * room);
    return out.data() + written;
}

char *put(char *cursor, const char *text, qsizetype length)
{
    std::memcpy(cursor, text, std::size_t(length));
    return cursor + length;
}

char *putDecimal(char *cursor, QByteArray &out, qint64 value)
{
    return std::to_chars(cursor, out.data() + out.size(), value).ptr;
}

// The leading whole number of text after any blanks, as a numeric read of text does it:
// " 0006" is 6; reading stops at the first character that is not a digit.
qint64 leadingNumber(QByteArrayView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    qint64 value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

// Four characters as one number, the first of them in the highest byte.
quint32 fourCharacters(const char *text)
{
    return qFromBigEndian<quint32>(text);
}

bool allDigits(quint32 four)
{
    // A byte below '0' borrows in the first term, one above '9' carries in the second; both
    // leave the byte's high bit set.
    return (((four - 0x30303030u) | (four + 0x46464646u)) & 0x80808080u) == 0;
}

// The number of a four-digit code is the code without its leading zeros, all but the last.
// Needs room for four characters; the cursor moves on by the number's digits only.
char *putCodeNumber(char *cursor, quint32 code)
{
    // A code from "1000" on begins with no zero, one from "0100" on with one, and so on.
    // Branches, not arithmetic: codes of one length come in long runs.
    const int zeros = code >= 0x31000000u   ? 0
                      : code >= 0x30310000u ? 1
                      : code >= 0x30303100u ? 2
                                            : 3;
    qToBigEndian<quint32>(code << (8 * zeros), cursor);
    return cursor + 4 - zeros;
}

} // namespace

void appendNumberedCodeLine(int round, QByteArrayView codeLine, QByteArray &out)
{
    const qsizetype start = out.size();
    out.resize(start + 7 + maxDecimal + codeLine.size() + (codeLine.size() + 3) / 4);
    char *cursor = put(out.data() + start, "Round#", 6);
    cursor = putDecimal(cursor, out, round);
    *cursor++ = ' ';
    const char *piece = codeLine.data();
    const char *end = piece + codeLine.size();
    for (; end - piece >= 4; piece += 4) {
        cursor = put(cursor, piece, 4);
        *cursor++ = ' ';
    }
    if (piece != end) {
        cursor = put(cursor, piece, end - piece);
        *cursor++ = ' ';
    }
    out.resize(cursor - out.data());
}

void appendRoundLine(int round, QByteArrayView numberedCodeLine, QByteArray &out)
{
    // A number takes at most five characters with its separator (at most four digits follow
    // its blank), and a four-digit code takes five characters of the line as well. So room
    // for the rest of the line and one number more stays enough from code to code; only
    // another kind of number has to make more.
    const qsizetype length = numberedCodeLine.size();
    const qsizetype start = out.size();
    out.resize(start + 9 + maxDecimal + length + 5);
    char *cursor = put(out.data() + start, "Round (", 7);
    cursor = putDecimal(cursor, out, round);
    cursor = put(cursor, ") ", 2);
    qsizetype found = 0;
    const char *text = numberedCodeLine.data();
    for (qsizetype p = 0; p + 5 < length; ++p) {
        if (text[p] != ' ' || text[p + 5] != ' ')
            continue;
        const quint32 code = fourCharacters(text + p + 1);
        if (allDigits(code)) {
            cursor = putCodeNumber(cursor, code);
            p += 4; // a code holds no blank, so no number starts inside it
        } else {
            cursor = makeRoom(out, cursor, length - p + 10);
            cursor = putDecimal(cursor, out, leadingNumber(numberedCodeLine.sliced(p, 5)));
        }
        // Numbers found alternately open a game with white and close it with black.
        *cursor++ = found++ % 2 == 0 ? '-' : ' ';
    }
    out.resize(cursor - out.data());
}

} // namespace RoundListing
