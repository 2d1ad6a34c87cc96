#pragma once

#include <QHash>
#include <QPointer>
#include <QTableView>

class RecordSelectors;

// The grid of stored rows. Every row has the same height, so the grid finds, paints and
// scrolls to any row by arithmetic: it keeps nothing per row, whatever the number of rows
// (Qt's row header would keep a section, and send a resize, for every one of them). The
// record selectors before the rows are painted for the rows in sight only. Its row height
// and column widths are set in twips for its own font of 9.75 points; when its font is
// scaled (the layout control does that on a resize), the header's font, the record
// selectors, the row height and the column widths follow in proportion, so the cells never
// cut their text off. Its column captions are plain whatever is selected. Screen readers see
// it as the table it is.
class DrawGrid final : public QTableView
{
    Q_OBJECT

public:
    static constexpr double cellPoints = 9.75;
    static constexpr double headerPoints = 8.25;
    static constexpr int recordSelectorTwips = 240;

    explicit DrawGrid(QWidget *parent = nullptr);
    ~DrawGrid() override;

    void setModel(QAbstractItemModel *model) override;
    void setSelectionModel(QItemSelectionModel *selectionModel) override;

    void setRowHeightTwips(int twips);
    void setColumnWidthTwips(int column, int twips);

    // The height of every row and the width of the record selectors, in pixels at the
    // grid's present scale.
    int rowHeightPixels() const { return m_rowHeight; }
    int recordSelectorWidth() const;
    // The row at the top of the cells, and how many rows fit in them whole (at least one).
    int firstVisibleRow() const;
    int wholeRowsInSight() const;

    QRect visualRect(const QModelIndex &index) const override;
    QModelIndex indexAt(const QPoint &point) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex &index) const override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;

private:
    double scale() const;
    void applySizes();
    int rowCount() const;
    // The top of row in the cells' coordinates, held within a range far outside them so
    // that no row is too far away to be placed.
    int rowTop(int row) const;

    int m_rowHeightTwips = 0;
    int m_rowHeight = 1;
    QHash<int, int> m_columnWidthTwips;
    RecordSelectors *m_recordSelectors;
    // The selection the column captions are drawn from: nothing, ever.
    QPointer<QItemSelectionModel> m_captionSelection;
    bool m_layingOut = false;
};
