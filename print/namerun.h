#pragma once

#include "print/glyphdrawing.h"

#include "core/competitornames.h"

#include <QFont>
#include <QList>
#include <QPointF>
#include <QRawFont>

#include <optional>
#include <vector>

class QPaintDevice;
struct PageMetrics;

// The competitors' names drawn as glyphs laid out once per competitor, then gathered and drawn
// in one go per font, as NumberRun does with the numbers: a page shows a name hundreds of
// times, and laying out each as text would cost most of the page's time. Every name is laid
// out on its own in its own writing direction (so a right-to-left name keeps to itself beside
// its number) and cut short with "…" to the room the page metrics give it.
// A name is laid out when a page first shows it, so the first page costs the names it shows,
// not all of them.
class NameRun
{
public:
    NameRun(const PageMetrics &metrics, const CompetitorNames &names, int competitors,
            QPaintDevice &device);

    // Whether the competitor has a name to draw.
    bool shows(int competitor) const;

    // Gathers the competitor's name starting at left on the given baseline.
    void add(int competitor, qreal left, qreal baseline);

    // Draws everything gathered and forgets it.
    void draw(QPainter &painter);

private:
    struct Piece
    {
        int font = 0; // in m_fonts
        QList<quint32> glyphs;
        QList<QPointF> positions; // from the name's start on its baseline
    };
    struct Gathered
    {
        QList<quint32> glyphs;
        QList<QPointF> positions;
    };

    int fontIndex(const QRawFont &font);
    QList<Piece> laidOut(int competitor);

    QFont m_font;
    qreal m_width;
    QPaintDevice &m_device;
    CompetitorNames m_names;
    // By competitor, 0 unused; none until a page first shows the name.
    std::vector<std::optional<QList<Piece>>> m_laidOut;
    QList<QRawFont> m_fonts;
    QList<Gathered> m_gathered; // by font
    GlyphDrawing m_drawing;
};
