#pragma once

#include "core/schedulelines.h"

#include <QAbstractListModel>
#include <QByteArray>
#include <QCache>
#include <QString>

#include <optional>

// A list of text lines whose line k is produced when it is asked for, so that a list of
// a whole schedule costs no more memory than one line.
class LineList : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit LineList(QObject *parent = nullptr);

    virtual int lineCount() const = 0;

    // Appends the text of line row (0-based, below lineCount()) to out.
    virtual void appendLine(int row, QByteArray &out) const = 0;

    // When line k of this list is line k of one schedule in one form, those lines: a list
    // made from this one may then write its own lines straight from the schedule.
    virtual std::optional<ScheduleLinesInForm> scheduleLines() const { return std::nullopt; }

    QString line(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    // A line's text; the lines a view asks for again at every paint are made once.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    // How many characters of lines data() keeps at most: the rows a maximised list shows of
    // the longest schedule, a few megabytes.
    static constexpr qsizetype keptCharacters = qsizetype(4) << 20;

    // The lines data() made last, by row; dropped whenever the lines change.
    mutable QCache<int, QString> m_madeLines{keptCharacters};
};
