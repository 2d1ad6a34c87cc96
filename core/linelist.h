#pragma once

#include "core/schedulelines.h"

#include <QAbstractListModel>
#include <QByteArray>

#include <optional>

// A list of text lines whose line k is produced when it is asked for, so that a list of
// a whole schedule costs no more memory than one line.
class LineList : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    virtual int lineCount() const = 0;

    // Appends the text of line row (0-based, below lineCount()) to out.
    virtual void appendLine(int row, QByteArray &out) const = 0;

    // When line k of this list is line k of one schedule in one form, those lines: a list
    // made from this one may then write its own lines straight from the schedule.
    virtual std::optional<ScheduleLinesInForm> scheduleLines() const { return std::nullopt; }

    QString line(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};
