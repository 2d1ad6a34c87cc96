#pragma once

#include <QCoreApplication>
#include <optional>

class CommandContext;
class CommandStore;

// The stored system a deleting command acts on: the one the system box names, when the
// store holds rows of it.
class ExistingSystem
{
    Q_DECLARE_TR_FUNCTIONS(BergerZreb)

public:
    // The system in boxText; nothing, the user told why, when the box holds no number, the
    // store is not available or holds no row of it.
    static std::optional<qint16> find(const QString &boxText, CommandStore &store,
                                      CommandContext &context);
};
