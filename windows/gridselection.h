#pragma once

#include "core/progress.h"
#include "windows/gridcopy.h"

// The cells selected in the grid, as a copy sees them.
class GridSelection
{
public:
    virtual ~GridSelection() = default;

    virtual bool isEmpty() const = 0;

    // The selection's text, as GridCopy::text makes it.
    virtual GridCopy::Outcome copy(const CancellableProgress &progress, QByteArray *copied,
                                   QString *error) = 0;
};
