#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

// The row counts the store keeps beside Zreb, read through a connection: the rows of every
// system at once, and the rows of each round of one system when a row of that system is
// looked for. With them every row is counted and found in display order without reading the
// rows before it. A store without counts that can be relied on (none were added, or rows
// that are left out of them are stored) has none here, and its rows are counted and found
// the plain way.
class ZrebRowCounts
{
public:
    // Where a row stands: its round of its system, and how many rows of that round come
    // before it.
    struct Place
    {
        int system = 0;
        int round = 0;
        qint64 offset = 0;
        qint64 roundRows = 0;
    };

    // Reads the counts through the named connection; false, and no counts, when the store
    // has none that can be relied on or they cannot be read.
    bool load(const QString &connectionName);
    void clear();
    bool loaded() const { return m_loaded; }

    // Every row the counts hold.
    qint64 total() const { return m_total; }

    // Where the row at position (from 0) stands; nothing when it is beyond the rows or the
    // counts of its system cannot be read.
    std::optional<Place> locate(qint64 position) const;
    // The first row of the round after place's, in this system or the next.
    std::optional<Place> nextRound(const Place &place) const;

private:
    struct Count
    {
        int key = 0;
        qint64 rows = 0;
        qint64 before = 0; // rows ahead of it
    };

    // The rounds of the system at m_systems[index], read when another system's were held.
    const std::vector<Count> *roundsOf(std::size_t index) const;
    std::optional<Place> firstOfSystem(std::size_t index) const;

    QString m_connectionName;
    bool m_loaded = false;
    qint64 m_total = 0;
    std::vector<Count> m_systems;
    mutable std::optional<std::size_t> m_roundsHeldFor;
    mutable std::vector<Count> m_rounds;
};
