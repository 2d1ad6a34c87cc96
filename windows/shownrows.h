#pragma once

struct RecordSource;

// The stored rows the grid shows, as the commands change them.
class ShownRows
{
public:
    virtual ~ShownRows() = default;

    // Shows the rows the source selects, read anew from the store.
    virtual void select(const RecordSource &source) = 0;

    // Reads the rows shown anew, the selection kept.
    virtual void refresh() = 0;

    // Makes the last row shown the current record.
    virtual void moveLast() = 0;
};
