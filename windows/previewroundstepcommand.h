#pragma once

#include "windows/drawcommand.h"

#include <QCoreApplication>

class CommandStore;
class QLineEdit;
class ShownRows;

// The preview's "-" or "+" of the round: the grid shows the round before or after the one
// in the round box, of the system in the system box; nothing happens at the first round or
// past the system's last.
class PreviewRoundStepCommand final : public DrawCommand
{
    Q_DECLARE_TR_FUNCTIONS(BergerZreb)

public:
    enum class Direction { Previous, Next };

    PreviewRoundStepCommand(Direction direction, QLineEdit *roundBox, const QLineEdit *systemBox,
                            CommandStore &store, ShownRows &rows)
        : m_direction(direction), m_roundBox(roundBox), m_systemBox(systemBox), m_store(store),
          m_rows(rows)
    {
    }

    void run(CommandContext &context) override;

private:
    bool atStop() const;

    Direction m_direction;
    QLineEdit *m_roundBox;
    const QLineEdit *m_systemBox;
    CommandStore &m_store;
    ShownRows &m_rows;
};
