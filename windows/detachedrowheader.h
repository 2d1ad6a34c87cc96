#pragma once

#include <QHeaderView>

// The row header of a grid whose rows all have one height: hidden, and never given the
// grid's model, so it keeps no section for any row (Qt's header keeps one for every row it
// knows of). The grid finds and places its rows itself.
class DetachedRowHeader final : public QHeaderView
{
    Q_OBJECT

public:
    explicit DetachedRowHeader(QWidget *parent);

    // The grid hands its model and selection on to its headers; this one keeps none.
    void setModel(QAbstractItemModel *model) override;
    void setSelectionModel(QItemSelectionModel *selectionModel) override;
};
