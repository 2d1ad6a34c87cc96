#pragma once

#include "core/evencount.h"

// The number of competitors a schedule was asked for: an odd count typed is paired as the next
// even one, whose highest number is then the bye, not a competitor.
namespace AskedCount {

// The competitors a list of listed (even) competitors' schedule stands for: typed, when the list
// was made from it, else listed itself.
constexpr int of(int listed, int typed)
{
    return typed >= 1 && EvenCount::of(typed) == listed ? typed : listed;
}

} // namespace AskedCount
