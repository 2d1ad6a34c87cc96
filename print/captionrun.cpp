#include "print/captionrun.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRectF>
#include <QTextLayout>

CaptionRun::CaptionRun(const QFont &font, QPaintDevice &device) : m_font(font), m_device(device) {}

CaptionRun::LaidOut CaptionRun::layOut(const QString &text) const
{
    QTextLayout layout(text, m_font, &m_device);
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    LaidOut laidOut;
    if (!line.isValid()) {
        layout.endLayout();
        return laidOut;
    }
    line.setLineWidth(1e9);
    layout.endLayout();
    laidOut.width = line.naturalTextWidth();
    laidOut.ascent = line.ascent();
    laidOut.height = line.height();
    for (const QGlyphRun &run : line.glyphRuns()) {
        Piece piece{run.rawFont(), run.glyphIndexes(), run.positions()};
        for (QPointF &position : piece.positions)
            position.ry() -= laidOut.ascent;
        laidOut.pieces.append(piece);
    }
    return laidOut;
}

void CaptionRun::drawCentred(QPainter &painter, const QRectF &box, const QString &text)
{
    auto known = m_laidOut.constFind(text);
    if (known == m_laidOut.constEnd())
        known = m_laidOut.insert(text, layOut(text));
    const LaidOut &laidOut = *known;
    const QPointF start(box.left() + (box.width() - laidOut.width) / 2,
                        box.top() + (box.height() - laidOut.height) / 2 + laidOut.ascent);
    for (const Piece &piece : laidOut.pieces) {
        m_placed.resize(0);
        for (const QPointF &position : piece.positions)
            m_placed.append(start + position);
        m_drawing.draw(painter, piece.font, piece.glyphs, m_placed);
    }
}
