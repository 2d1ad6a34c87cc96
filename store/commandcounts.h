#pragma once

#include <QtGlobal>

#include <vector>

class StoreConnection;

// The row counts written by one of the program's own commands, in its write transaction,
// while the triggers that keep them otherwise are out (RowCountTriggersOff): the command knows
// what it stores or removes, so it writes the counts once, in a few statements, where the
// triggers would make two small updates for every row.
class CommandCounts
{
public:
    explicit CommandCounts(StoreConnection &connection) : m_connection(connection) {}
    CommandCounts(const CommandCounts &) = delete;
    CommandCounts &operator=(const CommandCounts &) = delete;

    // Each false when the engine refused; the transaction is then to be given up, and the
    // connection's problem() says why.

    // The rows just stored as system, roundRows[k - 1] of them in round k; lastRowid is the
    // identifier of the last of them. Stored alike, they are all counted or none is.
    bool systemStored(qint16 system, const std::vector<qint64> &roundRows, qint64 lastRowid);
    // Every row of the system was deleted, uncountedDeleted of them rows the counts left out,
    // as counted before: the system's own counts, which another program may have left wrong,
    // say nothing about those.
    bool systemDeleted(qint16 system, qint64 uncountedDeleted);
    // Every row was deleted.
    bool allDeleted();

private:
    StoreConnection &m_connection;
};
