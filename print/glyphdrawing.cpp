#include "print/glyphdrawing.h"

#include "pdf/glyphsink.h"

#include <QGlyphRun>
#include <QPainter>

namespace GlyphDrawing {

void draw(QPainter &painter, const QRawFont &font, const QList<quint32> &glyphs,
          const QList<QPointF> &positions)
{
    if (auto *sink = dynamic_cast<GlyphSink *>(painter.device())) {
        sink->drawGlyphs(painter, font, glyphs, positions);
        return;
    }
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter.drawGlyphRun(QPointF(0, 0), run);
}

} // namespace GlyphDrawing
