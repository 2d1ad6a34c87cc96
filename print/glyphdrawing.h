#pragma once

#include <QList>
#include <QPointF>

class GlyphSink;
class QPainter;
class QPaintDevice;
class QRawFont;

// Glyphs the page's draw code laid out itself, drawn as the painter's device takes them best:
// straight to a device that takes glyphs (the tagged PDF), else as one glyph run. What the
// device takes is found once per device, since a page draws many times.
class GlyphDrawing
{
public:
    void draw(QPainter &painter, const QRawFont &font, const QList<quint32> &glyphs,
              const QList<QPointF> &positions);

private:
    const QPaintDevice *m_device = nullptr;
    GlyphSink *m_sink = nullptr;
};
