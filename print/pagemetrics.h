#pragma once

#include <QFont>
#include <QRawFont>

class QPaintDevice;

// The sizes of the schedule's pages on one device, in its own pixels: the fonts, one row's
// height, the table's cells and how many columns and rows a page holds.
struct PageMetrics
{
    explicit PageMetrics(const QPaintDevice &device);

    QFont titleFont;
    QFont headingFont;
    QFont headerFont;
    QFont bodyFont;
    // The body font at the device's size, for the numbers of the games.
    QRawFont numberFont;

    qreal width = 0; // of the printable area
    qreal height = 0;
    qreal rowHeight = 0;
    qreal bodyAscent = 0;
    qreal bodyDescent = 0;
    qreal cellPadding = 0;
    qreal cellWidth = 0;
    qreal tableWidth = 0;
    // The widest heading a table can have, "Round 9997 (continued)": wider than its table, it
    // reaches into the gap after it, and the last column leaves room for it.
    qreal headingWidth = 0;
    qreal titleHeight = 0;
    qreal footerHeight = 0;

    int columns = 1;
    int rowsPerColumn = 0;
    int rowsOnFirstPage = 0;

    // Left edge of table column c.
    qreal columnLeft(int column) const;
    // Top of row on a page: below the title on the first page.
    qreal rowTop(int page, int row) const;
    // Baseline of body text in a row whose top is top.
    qreal baselineIn(qreal top) const;
};
