#include "print/roundflow.h"

#include <algorithm>

namespace {

// The place the next row goes: a page, a column on it and a row in that column.
class Cursor
{
public:
    Cursor(int columns, int rows, int firstPageRows)
        : m_columns(columns), m_rows(rows), m_firstPageRows(firstPageRows)
    {
    }

    int page() const { return m_page; }
    int column() const { return m_column; }
    int row() const { return m_row; }
    int capacity() const { return capacityOn(m_page); }
    int room() const { return capacity() - m_row; }
    bool atTopOfPage() const { return m_column == 0 && m_row == 0; }

    // Games that fit from here to the end of this page, a heading and header in each column.
    long long gamesLeftOnPage() const
    {
        const long long here = std::max(0, room() - RoundFlow::headRows);
        return here + static_cast<long long>(m_columns - m_column - 1) *
                          (capacity() - RoundFlow::headRows);
    }

    void take(int rows) { m_row += rows; }

    void nextColumn()
    {
        m_row = 0;
        if (++m_column == m_columns) {
            m_column = 0;
            ++m_page;
        }
    }

    void nextPage()
    {
        if (!atTopOfPage()) {
            m_row = 0;
            m_column = 0;
            ++m_page;
        }
    }

private:
    int capacityOn(int page) const { return page == 0 ? m_firstPageRows : m_rows; }

    int m_columns;
    int m_rows;
    int m_firstPageRows;
    int m_page = 0;
    int m_column = 0;
    int m_row = 0;
};

} // namespace

RoundFlow::RoundFlow(int rounds, int gamesPerRound, int columnsPerPage, int rowsPerColumn,
                     int rowsOnFirstPage, int footRows, bool roundPerPage)
    : m_rounds(rounds), m_gamesPerRound(gamesPerRound), m_columns(columnsPerPage),
      m_rows(rowsPerColumn), m_firstPageRows(rowsOnFirstPage), m_footRows(footRows),
      m_roundPerPage(roundPerPage)
{
}

bool RoundFlow::fits() const
{
    return m_columns >= 1 && std::min(m_rows, m_firstPageRows) > headRows + m_footRows;
}

bool RoundFlow::walk(const std::function<bool(const Piece &)> &visit) const
{
    if (!fits())
        return true;
    Cursor at(m_columns, m_rows, m_firstPageRows);
    const int whole = headRows + m_gamesPerRound + m_footRows;
    const long long gamesOnFreshPage =
        static_cast<long long>(m_columns) * (m_rows - headRows) - m_footRows;
    for (int round = 1; round <= m_rounds; ++round) {
        if (m_roundPerPage)
            at.nextPage();
        // The first page's columns are shorter: a round too long for them runs on there
        // rather than leaving the first page empty.
        if (whole <= (at.page() == 0 ? m_firstPageRows : m_rows)) {
            // Fits in one column: here, or in the first column further on that holds it.
            while (at.room() < whole)
                at.nextColumn();
            if (!visit({round, at.page(), at.column(), at.row(), 0, m_gamesPerRound, false}))
                return false;
            at.take(whole);
            continue;
        }
        // Longer than a column: on a page of its own when it fits on one but not on the rest
        // of this page, and otherwise on from here, column after column.
        if (m_gamesPerRound > at.gamesLeftOnPage() - m_footRows &&
            m_gamesPerRound <= gamesOnFreshPage)
            at.nextPage();
        int first = 0;
        while (first < m_gamesPerRound) {
            if (at.room() <= headRows) {
                at.nextColumn();
                continue;
            }
            const int left = m_gamesPerRound - first;
            int games = std::min(left, at.room() - headRows);
            // The round's last piece keeps the rows under it in its own column.
            if (games == left && at.room() - headRows - games < m_footRows) {
                games = at.room() - headRows - m_footRows;
                if (games <= 0) {
                    at.nextColumn();
                    continue;
                }
            }
            if (!visit({round, at.page(), at.column(), at.row(), first, games, first > 0}))
                return false;
            first += games;
            at.take(headRows + games + (first == m_gamesPerRound ? m_footRows : 0));
        }
    }
    return true;
}

int RoundFlow::pageCount() const
{
    int last = -1;
    walk([&last](const Piece &piece) {
        last = piece.page;
        return true;
    });
    return last + 1;
}
