#include "print/crosstablepage.h"

#include "core/competitornames.h"
#include "core/resulttexts.h"
#include "print/crosstable.h"
#include "print/crosstablescores.h"
#include "print/pagemetrics.h"
#include "print/pagepart.h"
#include "print/printedwords.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

#include <algorithm>

namespace {

const QColor blackShade(160, 160, 160);
const QColor sameCompetitor(90, 90, 90);
const QColor headerShade(225, 225, 225);

void cell(QPainter &painter, const QRectF &box, const QColor &fill, const QString &text)
{
    painter.fillRect(box, fill);
    painter.drawRect(box);
    if (!text.isEmpty())
        painter.drawText(box, Qt::AlignCenter, text);
}

// The bold face of font, for the captions.
QFont boldOf(const QFont &font)
{
    QFont bold = font;
    bold.setBold(true);
    return bold;
}

// The columns of the grid, the one of the rows' labels not counted.
int gridColumns(const CrossTable &table)
{
    return table.competitors() * table.cycles();
}

} // namespace

bool CrossTablePage::needsLandscape(const PageMetrics &metrics, const CrossTable &table)
{
    // A portrait page reads the cells of the largest table of one cycle; more cells across
    // need the width of the page turned.
    return metrics.width < metrics.height && gridColumns(table) > CrossTable::largestCompetitors;
}

