/*
 * Keeps each row and the row count of its system in step as rows are added, changed or removed.
 */
#include "expectedtable.h"

void ExpectedTable::add(qint64 rowid, const StoredGame &game)
{
    // The identifier must be new, since the count goes up even where a row is replaced.
    m_rows[rowid] = game;
    ++m_counts[game.system];
}

void ExpectedTable::forget(int system)
{
    // A count that reaches zero leaves the map, as holdsSystem() tests for the key alone.
    if (--m_counts[system] == 0)
        m_counts.erase(system);
}

void ExpectedTable::removeSystem(int system)
{
    std::erase_if(m_rows, [system](const auto &row) { return row.second.system == system; });
    m_counts.erase(system);
}

void ExpectedTable::clear()
{
    m_rows.clear();
    m_counts.clear();
}

void ExpectedTable::set(qint64 rowid, int column, int value)
{
    const auto found = m_rows.find(rowid);
    if (found == m_rows.end())
        return;
    StoredGame &game = found->second;
    switch (column) {
    case 0:
        game.round = value;
        break;
    case 1:
        game.white = value;
        break;
    case 2:
        game.black = value;
        break;
    default:
        forget(game.system);
        game.system = value;
        ++m_counts[value];
        break;
    }
}
