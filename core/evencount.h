#pragma once

// The number of competitors a schedule is made for: every round pairs everyone, so an odd
// count is raised by one. A system with an odd number is stored with the schedule of that
// next even count, its highest competitor included.
namespace EvenCount {

// count itself when even, count + 1 when odd.
constexpr int of(int count)
{
    return count % 2 == 0 ? count : count + 1;
}

} // namespace EvenCount
