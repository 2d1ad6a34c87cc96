#pragma once

#include "windows/drawcommand.h"

#include <QCoreApplication>

class CommandStore;
class QLineEdit;
class ShownRows;

// The preview's "-" of the system: the grid shows the same round of the system two below,
// down to the smallest system.
class PreviewSystemDownCommand final : public DrawCommand
{
    Q_DECLARE_TR_FUNCTIONS(BergerZreb)

public:
    PreviewSystemDownCommand(QLineEdit *systemBox, const QLineEdit *roundBox, CommandStore &store,
                             ShownRows &rows)
        : m_systemBox(systemBox), m_roundBox(roundBox), m_store(store), m_rows(rows)
    {
    }

    void run(CommandContext &context) override;

private:
    QLineEdit *m_systemBox;
    const QLineEdit *m_roundBox;
    CommandStore &m_store;
    ShownRows &m_rows;
};
