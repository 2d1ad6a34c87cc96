#pragma once

#include <QObject>

class DataControl;
class DrawGrid;
class QLineEdit;

// Keeps the grid's current row and the data control's current record together, and hands the
// system of a record the user moved to to the system box, which the commands act on. Only a
// move does, not a refresh.
class GridRecordSync final : public QObject
{
public:
    GridRecordSync(DrawGrid *grid, DataControl *data, QLineEdit *systemBox, QObject *parent);

private:
    void showRecordInGrid(int row);
    void DBGrid1_RowColChange();

    DrawGrid *m_grid;
    DataControl *m_data;
    QLineEdit *m_systemBox;
    bool m_showingRecord = false;
};
