#pragma once

#include "windows/shownrows.h"

class DataControl;

// The rows shown, as the data control selects and reads them.
class DataControlRows final : public ShownRows
{
public:
    explicit DataControlRows(DataControl &control) : m_control(control) {}

    void select(const RecordSource &source) override;
    void refresh() override;
    void moveLast() override;

private:
    DataControl &m_control;
};