void CrossTablePage::draw(QPainter &painter, const PageMetrics &metrics, const CrossTable &table,
                          const CompetitorNames &names, const CrossTableScores *scores)
{
    const int n = table.competitors();
    const int cycles = table.cycles();
    painter.save();

    PageStructure *const structure = PagePart::of(*painter.device());
    painter.setFont(metrics.titleFont);
    const QFontMetricsF titleMetrics(metrics.titleFont, painter.device());
    {
        const PagePart title(structure, PageStructure::Part::Heading);
        painter.drawText(QPointF(0, titleMetrics.ascent()),
                         QCoreApplication::translate("CrosstablePage", "Crosstable"));
    }
    painter.setFont(metrics.bodyFont);
    const qreal explanationTop = titleMetrics.height() * 1.3;
    QString explanation;
    if (!scores)
        explanation =
            cycles == 1
                ? QCoreApplication::translate("CrosstablePage",
                                              "The cell in row i and column j holds the round in "
                                              "which competitor i meets competitor j.")
                : QCoreApplication::translate(
                      "CrosstablePage",
                      "The two cells in row i under column j hold the rounds in which "
                      "competitor i meets competitor j in the first and the second cycle.");
    else
        explanation =
            cycles == 1
                ? QCoreApplication::translate("CrosstablePage",
                                              "The cell in row i and column j holds competitor "
                                              "i's result against competitor j; each row ends in "
                                              "the points, the tie-breaks and the place.")
                : QCoreApplication::translate(
                      "CrosstablePage",
                      "The two cells in row i under column j hold competitor i's results "
                      "against competitor j in the first and the second cycle; each row ends in "
                      "the points, the tie-breaks and the place.");
    // A sentence longer than the page, as a translation may make it, takes more lines.
    const QRectF explained =
        painter.boundingRect(QRectF(0, explanationTop, metrics.width, metrics.height / 4),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, explanation);
    const qreal explanationHeight = std::max(metrics.rowHeight, explained.height());
    painter.drawText(QRectF(0, explanationTop, metrics.width, explanationHeight),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, explanation);
    const qreal gridTop = explanationTop + explanationHeight + 0.5 * metrics.rowHeight;
    const qreal legendHeight = (scores ? 4 : 3) * metrics.rowHeight;

    // n + 1 rows and n × cycles + 1 columns: the competitors' numbers head the rows and
    // columns. Names widen the rows' labels, to at most a third of the page, a fifth with two
    // cells to an opponent.
    const QFontMetricsF body(metrics.bodyFont, painter.device());
    qreal widestName = 0;
    for (int k = 1; k <= n; ++k)
        widestName = std::max(widestName, body.horizontalAdvance(names.nameOf(k)));
    const qreal nameRoom = widestName > 0 ? std::min(widestName + 2 * metrics.cellPadding,
                                                     metrics.width / (cycles == 1 ? 3 : 5))
                                          : 0;
    // With results, the row's end: points, tie-breaks and place, each as wide as its caption
    // or its widest value, in at most a quarter of the page; a smaller type where they take
    // more.
    QStringList endCaptions;
    QList<qreal> endWidths;
    qreal endRoom = 0;
    if (scores) {
        const QFontMetricsF bold(boldOf(metrics.bodyFont), painter.device());
        const QString digits(QString::number(std::max(n, 2) * cycles).size(), u'0');
        const auto add = [&](const QString &caption, const QString &widest) {
            endCaptions << caption;
            endWidths << std::max(bold.horizontalAdvance(caption), body.horizontalAdvance(widest)) +
                             metrics.cellPadding;
            endRoom += endWidths.last();
        };
        add(PrintedWords::points(), digits + u'\u00bd');
        for (TieBreak tieBreak : scores->tieBreaks())
            add(ResultTexts::caption(tieBreak),
                (tieBreak == TieBreak::sonnebornBerger ? digits + digits : digits) + u'\u00be');
        add(PrintedWords::place(), QString::number(n) + u'\u2013' + QString::number(n));
    }
    const qreal endScale = endRoom > metrics.width / 4 ? metrics.width / 4 / endRoom : 1;
    for (qreal &width : endWidths)
        width *= endScale;
    endRoom *= endScale;
    const qreal gridWidth = metrics.width - endRoom;
    const qreal height = metrics.height - metrics.footerHeight - gridTop - legendHeight;
    const qreal tall = std::min(height / (n + 1), 2.5 * metrics.rowHeight);
    const qreal numberSlot = std::min(tall, (gridWidth - nameRoom) / (gridColumns(table) + 1));
    const qreal across = std::min(tall, (gridWidth - nameRoom - numberSlot) / gridColumns(table));
    // One cell to an opponent is square; two share the width of one.
    const qreal side = cycles == 1 ? across : tall;
    const qreal labelWidth = numberSlot + nameRoom;
    // The round numbers at most as large as the games' numbers, and two digits within a cell.
    const qreal bodyPixels = metrics.bodyFont.pointSizeF() * painter.device()->logicalDpiY() / 72;
    QFont cellFont = metrics.bodyFont;
    // The row's end in the same type as the cells, so that a row reads as one line.
    cellFont.setPixelSize(std::max(
        1, static_cast<int>(std::min({side * 0.45, across * 0.7, bodyPixels * endScale}))));
    const QFont labelFont = boldOf(cellFont);

    QPen thin(Qt::black);
    thin.setWidthF(std::min(side, across) / 40);
    painter.setPen(thin);
    // Column c of the grid from 1, or the rows' labels for 0; with two cycles an opponent's
    // heading spans both its cells.
    const auto box = [&](int row, int column, int span = 1) {
        if (column == 0)
            return QRectF(0, gridTop + row * side, labelWidth, side);
        return QRectF(labelWidth + (column - 1) * across, gridTop + row * side, span * across,
                      side);
    };
    // With results, the row's end: its columns' lefts, right of the grid.
    QList<qreal> endLefts;
    qreal endLeft = labelWidth + gridColumns(table) * across;
    for (const qreal width : endWidths) {
        endLefts << endLeft;
        endLeft += width;
    }
    const auto endBox = [&](int row, qsizetype column) {
        return QRectF(endLefts[column], gridTop + row * side, endWidths[column], side);
    };
    // The text at the end of row i (from 1) in end column c: points, tie-breaks, place.
    const auto endText = [&](int i, qsizetype c) {
        const StandingsRow &row = scores->rowOf(i);
        if (c == 0)
            return ResultTexts::points(row.pointParts());
        if (c + 1 == endCaptions.size())
            return row.placeText();
        const auto value = row.tieBreakValue(scores->tieBreaks().at(c - 1));
        return value ? ResultTexts::points(*value) : QString();
    };

    // Row by row, as the table is read: the captions, then each competitor's row.
    {
        const PagePart grid(structure, PageStructure::Part::Table);
        {
            const PagePart captions(structure, PageStructure::Part::Row);
            painter.setFont(labelFont);
            {
                const PagePart corner(structure, PageStructure::Part::HeaderCell);
                cell(painter, box(0, 0), headerShade, QString());
            }
            for (int k = 1; k <= n; ++k) {
                const PagePart caption(structure, PageStructure::Part::HeaderCell);
                cell(painter, box(0, (k - 1) * cycles + 1, cycles), headerShade,
                     QString::number(k));
            }
            for (qsizetype c = 0; c < endCaptions.size(); ++c) {
                const PagePart caption(structure, PageStructure::Part::HeaderCell);
                cell(painter, endBox(0, c), headerShade, endCaptions[c]);
            }
        }
        for (int i = 1; i <= n; ++i) {
            const PagePart competitorRow(structure, PageStructure::Part::Row);
            painter.setFont(labelFont);
            {
                const PagePart labelCell(structure, PageStructure::Part::HeaderCell);
                const QRectF label = box(i, 0);
                const QString name = names.nameOf(i);
                if (nameRoom == 0) {
                    cell(painter, label, headerShade, QString::number(i));
                } else {
                    cell(painter, label, headerShade, QString());
                    painter.drawText(QRectF(label.left(), label.top(), numberSlot, side),
                                     Qt::AlignCenter, QString::number(i));
                }
                if (nameRoom > 0 && !name.isEmpty()) {
                    // The name in its own writing direction, cut short to its room.
                    painter.setFont(cellFont);
                    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
                    option.setTextDirection(name.isRightToLeft() ? Qt::RightToLeft
                                                                 : Qt::LeftToRight);
                    option.setWrapMode(QTextOption::NoWrap);
                    const qreal room = nameRoom - metrics.cellPadding;
                    painter.drawText(QRectF(label.left() + numberSlot, label.top(), room, side),
                                     QFontMetricsF(cellFont, painter.device())
                                         .elidedText(name, Qt::ElideRight, room),
                                     option);
                }
            }
            painter.setFont(cellFont);
            for (int j = 1; j <= n; ++j) {
                for (int c = 1; c <= cycles; ++c) {
                    const PagePart gridCell(structure, PageStructure::Part::Cell);
                    const QRectF where = box(i, (j - 1) * cycles + c);
                    if (i == j)
                        cell(painter, where, sameCompetitor, QString());
                    else
                        cell(painter, where,
                             table.whiteFor(i, j, c) ? QColor(Qt::white) : blackShade,
                             scores ? scores->cell(i, j, c)
                                    : QString::number(table.round(i, j, c)));
                }
            }
            for (qsizetype c = 0; c < endCaptions.size(); ++c) {
                const PagePart endCell(structure, PageStructure::Part::Cell);
                cell(painter, endBox(i, c), Qt::white, endText(i, c));
            }
        }
    }

    // The legend: a swatch of each shade and what it says.
    painter.setFont(metrics.bodyFont);
    const qreal swatch = metrics.rowHeight * 0.7;
    const qreal legendTop = gridTop + (n + 1) * side + metrics.rowHeight;
    const auto legendLine = [&](int line, const QColor &fill, const QString &text) {
        const qreal top = legendTop + line * metrics.rowHeight;
        const QRectF sample(0, top + (metrics.rowHeight - swatch) / 2, swatch, swatch);
        painter.fillRect(sample, fill);
        painter.drawRect(sample);
        painter.drawText(QRectF(swatch * 1.6, top, metrics.width - swatch * 1.6, metrics.rowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, text);
    };
    legendLine(
        0, Qt::white,
        QCoreApplication::translate("CrosstablePage", "White: competitor i has the white pieces"));
    legendLine(
        1, blackShade,
        QCoreApplication::translate("CrosstablePage", "Grey: competitor i has the black pieces"));
    if (scores) {
        const qreal top = legendTop + 2 * metrics.rowHeight;
        painter.drawText(QRectF(swatch * 1.6, top, metrics.width - swatch * 1.6, metrics.rowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         QCoreApplication::translate("CrosstablePage",
                                                     "1 won, ½ drawn, 0 lost, + won by forfeit, "
                                                     "− lost by forfeit, empty: not played yet"));
    }
    painter.restore();
}
