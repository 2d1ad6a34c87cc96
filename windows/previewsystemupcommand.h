#pragma once

#include "windows/drawcommand.h"

#include <QCoreApplication>

class CommandStore;
class QLineEdit;
class ShownRounds;
class ShownRows;

// The preview's "+" of the system: the grid shows the first round of the system two above,
// which becomes the system the commands act on; the current schedule's rounds are emptied.
class PreviewSystemUpCommand final : public DrawCommand
{
    Q_DECLARE_TR_FUNCTIONS(BergerZreb)

public:
    struct Boxes
    {
        QLineEdit *previewSystem;
        QLineEdit *previewRound;
        QLineEdit *system;
    };

    PreviewSystemUpCommand(Boxes boxes, CommandStore &store, ShownRows &rows, ShownRounds &rounds)
        : m_boxes(boxes), m_store(store), m_rows(rows), m_rounds(rounds)
    {
    }

    void run(CommandContext &context) override;

private:
    Boxes m_boxes;
    CommandStore &m_store;
    ShownRows &m_rows;
    ShownRounds &m_rounds;
};
