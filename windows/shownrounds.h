#pragma once

class LineList;

// The round lines of the current schedule, beside the stored systems.
class ShownRounds
{
public:
    virtual ~ShownRounds() = default;

    virtual const LineList &lines() const = 0;

    // Makes line (from 0) the list's current line.
    virtual void showLine(int line) = 0;

    // Empties the list.
    virtual void clear() = 0;
};
