#pragma once

#include "windows/drawcommand.h"

#include <QCoreApplication>

class CommandStore;
class QLineEdit;
class ShownRows;

// "Delete All": removes every stored row, once the user has said yes; the system box must
// name a stored system.
class DeleteAllSystemsCommand final : public DrawCommand
{
    Q_DECLARE_TR_FUNCTIONS(BergerZreb)

public:
    DeleteAllSystemsCommand(const QLineEdit *systemBox, CommandStore &store, ShownRows &rows)
        : m_systemBox(systemBox), m_store(store), m_rows(rows)
    {
    }

    void run(CommandContext &context) override;

private:
    const QLineEdit *m_systemBox;
    CommandStore &m_store;
    ShownRows &m_rows;
};
