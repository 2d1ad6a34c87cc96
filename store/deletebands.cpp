#include "store/deletebands.h"

#include <algorithm>
#include <limits>

namespace {

// Wide enough for any span of rounds (up to 2^64) times any number of rows.
__extension__ using Wide = unsigned __int128;

Wide spanOf(qint64 lowest, qint64 highest)
{
    return Wide(quint64(highest) - quint64(lowest)) + 1;
}

} // namespace

namespace DeleteBands {

qint64 width(qint64 lowest, qint64 highest, qint64 rows, qint64 rowsPerBand)
{
    const Wide span = spanOf(lowest, highest);
    const Wide even = span * Wide(rowsPerBand) / Wide(rows);
    const Wide widest = std::min(span, Wide(std::numeric_limits<qint64>::max()));
    return qint64(std::clamp(even, Wide(1), widest));
}

bool isLast(qint64 from, qint64 width, qint64 highest)
{
    return spanOf(from, highest) <= Wide(width);
}

} // namespace DeleteBands
