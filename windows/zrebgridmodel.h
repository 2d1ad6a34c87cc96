#pragma once

#include "store/recordsource.h"
#include "store/zrebpages.h"
#include "store/zrebrow.h"

#include <QAbstractTableModel>
#include <optional>

// The rows of a record source as a grid of round, white, black and system. It counts the
// rows and reads only the pages a view asks for, so a million rows cost a few pages of
// memory. Cells of existing rows can be changed, each change written at once into that row
// of Zreb; rows are never added or removed here.
class ZrebGridModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { KoloColumn, BijeliColumn, CrniColumn, SystemColumn, ColumnCount };

    explicit ZrebGridModel(QObject *parent = nullptr);

    // Shows the rows of source, read through the named connection to fileName. On failure
    // shows no rows and sets *error to the reason.
    bool reload(const QString &connectionName, const QString &fileName, const RecordSource &source,
                QString *error);

    // Shows no rows and no longer uses any connection.
    void clear();

    // The row at position row, when it can be read and its four fields are whole numbers.
    std::optional<ZrebRow> row(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Stores text that is a whole number within 16 bits into the cell's field of that row;
    // anything else is refused with editRefused and changes nothing.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // A column's caption (DisplayRole) or the alignment of its header and cells
    // (TextAlignmentRole).
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;

signals:
    // A cell edit was not stored; message says why, for the user.
    void editRefused(const QString &message);
    // After a cell edit the rows were read anew: the edited row may have moved, left the
    // selection, or been found gone.
    void rowsReread();

private:
    std::optional<int> count(QString *error) const;
    void showAnew();
    QString cellRefusal(int column, const QString &text) const;

    QString m_connectionName;
    QString m_fileName;
    RecordSource m_source;
    int m_rowCount = 0;
    mutable ZrebPages m_pages;
    QString m_captions[ColumnCount];
    std::optional<Qt::Alignment> m_alignments[ColumnCount];
};
