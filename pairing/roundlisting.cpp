#include "roundlisting.h"

#include <charconv>

namespace RoundListing {

namespace {

void appendDecimal(qint64 value, QByteArray &out)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end - digits);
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

} // namespace

void appendNumberedCodeLine(int round, QByteArrayView codeLine, QByteArray &out)
{
    out.reserve(out.size() + 8 + codeLine.size() + codeLine.size() / 4 + 1);
    out.append("Round#");
    appendDecimal(round, out);
    out.append(' ');
    for (qsizetype start = 0; start < codeLine.size(); start += 4) {
        out.append(codeLine.sliced(start, qMin<qsizetype>(4, codeLine.size() - start)));
        out.append(' ');
    }
}

void appendRoundLine(int round, QByteArrayView numberedCodeLine, QByteArray &out)
{
    out.reserve(out.size() + 12 + numberedCodeLine.size());
    out.append("Round (");
    appendDecimal(round, out);
    out.append(") ");
    bool nextIsWhite = true;
    const qsizetype length = numberedCodeLine.size();
    for (qsizetype p = 0; p + 5 < length; ++p) {
        if (numberedCodeLine[p] != ' ' || numberedCodeLine[p + 5] != ' ')
            continue;
        appendDecimal(leadingNumber(numberedCodeLine.sliced(p, 5)), out);
        out.append(nextIsWhite ? '-' : ' ');
        nextIsWhite = !nextIsWhite;
    }
}

} // namespace RoundListing
