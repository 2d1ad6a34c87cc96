#pragma once

class StoreConnection;

// The triggers that keep the row counts taken out for one of the program's own commands, in
// its write transaction, from construction until turnOn(). Merely invoking a trigger costs
// about as much per row as the row's own insert; the command knows what it stores or removes
// and writes the counts once instead (CommandCounts). Every other writer waits for the
// transaction, so its changes still go through the triggers. Gone without turnOn(), the
// triggers come back with everything else in the transaction's rollback (the command's, or
// the engine's own on a full disk).
//
// A store whose row-count schema is not there whole, or is of another version, gets it made
// anew first (see RowCountSchema), in the same transaction.
class RowCountTriggersOff
{
public:
    explicit RowCountTriggersOff(StoreConnection &connection);
    RowCountTriggersOff(const RowCountTriggersOff &) = delete;
    RowCountTriggersOff &operator=(const RowCountTriggersOff &) = delete;

    // False when the engine refused; the connection's problem() says why.
    bool areOff() const { return m_off; }

    // Puts the triggers back; the transaction may then commit.
    bool turnOn();

private:
    StoreConnection &m_connection;
    bool m_off = false;
};
