#include "windows/textadvances.h"

#include <QFontMetricsF>
#include <cmath>

TextAdvances::TextAdvances(const QFont &font) : m_font(font)
{
    m_singles.fill(unmeasured);
    m_pairs.fill(unmeasured);
}

bool TextAdvances::covers(QStringView text)
{
    for (const QChar character : text)
        if (!covers(character))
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
