#include "print/numberrun.h"

#include "print/glyphdrawing.h"

#include <QGlyphRun>
#include <QPainter>

#include <charconv>

NumberRun::NumberRun(const QRawFont &font) : m_font(font)
{
    if (!m_font.isValid())
        return;
    const QList<quint32> glyphs = m_font.glyphIndexesForString(QStringLiteral("0123456789"));
    if (glyphs.size() != 10)
        return;
    const QList<QPointF> advances = m_font.advancesForGlyphIndexes(glyphs);
    m_valid = true;
    for (int digit = 0; digit < 10; ++digit) {
        m_glyphs[digit] = glyphs[digit];
        m_advances[digit] = advances.value(digit).x();
        // Glyph 0 is the font's sign for a character it lacks.
        if (glyphs[digit] == 0)
            m_valid = false;
    }
}

qreal NumberRun::width(int number) const
{
    char digits[12];
    const char *end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    qreal width = 0;
    for (const char *d = digits; d != end; ++d)
        if (*d >= '0' && *d <= '9')
            width += m_advances[*d - '0'];
    return width;
}

void NumberRun::add(int number, qreal right, qreal baseline)
{
    char digits[12];
    const char *end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    qreal x = right - width(number);
    for (const char *d = digits; d != end; ++d) {
        if (*d < '0' || *d > '9')
            continue;
        m_gathered.append(m_glyphs[*d - '0']);
        m_positions.append(QPointF(x, baseline));
        x += m_advances[*d - '0'];
    }
}

void NumberRun::draw(QPainter &painter)
{
    if (m_gathered.isEmpty())
        return;
    m_drawing.draw(painter, m_font, m_gathered, m_positions);
    // The run has let go of the lists, so they keep their room for the next page.
    m_gathered.resize(0);
    m_positions.resize(0);
}
