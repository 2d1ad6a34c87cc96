#pragma once

#include <QtGlobal>

#include <optional>
#include <vector>

class StoreConnection;

// The row counts the store keeps beside Zreb, read through a connection: the rows of every
// system at once, and the rows of each round of one system when a row of that system is
// looked for. With them every row is counted and found in display order without reading the
// rows before it. A store without counts that can be relied on (none were added, or rows
// that are left out of them are stored) has none here, and its rows are counted and found
// the plain way.
//
// The counts are what another program may have left wrong: it may replace a row without
// the engine telling the triggers, switch the triggers off, or write the counts itself. So
// they are checked where that is cheap, when they are read (none below zero, no more rows
// than Zreb's row identifiers leave room for, the first and the last row along the index
// where the counts put them), and wherever a system's rounds are read; what is found wrong
// is said by foundWrong(), and the rows are then to be counted the plain way.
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

    enum class Reading {
        Loaded, // the counts can be relied on
        None,   // the store keeps none that can be, or they could not be read
        Wrong,  // the counts disagree with the rows they count
    };

    // Reads the counts through the connection, which must outlive the counts read.
    Reading load(StoreConnection &connection);
    void clear();
    bool loaded() const { return m_loaded; }
    // Whether reading the counts, or a system's rounds since, found them wrong.
    bool foundWrong() const { return m_foundWrong; }

    // Every row the counts hold.
    qint64 total() const { return m_total; }

    // Where the row at position (from 0) stands; nothing when it is beyond the rows or the
    // counts of its system cannot be read or are wrong.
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
    std::optional<Place> lastOfSystem(std::size_t index) const;
    // Whether the row along the index at one end (firstPlace or lastPlace) stands where the
    // counts put their first or last row.
    bool endAgrees(const char *sql, const std::optional<Place> &counted) const;
    Reading wrong();

    StoreConnection *m_connection = nullptr;
    bool m_loaded = false;
    mutable bool m_foundWrong = false;
    qint64 m_total = 0;
    std::vector<Count> m_systems;
    mutable std::optional<std::size_t> m_roundsHeldFor;
    mutable std::vector<Count> m_rounds;
};
