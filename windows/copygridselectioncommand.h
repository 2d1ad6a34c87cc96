#pragma once

#include "windows/drawcommand.h"

#include <QCoreApplication>

class ClipboardText;
class GridSelection;

// Copy in the grid: the selected cells go to the clipboard as text, with progress and
// Cancel; a cancelled copy leaves the clipboard as it was.
class CopyGridSelectionCommand final : public DrawCommand
{
    Q_DECLARE_TR_FUNCTIONS(BergerZreb)

public:
    CopyGridSelectionCommand(GridSelection &selection, ClipboardText &clipboard)
        : m_selection(selection), m_clipboard(clipboard)
    {
    }

    void run(CommandContext &context) override;

private:
    GridSelection &m_selection;
    ClipboardText &m_clipboard;
};
