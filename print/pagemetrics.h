#pragma once

#include "print/pagestyle.h"

#include <QFont>
#include <QRawFont>

#include <functional>

class CompetitorNames;
class QPaintDevice;

// The sizes of the schedule's pages on one device, in its own pixels: the fonts, one row's
// height, the table's cells and how many columns and rows a page holds.
struct PageMetrics
{
    explicit PageMetrics(const QPaintDevice &device);
    // With names for a schedule of competitors: the White and Black cells widen for the names
    // they show (a long one is cut short to a cell as wide as half the page), and a tournament
    // line goes above the title. goOn, if given, is asked after each name measured, so long
    // work can tell its progress; once it says false the measuring stops and complete is false.
    // style sets the size of the rounds' type and the lines beyond the plain ones.
    PageMetrics(const QPaintDevice &device, const CompetitorNames &names, int competitors,
                const std::function<bool()> &goOn = {}, const PageStyle &style = {});

    // Every name was measured: the metrics may be used.
    bool complete = true;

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
    qreal cellWidth = 0;   // of the board's cell, and of a player's without names
    qreal playerWidth = 0; // of the White and Black cells
    qreal numberWidth = 0; // of the widest competitor's number
    qreal nameWidth = 0;   // the room for a name beside its number; 0 without names
    qreal resultWidth = 0; // of the Result cell, 0 without results
    qreal tableWidth = 0;
    // The widest heading a table can have, "Round 9997 (continued)": wider than its table, it
    // reaches into the gap after it, and the last column leaves room for it.
    qreal headingWidth = 0;
    qreal titleHeight = 0;
    qreal tournamentHeight = 0; // the line above the title, 0 without one
    qreal detailsHeight = 0;    // the line of dates and venue under it, 0 without one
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
