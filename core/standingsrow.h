#pragma once

#include "core/pointparts.h"
#include "core/tiebreak.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// One competitor's line of the standings. Points are counted in half-points, and so is every
// tie-break made of points; Sonneborn-Berger, a sum of points times points, in quarter-points.
struct StandingsRow
{
    int competitor = 0;
    // The places shared by everyone equal on points and on every chosen tie-break.
    int firstPlace = 0;
    int lastPlace = 0;
    int points = 0;
    // Games played over the board; a game won or lost by forfeit is not one.
    int gamesPlayed = 0;
    // Games that brought a win's points, over the board or by forfeit.
    int wins = 0;
    qint64 sonnebornBerger = 0;
    // Points against the competitors tied with this one when direct encounter was applied;
    // nothing when it is not chosen or nobody was tied.
    std::optional<int> directEncounter;
    int koya = 0;

    // "3", or "3–4" for a shared place.
    QString placeText() const;
    // The points in their parts, and the value of a tie-break, or nothing for a direct
    // encounter that ranked nobody.
    PointParts pointParts() const { return {points, 2}; }
    std::optional<PointParts> tieBreakValue(TieBreak tieBreak) const;
};
