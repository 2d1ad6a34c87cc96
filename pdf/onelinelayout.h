#pragma once

#include <QGlyphRun>
#include <QList>

class QFont;
class QPaintDevice;
class QString;

// Text laid out on one line from its start, in the writing direction given, as Qt lays it out
// on a device: its glyph runs, their positions on the baseline (y 0), and the line's measures.
struct OneLineLayout
{
    QList<QGlyphRun> runs;
    qreal width = 0; // the text's own width
    qreal ascent = 0;
    qreal height = 0;

    static OneLineLayout of(const QString &text, const QFont &font, QPaintDevice *device,
                            Qt::LayoutDirection direction = Qt::LeftToRight);
};
