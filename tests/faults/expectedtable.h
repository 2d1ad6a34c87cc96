#pragma once

#include "schedulerows.h"

#include <QtGlobal>
#include <map>

// What the table must hold after the commands a test has given: every row by its identifier,
// as the commands that succeeded left it.
class ExpectedTable
{
public:
    bool holdsSystem(int system) const { return m_counts.contains(system); }
    void add(qint64 rowid, const StoredGame &game);
    void removeSystem(int system);
    void clear();
    // Sets one field of a row: 0 its round, 1 white, 2 black, 3 its system.
    void set(qint64 rowid, int column, int value);

    const std::map<qint64, StoredGame> &rows() const { return m_rows; }
    const std::map<int, qint64> &systemCounts() const { return m_counts; }

private:
    void forget(int system);

    std::map<qint64, StoredGame> m_rows;
    std::map<int, qint64> m_counts;
};
