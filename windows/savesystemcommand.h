#pragma once

#include "windows/drawcommand.h"

#include <QCoreApplication>

class CommandStore;
class PairingAccess;
class QLineEdit;
class ShownRounds;
class ShownRows;

// "Make and save to database": pairs the system box's number of competitors and stores its
// rounds as that system, which must not be stored yet; the grid then shows every row, at
// the last one saved.
class SaveSystemCommand final : public DrawCommand
{
    Q_DECLARE_TR_FUNCTIONS(BergerZreb)

public:
    SaveSystemCommand(const QLineEdit *systemBox, PairingAccess &pairing, ShownRounds &rounds,
                      CommandStore &store, ShownRows &rows)
        : m_systemBox(systemBox), m_pairing(pairing), m_rounds(rounds), m_store(store), m_rows(rows)
    {
    }

    void run(CommandContext &context) override;

private:
    // Whether the box holds a system to save and the store is there; when not, the user has
    // been told why.
    bool mayMake(CommandContext &context);
    void save(CommandContext &context);

    const QLineEdit *m_systemBox;
    PairingAccess &m_pairing;
    ShownRounds &m_rounds;
    CommandStore &m_store;
    ShownRows &m_rows;
};
