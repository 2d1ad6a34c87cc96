#pragma once

#include <QtGlobal>
#include <compare>
#include <vector>

// One stored game as the table holds it.
struct StoredGame
{
    int kolo = 0;
    int bijeli = 0;
    int crni = 0;
    int system = 0;
    friend auto operator<=>(const StoredGame &, const StoredGame &) = default;
};

// The rows the schedule rule gives a system: its round lines (for the even number at or
// above it) cut into games, round 1 first, in the order a save writes them.
namespace ScheduleRows {

std::vector<StoredGame> of(int system);

} // namespace ScheduleRows
