#pragma once

#include "core/gameresult.h"
#include "core/pointparts.h"
#include "core/tiebreak.h"

#include <QString>
#include <QtGlobal>

class CompetitorNames;

// How a result, a competitor, a score and a tie-break are written, on screen, on paper and for a
// screen reader.
namespace ResultTexts {

// "1–0", "0–1", "½–½", "+/−" and "−/+" for a forfeit, "−/−" for a forfeit of both; empty for
// no result.
QString shown(GameResult result);

// The same in words: "white wins", "draw", "both forfeit", "no result", …
QString spoken(GameResult result);

// "4 Dan Ray", or "4" where no name covers the number.
QString competitor(int number, const CompetitorNames &names);

// Half-points as points: "2", "2½", "½".
QString points(qint64 halfPoints);

// Any count of parts as points: "3" wins, "2½" from 5 halves, "6", "6¼", "6½", "6¾" from
// quarters.
QString points(PointParts value);

// A tie-break's short caption over its column: "SB", "Wins", "DE", "Koya".
QString caption(TieBreak tieBreak);

} // namespace ResultTexts
