#include "core/previewstops.h"

#include "core/systemlimits.h"

namespace PreviewStops {

bool atFirstRound(const QString &roundText)
{
    return roundText == QLatin1String("1");
}

bool atLastRound(const QString &roundText, const QString &systemText)
{
    for (int system = SystemLimits::lowest; system <= lastStoppedSystem; system += 2)
        if (roundText == QString::number(system - 1) && systemText == QString::number(system))
            return true;
    return false;
}

} // namespace PreviewStops
