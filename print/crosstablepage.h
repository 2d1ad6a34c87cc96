#pragma once

class CompetitorNames;
class CrossTable;
class QPainter;
struct PageMetrics;

// The crosstable page: an N × N grid whose cell in row i and column j holds the round in
// which i meets j, shaded by the colour i has there, with a legend below it. With names, each
// row is labelled with its competitor's number and name ("bye" for the bye).
namespace CrossTablePage {

// Draws the page's content on painter, whose page is already started.
void draw(QPainter &painter, const PageMetrics &metrics, const CrossTable &table,
          const CompetitorNames &names);

} // namespace CrossTablePage
