#pragma once

#include <QString>

// Where the preview's round buttons stop. Both rules compare the boxes' texts exactly as
// written, so "03" is not "3".
namespace PreviewStops {

// The highest system whose last round stops round "+".
constexpr int lastStoppedSystem = 50;

// Round "-" does nothing on the round text "1" exactly.
bool atFirstRound(const QString &roundText);

// Round "+" does nothing on the last round of an even system from 4 to 50: the round text is
// that of s - 1 and the system text that of s. Every other pair, systems 52 to 62 included,
// steps on without an upper stop.
bool atLastRound(const QString &roundText, const QString &systemText);

} // namespace PreviewStops
