#pragma once

#include "windows/drawcommand.h"

#include <QCoreApplication>

class CommandStore;
class QLineEdit;
class ShownRows;

// "Delete": removes every row of the system in the system box, once the user has said yes.
class DeleteSystemCommand final : public DrawCommand
{
    Q_DECLARE_TR_FUNCTIONS(BergerZreb)

public:
    DeleteSystemCommand(const QLineEdit *systemBox, CommandStore &store, ShownRows &rows)
        : m_systemBox(systemBox), m_store(store), m_rows(rows)
    {
    }

    void run(CommandContext &context) override;

private:
    const QLineEdit *m_systemBox;
    CommandStore &m_store;
    ShownRows &m_rows;
};
