#pragma once

#include <QList>
#include <QPointF>

class QPainter;
class QRawFont;

// Glyphs the page's draw code laid out itself, drawn as the painter's device takes them best:
// straight to a device that takes glyphs (the tagged PDF), else as one glyph run.
namespace GlyphDrawing {

void draw(QPainter &painter, const QRawFont &font, const QList<quint32> &glyphs,
          const QList<QPointF> &positions);

} // namespace GlyphDrawing
