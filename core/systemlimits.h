#pragma once

#include <QtGlobal>

// The limits of the "-" and "+" that step a system number by two.
namespace SystemLimits {

// No system "-" goes below it.
constexpr qint16 lowest = 4;
// The preview's system "+" stops on it.
constexpr qint16 highestPreviewed = 62;

// "-" of the preview system box and of the system box: a step down from above 4 only.
constexpr bool stepsDown(qint16 system)
{
    return system > lowest;
}

// "+" of the preview system box: a step up from anything but 62 exactly; above it, or from an
// odd number below it, the steps go on. The system box's own "+" has no such limit.
constexpr bool previewStepsUp(qint16 system)
{
    return system != highestPreviewed;
}

} // namespace SystemLimits
