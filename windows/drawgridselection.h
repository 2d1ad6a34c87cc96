#pragma once

#include "windows/gridselection.h"

class DrawGrid;
class ZrebGridModel;

// The cells selected in the draw window's grid, copied from the rows its model shows.
class DrawGridSelection final : public GridSelection
{
public:
    DrawGridSelection(DrawGrid *grid, ZrebGridModel &model) : m_grid(grid), m_model(model) {}

    // The most text a copy makes, in bytes; a test makes it small.
    void setLimit(qint64 bytes) { m_limit = bytes; }

    bool isEmpty() const override;
    GridCopy::Outcome copy(const CancellableProgress &progress, QByteArray *copied,
                           QString *error) override;

private:
    DrawGrid *m_grid;
    ZrebGridModel &m_model;
    qint64 m_limit = GridCopy::textLimit;
};
