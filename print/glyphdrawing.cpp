/*
 * Hands a batch of positioned glyphs to the painter's device through its GlyphSink interface where
 * it has one, and paints them as a QGlyphRun otherwise.
 */
#include "print/glyphdrawing.h"

#include "pdf/glyphsink.h"

#include <QGlyphRun>
#include <QPainter>

void GlyphDrawing::draw(QPainter &painter, const QRawFont &font, const QList<quint32> &glyphs,
                        const QList<QPointF> &positions)
{
    // The cast runs again only when the device pointer changes; a null m_sink is remembered like a
    // found one.
    if (painter.device() != m_device) {
        m_device = painter.device();
        m_sink = dynamic_cast<GlyphSink *>(painter.device());
    }
    if (m_sink) {
        m_sink->drawGlyphs(painter, font, glyphs, positions);
        return;
    }
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter.drawGlyphRun(QPointF(0, 0), run);
}
