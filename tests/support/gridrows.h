#pragma once

#include <QAbstractItemModel>
#include <QStringList>

// The draw window's grid as its view reads it, row by row and cell by cell: one
// "round white black system" text per row, with empty cells where a row could not be read.
inline QStringList gridRows(const QAbstractItemModel &model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells << model.index(row, column).data().toString();
        rows << cells.join(u' ');
    }
    return rows;
}

// How many of the grid's rows could be read, every cell of them.
inline int gridRowsRead(const QAbstractItemModel &model)
{
    int read = 0;
    for (int row = 0; row < model.rowCount(); ++row) {
        bool whole = true;
        for (int column = 0; column < model.columnCount(); ++column)
            whole = whole && model.index(row, column).data().isValid();
        read += whole ? 1 : 0;
    }
    return read;
}
