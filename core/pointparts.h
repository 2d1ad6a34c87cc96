#pragma once

#include <QtGlobal>

// A score counted in parts of a point, as the standings keep it: 5 halves are 2½ points,
// 25 quarters 6¼, and a count of wins is in whole parts.
struct PointParts
{
    qint64 count = 0;
    // 1, 2 or 4.
    int perPoint = 1;
};
