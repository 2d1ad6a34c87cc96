#pragma once

#include <functional>

// Where the rounds of a schedule go on the pages of its document: pure arithmetic over rows
// of one fixed height. A page has columns side by side, each a stack of rows; a round is a
// heading of two rows, a table header of one row and a row per game. A round stays in one
// column when it fits in one; a longer round stays on one page when it fits on one, and
// breaks only at the end of a column, where the next column repeats its heading and header.
// Under a round's last piece may come rows of its own (the line of the one who sits it out),
// which stay in that column. For a noticeboard every round may start a page of its own.
class RoundFlow
{
public:
    // The rows of heading and table header above every piece of a round.
    static constexpr int headRows = 3;

    // One stretch of a round in one column: its games firstGame … firstGame + games − 1
    // (0-based, in the order of the round line), the piece's heading at topRow.
    struct Piece
    {
        int round = 0; // 1-based
        int page = 0;  // 0-based
        int column = 0;
        int topRow = 0;
        int firstGame = 0;
        int games = 0;
        bool continued = false; // not the round's first piece
    };

    // rowsPerColumn on every page but the first, whose columns hold rowsOnFirstPage below its
    // title. Both must leave room for a heading, a header, one game and footRows, the rows under
    // each round's last game.
    RoundFlow(int rounds, int gamesPerRound, int columnsPerPage, int rowsPerColumn,
              int rowsOnFirstPage, int footRows = 0, bool roundPerPage = false);

    // True when every column can hold a heading, a header, a game and the rows under it.
    bool fits() const;

    // Visits every piece in document order; stops when visit returns false, and then returns
    // false itself.
    bool walk(const std::function<bool(const Piece &)> &visit) const;

    // The pages the rounds take; found by a walk, so it costs time in the rounds, no memory.
    int pageCount() const;

private:
    int m_rounds;
    int m_gamesPerRound;
    int m_columns;
    int m_rows;
    int m_firstPageRows;
    int m_footRows;
    bool m_roundPerPage;
};
