#pragma once

class CompetitorNames;
class CrossTable;
class CrossTableScores;
class QPainter;
struct PageMetrics;

// The crosstable page: an N × N grid whose cell in row i and column j holds the round in
// which i meets j, shaded by the colour i has there, with a legend below it; with two cycles
// two cells side by side under each column, one a cycle. With names, each row is labelled with
// its competitor's number and name. With results, each cell holds what i made of that game
// in place of its round, and each row ends in i's points, tie-breaks and place.
namespace CrossTablePage {

// Whether the grid of table needs the portrait page of metrics turned on its side: it has more
// cells across than the largest table of one cycle.
bool needsLandscape(const PageMetrics &metrics, const CrossTable &table);

// Draws the page's content on painter, whose page is already started.
void draw(QPainter &painter, const PageMetrics &metrics, const CrossTable &table,
          const CompetitorNames &names, const CrossTableScores *scores = nullptr);

} // namespace CrossTablePage
