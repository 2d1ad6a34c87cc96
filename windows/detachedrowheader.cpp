/*
 * Hides the row header and discards whatever model or selection the grid hands it.
 */
#include "windows/detachedrowheader.h"

DetachedRowHeader::DetachedRowHeader(QWidget *parent) : QHeaderView(Qt::Vertical, parent)
{
    hide();
}

void DetachedRowHeader::setModel(QAbstractItemModel *)
{
    QHeaderView::setModel(nullptr);
}

void DetachedRowHeader::setSelectionModel(QItemSelectionModel *) {}
