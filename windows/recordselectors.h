#pragma once

#include <QWidget>

class DrawGrid;
class QPainter;

// The strip of record selectors before the grid's rows: a box for every row in sight, the
// current row's marked with an arrow. It paints from the grid's rows in sight and keeps
// nothing per row; a press on a box makes that row the current one.
class RecordSelectors final : public QWidget
{
    Q_OBJECT

public:
    explicit RecordSelectors(DrawGrid &grid);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    // The row whose box is at y, -1 below the last row.
    int rowAt(int y) const;
    // The mark of the current row in its box.
    void paintCurrentMark(QPainter &painter, const QRect &box) const;

    DrawGrid &m_grid;
};
