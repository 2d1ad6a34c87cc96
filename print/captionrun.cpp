/*
 * Lays each distinct text out on its first use and keeps the glyph runs by text, so a repeated
 * caption only has its positions shifted into the box before drawing.
 */
#include "print/captionrun.h"

#include "pdf/onelinelayout.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRectF>

CaptionRun::CaptionRun(const QFont &font, QPaintDevice &device) : m_font(font), m_device(device) {}

CaptionRun::LaidOut CaptionRun::layOut(const QString &text) const
{
    const OneLineLayout line = OneLineLayout::of(text, m_font, &m_device);
    LaidOut laidOut{{}, line.width, line.ascent, line.height};
    for (const QGlyphRun &run : line.runs)
        laidOut.pieces.append({run.rawFont(), run.glyphIndexes(), run.positions()});
    return laidOut;
}

void CaptionRun::drawCentred(QPainter &painter, const QRectF &box, const QString &text)
{
    auto known = m_laidOut.constFind(text);
    if (known == m_laidOut.constEnd())
        known = m_laidOut.insert(text, layOut(text));
    const LaidOut &laidOut = *known;
    // A text 40 wide in a box 100 wide starts 30 from the left; a wider one juts out equally on
    // both sides. Adding the ascent moves from the line's top to its baseline.
    const QPointF start(box.left() + (box.width() - laidOut.width) / 2,
                        box.top() + (box.height() - laidOut.height) / 2 + laidOut.ascent);
    for (const Piece &piece : laidOut.pieces) {
        m_placed.resize(0);
        for (const QPointF &position : piece.positions)
            m_placed.append(start + position);
        m_drawing.draw(painter, piece.font, piece.glyphs, m_placed);
    }
}
