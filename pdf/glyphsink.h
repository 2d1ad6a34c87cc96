#pragma once

#include <QList>
#include <QPointF>

class QPainter;
class QRawFont;

// A paint device that takes glyphs already laid out straight from the draw code, rather than
// through the painter, which hands a device of its own no glyphs but only text.
class GlyphSink
{
public:
    // Draws glyphs of font at positions (on their baseline, in the painter's coordinates) with
    // the painter's pen and transform.
    virtual void drawGlyphs(const QPainter &painter, const QRawFont &font,
                            const QList<quint32> &glyphs, const QList<QPointF> &positions) = 0;

protected:
    ~GlyphSink() = default;
};
