#include "print/namerun.h"

#include "core/competitornames.h"
#include "pdf/onelinelayout.h"
#include "print/glyphdrawing.h"
#include "print/pagemetrics.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>

NameRun::NameRun(const PageMetrics &metrics, const CompetitorNames &names, int competitors,
                 QPaintDevice &device)
    : m_font(metrics.bodyFont), m_width(metrics.nameWidth), m_device(device), m_names(names),
      m_laidOut(competitors + 1)
{
}

QList<NameRun::Piece> NameRun::laidOut(int competitor)
{
    const QString name = m_names.nameOf(competitor);
    const QFontMetricsF body(m_font, &m_device);
    const OneLineLayout line =
        OneLineLayout::of(body.elidedText(name, Qt::ElideRight, m_width), m_font, &m_device,
                          name.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    QList<Piece> pieces;
    for (const QGlyphRun &run : line.runs)
        pieces.append({fontIndex(run.rawFont()), run.glyphIndexes(), run.positions()});
    return pieces;
}

int NameRun::fontIndex(const QRawFont &font)
{
    const qsizetype known = m_fonts.indexOf(font);
    if (known >= 0)
        return int(known);
    m_fonts.append(font);
    m_gathered.append(Gathered());
    return int(m_fonts.size() - 1);
}

bool NameRun::shows(int competitor) const
{
    return competitor > 0 && competitor < int(m_laidOut.size()) &&
           !m_names.nameOf(competitor).isEmpty();
}

void NameRun::add(int competitor, qreal left, qreal baseline)
{
    if (competitor <= 0 || competitor >= int(m_laidOut.size()))
        return;
    // A competitor without a name is laid out as no pieces, so the name is looked at once.
    std::optional<QList<Piece>> &pieces = m_laidOut[std::size_t(competitor)];
    if (!pieces)
        pieces = shows(competitor) ? laidOut(competitor) : QList<Piece>();
    const QPointF start(left, baseline);
    for (const Piece &piece : *pieces) {
        Gathered &gathered = m_gathered[piece.font];
        gathered.glyphs.append(piece.glyphs);
        for (const QPointF &position : piece.positions)
            gathered.positions.append(start + position);
    }
}

void NameRun::draw(QPainter &painter)
{
    for (qsizetype font = 0; font < m_fonts.size(); ++font) {
        Gathered &gathered = m_gathered[font];
        if (gathered.glyphs.isEmpty())
            continue;
        m_drawing.draw(painter, m_fonts[font], gathered.glyphs, gathered.positions);
        // The run has let go of the lists, so they keep their room for the next page.
        gathered.glyphs.resize(0);
        gathered.positions.resize(0);
    }
}
