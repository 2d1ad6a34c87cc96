#pragma once

#include "store/storedgame.h"

#include <vector>

// The rows the schedule rule gives a system: its round lines (for the even number at or
// above it) cut into games, round 1 first, in the order a save writes them.
namespace ScheduleRows {

std::vector<StoredGame> of(int system);

} // namespace ScheduleRows
