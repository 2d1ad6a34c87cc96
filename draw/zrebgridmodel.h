#pragma once

#include "recordsource.h"
#include "zrebrow.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <optional>

// The rows of a record source as a grid of round, white, black and system. It counts the
// rows and reads only the pages it is asked for, from whichever end is nearer, so a view
// over a million rows costs a few pages of memory.
class ZrebGridModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { KoloColumn, BijeliColumn, CrniColumn, SystemColumn, ColumnCount };

    explicit ZrebGridModel(QObject *parent = nullptr);

    // Runs source on the connection anew. On failure the grid is empty and *error says why.
    bool reload(const QString &connectionName, const RecordSource &source, QString *error);
    void clear();

    // The row at position row of the current selection.
    std::optional<ZrebRow> row(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;

signals:
    // A cell edit was not stored; message says why, for the user.
    void editRefused(const QString &message);
    // A cell edit was stored and the rows were read anew.
    void edited();

private:
    static constexpr int pageSize = 256;
    static constexpr int pagesKept = 8;

    const QList<ZrebRow> *page(int pageNumber) const;
    bool count(QString *error);

    QString m_connectionName;
    RecordSource m_source;
    int m_rowCount = 0;
    mutable QHash<int, QList<ZrebRow>> m_pages;
    mutable QList<int> m_pageUse; // most recently used last
    QString m_captions[ColumnCount];
    Qt::Alignment m_alignments[ColumnCount];
};
