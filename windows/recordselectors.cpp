#include "windows/recordselectors.h"

#include "windows/drawgrid.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>

RecordSelectors::RecordSelectors(DrawGrid &grid) : QWidget(&grid), m_grid(grid)
{
    setAccessibleName(tr("Record selectors"));
    setFocusPolicy(Qt::NoFocus);
}

int RecordSelectors::rowAt(int y) const
{
    const QAbstractItemModel *model = m_grid.model();
    if (!model || y < 0)
        return -1;
    const qint64 row = qint64(m_grid.firstVisibleRow()) + y / m_grid.rowHeightPixels();
    return row < model->rowCount() ? int(row) : -1;
}

void RecordSelectors::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QAbstractItemModel *model = m_grid.model();
    if (!model)
        return;
    const int height = m_grid.rowHeightPixels();
    const int first = m_grid.firstVisibleRow();
    const int current = m_grid.currentIndex().isValid() ? m_grid.currentIndex().row() : -1;
    const int rows = model->rowCount();
    for (int y = event->rect().top() / height * height;
         y <= event->rect().bottom() && first + y / height < rows; y += height) {
        const int row = first + y / height;
        QStyleOptionHeader box;
        box.initFrom(this);
        box.rect = QRect(0, y, width(), height);
        box.orientation = Qt::Vertical;
        box.position = QStyleOptionHeader::Middle;
        box.section = row;
        // The style's header leaves the painter clipped to what it was given, nothing when
        // the painter was not clipped, so each box is drawn on a state of its own.
        painter.save();
        style()->drawControl(QStyle::CE_Header, &box, &painter, this);
        painter.restore();
        if (row == current)
            paintCurrentMark(painter, box.rect);
    }
}

void RecordSelectors::paintCurrentMark(QPainter &painter, const QRect &box) const
{
    QStyleOption arrow;
    arrow.initFrom(this);
    const int side = qMin(box.width(), box.height()) * 2 / 3;
    arrow.rect = QRect(0, 0, side, side);
    arrow.rect.moveCenter(box.center());
    style()->drawPrimitive(QStyle::PE_IndicatorArrowRight, &arrow, &painter, this);
}

void RecordSelectors::mousePressEvent(QMouseEvent *event)
{
    const int row = rowAt(event->position().toPoint().y());
    if (event->button() != Qt::LeftButton || row < 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QModelIndex current = m_grid.currentIndex();
    m_grid.setCurrentIndex(m_grid.model()->index(row, current.isValid() ? current.column() : 0));
    m_grid.setFocus(Qt::MouseFocusReason);
}
