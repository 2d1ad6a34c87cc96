#pragma once

#include <QtGlobal>

#include <span>
#include <vector>

class StoreConnection;

// The row counts kept by one of the program's own commands, in its write transaction. The
// command knows what it stores or removes, so it writes the counts once, in a few statements,
// where the triggers would make two small updates for every row. Made right after the
// transaction begins, it takes the triggers out; finish() puts them back before the commit.
// Every other writer waits for the transaction, so its changes still go through the triggers,
// and a command that fails rolls the triggers back in with everything else. A store whose
// kept shape is not there whole, or is of another version, gets it made anew first (see
// KeptShape), in the same transaction; one that cannot be written is left to the engine's
// refusal of the command's own writes.
class CommandCounts
{
public:
    explicit CommandCounts(StoreConnection &connection);
    CommandCounts(const CommandCounts &) = delete;
    CommandCounts &operator=(const CommandCounts &) = delete;

    // False when the engine failed; the transaction is then to be given up, and the
    // connection's problem() says why. Every call below returns false the same way.
    bool ready() const { return m_ready; }

    // The rows just stored as system, roundRows[k - 1] of them in round k; lastRowid is the
    // identifier of the last of them. Stored alike, they are all counted or none is.
    bool systemStored(qint16 system, const std::vector<qint64> &roundRows, qint64 lastRowid);
    // Every row of the system was deleted, deleted of them.
    bool systemDeleted(qint16 system, qint64 deleted);
    // Every row was deleted.
    bool allDeleted();

    // Puts the triggers back; the transaction may then commit.
    bool finish();

private:
    bool run(std::span<const char *const> statements);
    bool failed() { return m_ready = false; }

    StoreConnection &m_connection;
    bool m_kept = false; // the triggers are out, so the counts are written here
    bool m_ready = true;
};
