#pragma once

#include <QtGlobal>

// How a system's rows are deleted a band of rounds at a time, so that the window can repaint
// between bands.
namespace DeleteBands {

// How many rounds one band spans, for rows rows (above none) in the rounds lowest to
// highest: about rowsPerBand rows a band however the rounds are spread, so span * rowsPerBand
// / rows rounded down, and at least one round, at most every round (and never more than a
// qint64 holds). Exact for every value.
qint64 width(qint64 lowest, qint64 highest, qint64 rows, qint64 rowsPerBand);

// Whether the band from round from on, width rounds wide, reaches highest.
bool isLast(qint64 from, qint64 width, qint64 highest);

} // namespace DeleteBands
