#include "print/namerun.h"

#include "core/competitornames.h"
#include "print/pagemetrics.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

NameRun::NameRun(const PageMetrics &metrics, const CompetitorNames &names, int competitors,
                 QPaintDevice &device)
    : m_names(competitors + 1)
{
    const QFontMetricsF body(metrics.bodyFont, &device);
    const int bye = names.byeIn(competitors);
    for (int number = 1; number <= competitors; ++number) {
        const QString name = number == bye ? QStringLiteral("bye") : names.nameOf(number);
        if (name.isEmpty())
            continue;
        QTextLayout layout(body.elidedText(name, Qt::ElideRight, metrics.nameWidth),
                           metrics.bodyFont, &device);
        QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
        option.setTextDirection(name.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            layout.endLayout();
            continue;
        }
        line.setLineWidth(metrics.nameWidth);
        layout.endLayout();
        const QPointF baseline(0, line.ascent());
        for (const QGlyphRun &run : line.glyphRuns()) {
            Piece piece;
            piece.font = fontIndex(run.rawFont());
            piece.glyphs = run.glyphIndexes();
            for (const QPointF &position : run.positions())
                piece.positions.append(position - baseline);
            m_names[number].append(piece);
        }
    }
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
    return competitor > 0 && competitor < m_names.size() && !m_names[competitor].isEmpty();
}

void NameRun::add(int competitor, qreal left, qreal baseline)
{
    if (!shows(competitor))
        return;
    const QPointF start(left, baseline);
    for (const Piece &piece : m_names[competitor]) {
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
        {
            QGlyphRun run;
            run.setRawFont(m_fonts[font]);
            run.setGlyphIndexes(gathered.glyphs);
            run.setPositions(gathered.positions);
            painter.drawGlyphRun(QPointF(0, 0), run);
        }
        // The run has let go of the lists, so they keep their room for the next page.
        gathered.glyphs.resize(0);
        gathered.positions.resize(0);
    }
}
