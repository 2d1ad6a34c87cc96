#include "windows/textadvances.h"

#include <QFontMetricsF>
#include <cmath>
#include <cstring>

TextAdvances::TextAdvances(const QFont &font) : m_font(font)
{
    m_singles.fill(unmeasured);
    m_pairs.fill(unmeasured);
}

bool TextAdvances::covers(QStringView text)
{
    // Four characters at a time, as the four 16-bit lanes of one 64-bit word, with no carry
    // or borrow crossing from one lane into the next: a round line of 6550 competitors is
    // checked in a few microseconds.
    constexpr quint64 lanes = 0x0001'0001'0001'0001;
    constexpr quint64 highBits = 0x8000 * lanes;
    static_assert(first == 0x20 && first + count - 1 == 0x7e);
    const char16_t *characters = text.utf16();
    const qsizetype whole = text.size() - text.size() % 4;
    for (qsizetype i = 0; i < whole; i += 4) {
        quint64 word;
        std::memcpy(&word, characters + i, sizeof word);
        // Below 0x8000 each lane keeps its high bit free for the comparisons.
        const quint64 low = word & ~highBits;
        // The high bit stays set where a lane is at least 0x20,
        const quint64 below = ~((low | highBits) - first * lanes) & highBits;
        // and becomes set where it is above 0x7e.
        const quint64 above = (low + (0x7fff - 0x7e) * lanes) & highBits;
        if ((word & highBits) | below | above)
            return false;
    }
    for (qsizetype i = whole; i < text.size(); ++i)
        if (!covers(QChar(characters[i])))
            return false;
    return true;
}

TextAdvances::Units TextAdvances::measured(const QString &text) const
{
    return Units(std::lround(QFontMetricsF(m_font).horizontalAdvance(text) * unitsPerPixel));
}

TextAdvances::Units TextAdvances::measuredStep(QChar character, QChar next) const
{
    const QChar pair[] = {character, next};
    return measured(QString(pair, 2)) - single(next);
}

double TextAdvances::advance(QStringView text, qsizetype end) const
{
    qint64 total = 0;
    for (qsizetype i = 0; i < end; ++i)
        total += i + 1 < text.size() ? step(text[i], text[i + 1]) : single(text[i]);
    return double(total) / unitsPerPixel;
}
