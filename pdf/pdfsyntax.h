#pragma once

#include <QString>
#include <QtGlobal>

#include <charconv>
#include <string>

// The pieces of a PDF's text that its writer appends by the million: numbers in the form a
// reader takes, and text strings. Appended in place, without a formatting library, since a
// page of a large schedule holds thousands of them.
namespace PdfSyntax {

inline void appendInteger(std::string &out, long long value)
{
    char digits[24];
    const char *end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end - digits);
}

// value with at most `decimals` digits after the point (1 … 4), trailing zeros left out; a
// reader takes no exponent, and none is needed at a page's sizes.
inline void appendNumber(std::string &out, double value, int decimals)
{
    static constexpr long long scales[] = {1, 10, 100, 1000, 10000};
    const long long scale = scales[decimals];
    long long scaled = qRound64(value * double(scale));
    if (scaled < 0) {
        out += '-';
        scaled = -scaled;
    }
    appendInteger(out, scaled / scale);
    long long fraction = scaled % scale;
    if (fraction == 0)
        return;
    int width = decimals;
    while (fraction % 10 == 0) {
        fraction /= 10;
        --width;
    }
    char text[4] = {'0', '0', '0', '0'};
    for (int i = width - 1; i >= 0; --i, fraction /= 10)
        text[i] = char('0' + fraction % 10);
    out += '.';
    out.append(text, width);
}

inline void appendReference(std::string &out, int object)
{
    appendInteger(out, object);
    out.append(" 0 R", 4);
}

inline void appendHex4(std::string &out, unsigned value)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    const char text[4] = {hex[(value >> 12) & 15], hex[(value >> 8) & 15], hex[(value >> 4) & 15],
                          hex[value & 15]};
    out.append(text, 4);
}

// A text string as UTF-16 with its byte-order mark, in hexadecimal: any character, and no
// byte of it can end the string early.
inline void appendTextString(std::string &out, const QString &text)
{
    out.append("<FEFF", 5);
    for (const QChar c : text)
        appendHex4(out, c.unicode());
    out += '>';
}

} // namespace PdfSyntax
