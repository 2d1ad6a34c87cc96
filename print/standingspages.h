#pragma once

#include "core/standingsrow.h"
#include "core/tiebreak.h"

#include <vector>

class CompetitorNames;
class QPainter;
struct PageMetrics;

// The standings on paper, after the rounds: under a "Standings" heading a table of place
// (shared places "3–4"), number, name, points, games played and the chosen tie-breaks in
// their order, a row a competitor in standing order, on as many pages as it takes, each page
// with the table's captions.
class StandingsPages
{
public:
    StandingsPages(const PageMetrics &metrics, int competitors);

    int pageCount() const;

    // Draws page (0-based among the standings' pages) on painter, whose page is already
    // started; rows in standing order, one a competitor.
    void draw(QPainter &painter, int page, const std::vector<StandingsRow> &rows,
              const TieBreaks &tieBreaks, const CompetitorNames &names) const;

private:
    // The rows below the captions on page.
    int rowsOn(int page) const;

    const PageMetrics &m_metrics;
    int m_competitors;
    int m_rowsOnFirstPage;
    int m_rowsPerPage;
};
