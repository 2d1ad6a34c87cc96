/*
 * Shapes a text as a single unwrapped line and returns its glyph runs, moved so that the baseline
 * is y = 0, with the line's width, ascent and height.
 */
#include "pdf/onelinelayout.h"

#include <QTextLayout>

OneLineLayout OneLineLayout::of(const QString &text, const QFont &font, QPaintDevice *device,
                                Qt::LayoutDirection direction)
{
    QTextLayout layout(text, font, device);
    // Without AlignAbsolute, right-to-left text would align to the far end of the huge line width
    // set below.
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    OneLineLayout laidOut;
    if (!line.isValid()) {
        layout.endLayout();
        return laidOut;
    }
    line.setLineWidth(1e9);
    layout.endLayout();
    laidOut.width = line.naturalTextWidth();
    laidOut.ascent = line.ascent();
    laidOut.height = line.height();
    const QPointF baseline(0, laidOut.ascent);
    for (QGlyphRun run : line.glyphRuns()) {
        QList<QPointF> positions = run.positions();
        // With an ascent of 12, a glyph at (30, 12) moves to (30, 0).
        for (QPointF &position : positions)
            position -= baseline;
        run.setPositions(positions);
        laidOut.runs.append(run);
    }
    return laidOut;
}
