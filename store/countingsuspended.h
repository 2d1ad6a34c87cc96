#pragma once

class StoreConnection;

// The triggers that keep the row counts taken out for one of the program's own commands, in
// its write transaction, from construction until resume(). Merely invoking a trigger costs
// about as much per row as the row's own insert; the command knows what it stores or removes
// and writes the counts once instead (CommandCounts). Every other writer waits for the
// transaction, so its changes still go through the triggers. Gone without resume(), the
// suspension ends with the transaction's rollback (the command's, or the engine's own on a
// full disk), which brings the triggers back with everything else.
//
// A store whose row-count schema is not there whole, or is of another version, gets it made
// anew first (see RowCountSchema), in the same transaction.
class CountingSuspended
{
public:
    explicit CountingSuspended(StoreConnection &connection);
    CountingSuspended(const CountingSuspended &) = delete;
    CountingSuspended &operator=(const CountingSuspended &) = delete;

    // False when the engine refused; the connection's problem() says why.
    bool suspended() const { return m_suspended; }

    // Puts the triggers back; the transaction may then commit.
    bool resume();

private:
    StoreConnection &m_connection;
    bool m_suspended = false;
};
