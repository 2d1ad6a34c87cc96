#include "windows/textadvances.h"

#include <QFontMetricsF>
#include <cmath>
#include <limits>

namespace {
constexpr double unmeasured = std::numeric_limits<double>::quiet_NaN();
}

TextAdvances::TextAdvances(const QFont &font) : m_font(font)
{
    m_singles.fill(unmeasured);
    m_pairs.fill(unmeasured);
}

bool TextAdvances::covers(QStringView text)
{
    for (const QChar character : text)
        if (character.unicode() < first || character.unicode() >= first + count)
            return false;
    return true;
}

double TextAdvances::single(QChar character) const
{
    double &advance = m_singles[character.unicode() - first];
    if (std::isnan(advance))
        advance = QFontMetricsF(m_font).horizontalAdvance(QString(character));
    return advance;
}

double TextAdvances::step(QChar character, QChar next) const
{
    double &advance = m_pairs[(character.unicode() - first) * count + (next.unicode() - first)];
    if (std::isnan(advance)) {
        const QChar pair[] = {character, next};
        advance = QFontMetricsF(m_font).horizontalAdvance(QString(pair, 2)) - single(next);
    }
    return advance;
}

double TextAdvances::advance(QStringView text, qsizetype end) const
{
    double total = 0;
    for (qsizetype i = 0; i < end; ++i)
        total += i + 1 < text.size() ? step(text[i], text[i + 1]) : single(text[i]);
    return total;
}
