#pragma once

class CrossTable;
class QPainter;
struct PageMetrics;

// The crosstable page: an N × N grid whose cell in row i and column j holds the round in
// which i meets j, shaded by the colour i has there, with a legend below it.
namespace CrossTablePage {

// Draws the page's content on painter, whose page is already started.
void draw(QPainter &painter, const PageMetrics &metrics, const CrossTable &table);

} // namespace CrossTablePage
