#pragma once

#include "windows/drawcommand.h"

class CommandStore;
class ShownRows;

// "show all": every stored row in the grid again.
class ShowAllRowsCommand final : public DrawCommand
{
public:
    ShowAllRowsCommand(CommandStore &store, ShownRows &rows) : m_store(store), m_rows(rows) {}

    void run(CommandContext &context) override;

private:
    CommandStore &m_store;
    ShownRows &m_rows;
};
