#pragma once

#include "print/glyphdrawing.h"

#include <QList>
#include <QPointF>
#include <QRawFont>

class QPainter;

// Whole numbers drawn as the glyphs of one font's digits, gathered and then drawn in one go:
// the rows of a page hold hundreds of numbers, and laying out each as text would cost most of
// the page's time. Memory is what one page gathers.
class NumberRun
{
public:
    explicit NumberRun(const QRawFont &font);

    // True when the font has a glyph for every digit.
    bool isValid() const { return m_valid; }

    qreal width(int number) const;

    // Gathers number, its last digit ending at right on the given baseline.
    void add(int number, qreal right, qreal baseline);

    // Draws everything gathered and forgets it.
    void draw(QPainter &painter);

private:
    QRawFont m_font;
    bool m_valid = false;
    quint32 m_glyphs[10] = {};
    qreal m_advances[10] = {};
    QList<quint32> m_gathered;
    QList<QPointF> m_positions;
    GlyphDrawing m_drawing;
};
