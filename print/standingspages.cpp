#include "print/standingspages.h"

#include "core/competitornames.h"
#include "core/resulttexts.h"
#include "print/pagemetrics.h"
#include "print/pagepart.h"
#include "print/printedwords.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

#include <algorithm>

namespace {

const QColor headerShade(225, 225, 225);
const QColor alternateShade(243, 243, 243);

// As many zeros as the digits of value.
QString digitsOf(qint64 value)
{
    return QString(QString::number(value).size(), u'0');
}

} // namespace

StandingsPages::StandingsPages(const PageMetrics &metrics, int competitors)
    : m_metrics(metrics), m_competitors(competitors)
{
    const qreal room = metrics.height - metrics.footerHeight;
    // Each page has the captions; the first also the heading.
    m_rowsPerPage = std::max(0, static_cast<int>(room / metrics.rowHeight) - 1);
    m_rowsOnFirstPage =
        std::max(0, static_cast<int>((room - metrics.titleHeight) / metrics.rowHeight) - 1);
}

int StandingsPages::pageCount() const
{
    if (m_competitors <= 0 || m_rowsPerPage <= 0)
        return 0;
    const int rest = std::max(0, m_competitors - m_rowsOnFirstPage);
    return 1 + (rest + m_rowsPerPage - 1) / m_rowsPerPage;
}

int StandingsPages::rowsOn(int page) const
{
    return page == 0 ? m_rowsOnFirstPage : m_rowsPerPage;
}

void StandingsPages::draw(QPainter &painter, int page, const std::vector<StandingsRow> &rows,
                          const TieBreaks &tieBreaks, const CompetitorNames &names) const
{
    const PageMetrics &m = m_metrics;
    PageStructure *const structure = PagePart::of(*painter.device());
    painter.save();
    qreal top = 0;
    if (page == 0) {
        const PagePart title(structure, PageStructure::Part::Heading);
        painter.setFont(m.titleFont);
        painter.drawText(QRectF(0, 0, m.width, m.titleHeight),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         PrintedWords::standings());
        top = m.titleHeight;
    }

    // The columns, each as wide as its caption or its widest value.
    const QFontMetricsF header(m.headerFont, painter.device());
    const QFontMetricsF body(m.bodyFont, painter.device());
    const qint64 n = std::max(1, m_competitors);
    const auto widthFor = [&](const QString &caption, const QString &widest) {
        return std::max(header.horizontalAdvance(caption), body.horizontalAdvance(widest)) +
               2 * m.cellPadding;
    };
    QStringList captions{PrintedWords::place(), PrintedWords::number()};
    QList<qreal> widths{widthFor(captions[0], digitsOf(n) + u'\u2013' + digitsOf(n)),
                        widthFor(captions[1], digitsOf(n))};
    const bool withNames = m.nameWidth > 0;
    const int nameColumn = withNames ? 2 : -1;
    if (withNames) {
        captions << PrintedWords::name();
        widths << 0; // what the others leave, below
    }
    captions << PrintedWords::points() << PrintedWords::games();
    widths << widthFor(PrintedWords::points(), digitsOf(2 * n) + u'\u00bd')
           << widthFor(PrintedWords::games(), digitsOf(2 * n));
    for (TieBreak tieBreak : tieBreaks) {
        captions << ResultTexts::caption(tieBreak);
        const qint64 largest = tieBreak == TieBreak::sonnebornBerger ? 4 * n * n : 2 * n;
        widths << widthFor(captions.last(), digitsOf(largest) + u'\u00be');
    }
    if (withNames) {
        qreal others = 0;
        for (qreal width : widths)
            others += width;
        widths[nameColumn] = std::max(header.horizontalAdvance(PrintedWords::name()),
                                      std::min(m.nameWidth, m.width - others)) +
                             2 * m.cellPadding;
    }
    qreal tableWidth = 0;
    for (qreal width : widths)
        tableWidth += width;

    const qreal row = m.rowHeight;
    const PagePart table(structure, PageStructure::Part::Table);
    painter.fillRect(QRectF(0, top, tableWidth, row), headerShade);
    painter.setFont(m.headerFont);
    qreal left = 0;
    {
        const PagePart headerRow(structure, PageStructure::Part::Row);
        for (qsizetype c = 0; c < captions.size(); ++c) {
            const PagePart cell(structure, PageStructure::Part::HeaderCell);
            painter.drawText(QRectF(left, top, widths[c], row),
                             Qt::AlignCenter | Qt::TextSingleLine, captions[c]);
            left += widths[c];
        }
    }

    int first = 0;
    for (int p = 0; p < page; ++p)
        first += rowsOn(p);
    const int shown = std::clamp(int(rows.size()) - first, 0, rowsOn(page));
    const qreal rowsTop = top + row;
    for (int i = 1; i < shown; i += 2)
        painter.fillRect(QRectF(0, rowsTop + i * row, tableWidth, row), alternateShade);
    painter.setFont(m.bodyFont);
    for (int i = 0; i < shown; ++i) {
        const StandingsRow &line = rows[std::size_t(first + i)];
        QStringList texts{line.placeText(), QString::number(line.competitor)};
        if (withNames)
            texts << names.nameOf(line.competitor);
        texts << ResultTexts::points(line.pointParts()) << QString::number(line.gamesPlayed);
        for (TieBreak tieBreak : tieBreaks) {
            const std::optional<PointParts> value = line.tieBreakValue(tieBreak);
            texts << (value ? ResultTexts::points(*value) : QString());
        }
        left = 0;
        const PagePart standingsRow(structure, PageStructure::Part::Row);
        for (qsizetype c = 0; c < texts.size(); ++c) {
            const PagePart cell(structure, PageStructure::Part::Cell);
            const QRectF box(left, rowsTop + i * row, widths[c], row);
            left += widths[c];
            if (c != nameColumn) {
                painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, texts[c]);
                continue;
            }
            // The name in its own writing direction, cut short to its cell.
            QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
            option.setTextDirection(texts[c].isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
            option.setWrapMode(QTextOption::NoWrap);
            const QRectF inner = box.adjusted(m.cellPadding, 0, -m.cellPadding, 0);
            painter.drawText(inner, body.elidedText(texts[c], Qt::ElideRight, inner.width()),
                             option);
        }
    }

    // The table's frame and the lines between its cells.
    QPen rule;
    rule.setWidthF(row / 24);
    painter.setPen(rule);
    const qreal bottom = rowsTop + shown * row;
    painter.drawRect(QRectF(0, top, tableWidth, bottom - top));
    painter.drawLine(QPointF(0, rowsTop), QPointF(tableWidth, rowsTop));
    left = 0;
    for (qsizetype c = 0; c + 1 < widths.size(); ++c) {
        left += widths[c];
        painter.drawLine(QPointF(left, top), QPointF(left, bottom));
    }
    painter.restore();
}
