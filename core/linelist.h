#pragma once

#include "core/schedulelines.h"

#include <QAbstractListModel>
#include <QByteArray>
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

    // A number that stands for the lines as they are: it changes at every change of them, and
    // no list has had or will have the same number for other lines.
    quint64 linesVersion() const { return m_linesVersion; }

    int rowCount(const QModelIndex &parent = {}) const override;
    // The standard list's index, the count of lines asked for once: a view goes through
    // every row of its list at each change, 6549 of them in the longest schedule.
    QModelIndex index(int row, int column = 0, const QModelIndex &parent = {}) const override;
    // A line's whole text, as its display and its accessible text, made each time it is
    // asked for and kept by nobody: a view that paints only the part of a line it shows reads
    // that part through appendLine(), so no whole line of 31,600 characters is held for it.
    // The list answers no other role.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    void takeNewVersion();

    quint64 m_linesVersion = 0;
    // The bytes of the line being made, its storage used again for the next.
    mutable QByteArray m_lineBytes;
};
