#include "print/pagemetrics.h"

#include "core/competitornames.h"
#include "print/printedwords.h"

#include <QFontMetricsF>
#include <QPaintDevice>

#include <algorithm>
#include <cmath>

namespace {

QFont face(qreal points, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

PageMetrics::PageMetrics(const QPaintDevice &device) : PageMetrics(device, CompetitorNames(), 0) {}

PageMetrics::PageMetrics(const QPaintDevice &device, const CompetitorNames &names, int competitors,
                         const std::function<bool()> &goOn, const PageStyle &style)
    // The title is large enough already; on a noticeboard the rounds catch up with it.
    : titleFont(face(16, true)), headingFont(face(10.5 * style.typeScale, true)),
      headerFont(face(9 * style.typeScale, true)), bodyFont(face(9 * style.typeScale, false))
{
    width = device.width();
    height = device.height();
    const qreal pixelsPerPoint = device.logicalDpiY() / 72.0;
    numberFont = QRawFont::fromFont(bodyFont);
    numberFont.setPixelSize(bodyFont.pointSizeF() * pixelsPerPoint);

    const QFontMetricsF body(bodyFont, &device);
    const QFontMetricsF header(headerFont, &device);
    const QFontMetricsF title(titleFont, &device);
    rowHeight = std::ceil(body.height() * 1.4);
    bodyAscent = body.ascent();
    bodyDescent = body.descent();
    cellPadding = body.horizontalAdvance(QLatin1Char('0')) * 0.8;
    cellWidth = std::max({header.horizontalAdvance(PrintedWords::board()),
                          header.horizontalAdvance(PrintedWords::white()),
                          header.horizontalAdvance(PrintedWords::black()),
                          body.horizontalAdvance(QStringLiteral("0000"))}) +
                2 * cellPadding;
    numberWidth = body.horizontalAdvance(QStringLiteral("0000"));
    playerWidth = cellWidth;
    // The widest name the schedule shows.
    qreal widestName = 0;
    for (int number = 1; number <= std::min(competitors, names.count()); ++number) {
        widestName = std::max(widestName, body.horizontalAdvance(names.nameOf(number)));
        if (goOn && !goOn()) {
            complete = false;
            return;
        }
    }
    if (widestName > 0) {
        const qreal widestCell = (width - cellWidth) / 2;
        // A pixel to spare, so the widest name is not cut short by the rounding of its
        // layout.
        const qreal wanted = std::ceil(numberWidth + widestName + 3 * cellPadding) + 1;
        playerWidth = std::max(cellWidth, std::min(widestCell, wanted));
        nameWidth = playerWidth - numberWidth - 3 * cellPadding;
    }
    tableWidth = cellWidth + 2 * playerWidth;
    if (style.withResults) {
        resultWidth = std::max(header.horizontalAdvance(PrintedWords::result()),
                               body.horizontalAdvance(QStringLiteral("\u00bd\u2013\u00bd"))) +
                      2 * cellPadding;
        tableWidth += resultWidth;
    }
    const QFontMetricsF heading(headingFont, &device);
    headingWidth =
        std::max({tableWidth,
                  heading.horizontalAdvance(PrintedWords::continuedRound(QStringLiteral("00000"))),
                  std::min(width, heading.horizontalAdvance(style.widestHeading))});
    // Between two tables at least a cell's width, and room for the heading of the left one.
    const qreal gap = std::max(cellWidth, headingWidth - tableWidth + cellPadding);
    columns = std::max(
        1, static_cast<int>((width - headingWidth + tableWidth + gap) / (tableWidth + gap)));
    titleHeight = std::ceil(title.height() * 2.2);
    if (!names.tournament().isEmpty())
        tournamentHeight = std::ceil(title.height() * 1.3);
    if (style.withDetails)
        detailsHeight = std::ceil(QFontMetricsF(headingFont, &device).height() * 1.5);
    footerHeight = 2 * rowHeight;
    rowsPerColumn = std::max(0, static_cast<int>((height - footerHeight) / rowHeight));
    rowsOnFirstPage = std::max(0, static_cast<int>((height - footerHeight - tournamentHeight -
                                                    detailsHeight - titleHeight) /
                                                   rowHeight));
}

qreal PageMetrics::columnLeft(int column) const
{
    // The columns spread over the whole width, the first at the left margin, the last with
    // its widest heading at the right one.
    if (columns == 1)
        return 0;
    return column * (width - headingWidth) / (columns - 1);
}

qreal PageMetrics::rowTop(int page, int row) const
{
    return (page == 0 ? tournamentHeight + detailsHeight + titleHeight : 0) + row * rowHeight;
}

qreal PageMetrics::baselineIn(qreal top) const
{
    return top + (rowHeight + bodyAscent - bodyDescent) / 2;
}
