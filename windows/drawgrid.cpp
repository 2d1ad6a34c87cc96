/*
 * Places, paints and scrolls table rows by arithmetic on one row height, with the vertical scroll
 * value being the number of the row at the top. Sizes are kept in twips; a change of size or font
 * turns them into pixels and lays out margins, captions, record selectors and scroll ranges anew.
 * Painting, hit testing and scrolling share the scroll value, the row height and the column
 * header's sections, and agree as long as these are current. A change of row count, height or
 * width therefore has to go through updateGeometries() and a repaint.
 */
#include "windows/drawgrid.h"

#include "core/twips.h"
#include "windows/detachedrowheader.h"
#include "windows/recordselectors.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <limits>

namespace {

// Rows this far from the ones in sight are placed at this distance: out of sight either way.
constexpr qint64 farAway = 1 << 24;

} // namespace

DrawGrid::DrawGrid(QWidget *parent)
    : QTableView(parent), m_recordSelectors(new RecordSelectors(*this))
{
    QFont cells = font();
    cells.setPointSizeF(cellPoints);
    // setFont() can send a font change to changeEvent(), which goes on to applySizes() and
    // updateGeometries(). These use the record selectors, which must exist by then and so are made
    // in the initialiser list.
    setFont(cells);
    m_rowHeight = qMax(1, fontMetrics().height() + 2);
    setVerticalHeader(new DetachedRowHeader(this));
    // The column captions stay plain: a selected or current row would make them all bold,
    // as every column meets a selection of whole rows.
    horizontalHeader()->setHighlightSections(false);
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerPixel);
}

DrawGrid::~DrawGrid() = default;

void DrawGrid::setModel(QAbstractItemModel *model)
{
    if (QAbstractItemModel *previous = this->model())
        disconnect(previous, nullptr, this, nullptr);
    QTableView::setModel(model);
    if (!model)
        return;
    // The row header holds no sections, so nothing in it reacts when rows come or go. These
    // connections bring the scroll range, the cells and the record selectors up to date instead.
    const auto rowsChanged = [this] {
        updateGeometries();
        viewport()->update();
        m_recordSelectors->update();
    };
    connect(model, &QAbstractItemModel::modelReset, this, rowsChanged);
    connect(model, &QAbstractItemModel::rowsInserted, this, rowsChanged);
    connect(model, &QAbstractItemModel::rowsRemoved, this, rowsChanged);
    connect(model, &QAbstractItemModel::layoutChanged, this, rowsChanged);
    rowsChanged();
}

void DrawGrid::setSelectionModel(QItemSelectionModel *selectionModel)
{
    QTableView::setSelectionModel(selectionModel);
    // The captions stay plain, so they need nothing of the selection. Drawn from the grid's
    // own, every painting of them would ask whether each row of each column is selected,
    // highlighted or not: with every row selected, a moment per million rows, in every long
    // work that lets the window repaint.
    delete m_captionSelection;
    // The base call has just given the header the grid's own selection; this replaces it, so it
    // has to come after. A selection model serves one model, hence a new one here.
    if (model()) {
        m_captionSelection = new QItemSelectionModel(model(), this);
        horizontalHeader()->setSelectionModel(m_captionSelection);
    }
}

// The ratio of the present font to cellPoints: 19.5 points give 2.0. A font sized in pixels
// reports -1 points and counts as unscaled.
double DrawGrid::scale() const
{
    return font().pointSizeF() > 0 ? font().pointSizeF() / cellPoints : 1.0;
}

void DrawGrid::setRowHeightTwips(int twips)
{
    m_rowHeightTwips = twips;
    applySizes();
}

void DrawGrid::setColumnWidthTwips(int column, int twips)
{
    m_columnWidthTwips.insert(column, twips);
    applySizes();
}

// Works from the stored twips, not from the present pixels, so repeated scaling piles up no
// rounding error. A row height of 0 twips leaves m_rowHeight as it is, and a column missing from
// the hash keeps its section size. The row height must stay at least 1, as other methods divide by
// it.
void DrawGrid::applySizes()
{
    const double factor = scale();
    if (m_rowHeightTwips > 0)
        m_rowHeight = qMax(1, Twips::toPixels(m_rowHeightTwips * factor));
    for (auto column = m_columnWidthTwips.cbegin(); column != m_columnWidthTwips.cend(); ++column)
        horizontalHeader()->resizeSection(column.key(),
                                          qMax(1, Twips::toPixels(column.value() * factor)));
    updateGeometries();
    viewport()->update();
    m_recordSelectors->update();
}

int DrawGrid::recordSelectorWidth() const
{
    return qMax(1, Twips::toPixels(recordSelectorTwips * scale()));
}

int DrawGrid::rowCount() const
{
    return model() ? model()->rowCount(rootIndex()) : 0;
}

int DrawGrid::firstVisibleRow() const
{
    return verticalScrollBar()->value();
}

// A row cut off at the bottom is not counted: 110 pixels hold 5 rows of 20. The minimum of one
// keeps page steps moving when the cells are lower than a row.
int DrawGrid::wholeRowsInSight() const
{
    return qMax(1, viewport()->height() / m_rowHeight);
}

int DrawGrid::rowTop(int row) const
{
    // The product needs 64 bits: 200 million rows of 20 pixels make 4,000,000,000, more than an
    // int holds. The bound of 16,777,216 either way then makes the cast back exact.
    const qint64 top = (qint64(row) - firstVisibleRow()) * m_rowHeight;
    return int(qBound(-farAway, top, farAway));
}

void DrawGrid::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    if (event->type() != QEvent::FontChange)
        return;
    QFont header = horizontalHeader()->font();
    header.setPointSizeF(headerPoints * scale());
    horizontalHeader()->setFont(header);
    applySizes();
}

void DrawGrid::updateGeometries()
{
    // Setting margins or scroll ranges can resize the viewport, and a resize calls this method
    // again. The flag turns such nested calls away; the loop below notices their cause by
    // comparing the viewport's geometry.
    if (m_layingOut)
        return;
    m_layingOut = true;
    QHeaderView *header = horizontalHeader();
    // Showing or hiding a scroll bar changes the cells' size, so the layout runs until it
    // holds.
    for (int pass = 0; pass < 3; ++pass) {
        // For example, 450 pixels of columns in a width of 440 can bring up the horizontal scroll
        // bar, which lowers the viewport, so the next pass counts a smaller page. Stopping after
        // three passes keeps scroll bars that bring each other in and out from running the loop
        // forever.
        const QRect before = viewport()->geometry();
        const int top = header->isHidden()
                            ? 0
                            : qBound(header->minimumHeight(), header->sizeHint().height(),
                                     header->maximumHeight());
        const int left = recordSelectorWidth();
        setViewportMargins(left, top, 0, 0);
        const QRect cells = viewport()->geometry();
        header->setGeometry(cells.left(), cells.top() - top, cells.width(), top);
        m_recordSelectors->setGeometry(cells.left() - left, cells.top(), left, cells.height());
        // The corner above the record selectors.
        if (auto *corner = findChild<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly))
            corner->setGeometry(cells.left() - left, cells.top() - top, left, top);

        const int page = wholeRowsInSight();
        // The largest value puts the last row at the bottom: 100 rows with a page of 8 end at 92,
        // showing rows 92 to 99. When all rows fit, the range is 0 to 0.
        verticalScrollBar()->setRange(0, qMax(0, rowCount() - page));
        verticalScrollBar()->setPageStep(page);
        verticalScrollBar()->setSingleStep(1);

        const int width = cells.width();
        horizontalScrollBar()->setRange(0, qMax(0, header->length() - width));
        horizontalScrollBar()->setPageStep(qMax(1, width));
        horizontalScrollBar()->setSingleStep(qMax(1, width / 10));
        // setRange() may have pulled the scroll value back, so the header takes its offset
        // afterwards.
        header->setOffset(horizontalScrollBar()->value());
        if (viewport()->geometry() == before)
            break;
    }
    m_layingOut = false;
    // Goes past QTableView's own version, which would set the vertical range from the row header,
    // where there are no rows.
    QAbstractItemView::updateGeometries();
}

void DrawGrid::scrollContentsBy(int dx, int dy)
{
    Q_UNUSED(dy);
    if (dx)
        horizontalHeader()->setOffset(horizontalScrollBar()->value());
    // A scroll moves whole rows; painting the rows in sight anew costs less than keeping
    // what was painted before.
    viewport()->update();
    m_recordSelectors->update();
    updateEditorGeometries();
}

void DrawGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    m_recordSelectors->update();
}

// With rows of 20 pixels and row 10 at the top, row 12 starts at 40 and is 19 high when the grid
// is shown. The pixel left over at the right and the bottom is where paintEvent() draws the grid
// lines.
QRect DrawGrid::visualRect(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != model() || index.parent() != rootIndex())
        return {};
    const QHeaderView *header = horizontalHeader();
    const int gridLine = showGrid() ? 1 : 0;
    return QRect(header->sectionViewportPosition(index.column()), rowTop(index.row()),
                 header->sectionSize(index.column()) - gridLine, m_rowHeight - gridLine);
}

QModelIndex DrawGrid::indexAt(const QPoint &point) const
{
    // A negative y must be refused before the division, which rounds toward zero: -5 / 20 gives 0
    // and would hit the top row.
    if (!model() || point.y() < 0)
        return {};
    const qint64 row = qint64(firstVisibleRow()) + point.y() / m_rowHeight;
    const int column = horizontalHeader()->logicalIndexAt(point.x());
    if (row >= rowCount() || column < 0)
        return {};
    return model()->index(int(row), column, rootIndex());
}

void DrawGrid::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (!index.isValid() || index.model() != model())
        return;
    const int row = index.row();
    const int first = firstVisibleRow();
    const int page = wholeRowsInSight();
    int top = first;
    switch (hint) {
    case PositionAtTop:
        top = row;
        break;
    case PositionAtBottom:
        top = row - page + 1;
        break;
    case PositionAtCenter:
        top = row - page / 2;
        break;
    // Moves no further than needed: with row 10 at the top and a page of 5, rows 10 to 14 change
    // nothing, and row 15 gives a top of 11.
    case EnsureVisible:
        if (row < first)
            top = row;
        else if (qint64(row) >= qint64(first) + page)
            top = row - page + 1;
        break;
    }
    verticalScrollBar()->setValue(top);

    const QHeaderView *header = horizontalHeader();
    const int left = header->sectionPosition(index.column());
    const int right = left + header->sectionSize(index.column());
    // A column past the right edge is brought in by its right side, but one wider than the cells
    // is shown from its left: left 300, right 800 and 400 pixels of cells give 300, not 400.
    const int offset = horizontalScrollBar()->value();
    if (left < offset)
        horizontalScrollBar()->setValue(left);
    else if (right > offset + viewport()->width())
        horizontalScrollBar()->setValue(qMin(left, right - viewport()->width()));
    update(index);
}

// Works out the target cell and leaves making it current to the view. Columns are stepped by
// visual index, as they stand on screen, and turned back into logical ones at the end, so moved
// columns are passed in the order the user sees.
QModelIndex DrawGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const int rows = rowCount();
    const int columns = model() ? model()->columnCount(rootIndex()) : 0;
    if (rows == 0 || columns == 0)
        return {};
    const QHeaderView *header = horizontalHeader();
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return model()->index(0, header->logicalIndex(0), rootIndex());

    int row = current.row();
    int column = header->visualIndex(current.column());
    const int lastColumn = columns - 1;
    const int page = wholeRowsInSight();
    // Right to left, the first visual column stands at the right, so the left key has to raise the
    // visual index.
    if (isRightToLeft()) {
        if (cursorAction == MoveLeft)
            cursorAction = MoveRight;
        else if (cursorAction == MoveRight)
            cursorAction = MoveLeft;
    }
    switch (cursorAction) {
    case MoveUp:
        row = qMax(0, row - 1);
        break;
    case MoveDown:
        row = qMin(rows - 1, row + 1);
        break;
    case MoveLeft:
        column = qMax(0, column - 1);
        break;
    case MoveRight:
        column = qMin(lastColumn, column + 1);
        break;
    case MoveNext:
        if (column < lastColumn)
            ++column;
        else if (row < rows - 1) {
            ++row;
            column = 0;
        }
        break;
    case MovePrevious:
        if (column > 0)
            --column;
        else if (row > 0) {
            --row;
            column = lastColumn;
        }
        break;
    case MoveHome:
        column = 0;
        if (modifiers & Qt::ControlModifier)
            row = 0;
        break;
    case MoveEnd:
        column = lastColumn;
        if (modifiers & Qt::ControlModifier)
            row = rows - 1;
        break;
    case MovePageUp:
        row = int(qMax<qint64>(0, qint64(row) - page));
        break;
    case MovePageDown:
        row = int(qMin<qint64>(rows - 1, qint64(row) + page));
        break;
    }
    return model()->index(row, header->logicalIndex(column), rootIndex());
}

int DrawGrid::verticalOffset() const
{
    // In pixels, up to half of what an int holds: the view adds a position in the cells to
    // it when a button is pressed. The rows themselves are placed by rowTop().
    const qint64 offset = qint64(firstVisibleRow()) * m_rowHeight;
    return int(qMin<qint64>(offset, std::numeric_limits<int>::max() / 2));
}

bool DrawGrid::isIndexHidden(const QModelIndex &index) const
{
    return horizontalHeader()->isSectionHidden(index.column());
}

void DrawGrid::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    const QRect area = rect.normalized();
    const QModelIndex first = indexAt(isRightToLeft() ? area.topRight() : area.topLeft());
    const QModelIndex last = indexAt(isRightToLeft() ? area.bottomLeft() : area.bottomRight());
    if (!selectionModel() || !first.isValid() || !last.isValid())
        return;
    const QModelIndex topLeft = model()->index(qMin(first.row(), last.row()),
                                               qMin(first.column(), last.column()), rootIndex());
    const QModelIndex bottomRight = model()->index(
        qMax(first.row(), last.row()), qMax(first.column(), last.column()), rootIndex());
    selectionModel()->select(QItemSelection(topLeft, bottomRight), command);
}

QRegion DrawGrid::visualRegionForSelection(const QItemSelection &selection) const
{
    QRegion region;
    const qint64 first = firstVisibleRow();
    // One more than the whole rows, to take in a row cut off at the bottom: with 5 whole rows,
    // first to first + 5 are six.
    const qint64 last = first + wholeRowsInSight();
    const QHeaderView *header = horizontalHeader();
    for (const QItemSelectionRange &range : selection) {
        if (!range.isValid() || range.parent() != rootIndex())
            continue;
        // Cutting the range to the rows in sight keeps the height computed below within an int,
        // even when millions of rows are selected.
        const int top = int(qMax<qint64>(range.top(), first));
        const int bottom = int(qMin<qint64>(range.bottom(), last));
        if (top > bottom)
            continue;
        int left = std::numeric_limits<int>::max();
        int right = std::numeric_limits<int>::min();
        for (int column = range.left(); column <= range.right(); ++column) {
            const int position = header->sectionViewportPosition(column);
            left = qMin(left, position);
            right = qMax(right, position + header->sectionSize(column));
        }
        region += QRect(left, rowTop(top), right - left, (bottom - top + 1) * m_rowHeight);
    }
    return region;
}

void DrawGrid::paintEvent(QPaintEvent *event)
{
    const QAbstractItemModel *rows = model();
    if (!rows)
        return;
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QRect area = event->rect();
    const QHeaderView *header = horizontalHeader();
    const int count = rowCount();
    const int first = firstVisibleRow();
    const int gridLine = showGrid() ? 1 : 0;
    const QModelIndex current = currentIndex();
    const bool focused = (hasFocus() || viewport()->hasFocus()) && current.isValid();

    // visualIndexAt() gives -1 where no column lies, such as beyond the last one; the span is then
    // opened to the first or last column.
    int firstColumn = header->visualIndexAt(area.left());
    int lastColumn = header->visualIndexAt(area.right());
    if (firstColumn < 0)
        firstColumn = 0;
    if (lastColumn < 0)
        lastColumn = header->count() - 1;

    // How far cells have been painted, so that the grid lines end with them and do not run into
    // the empty space.
    int bottom = 0;
    int right = 0;
    // Starts at the top of the row that the area cuts into: an area from 45 with rows of 20 starts
    // at 40, which is row first + 2. This relies on scrolling by whole rows, which keeps a row's
    // top at y 0.
    for (int y = area.top() / m_rowHeight * m_rowHeight;
         y <= area.bottom() && qint64(first) + y / m_rowHeight < count; y += m_rowHeight) {
        const int row = first + y / m_rowHeight;
        bottom = y + m_rowHeight;
        for (int visual = firstColumn; visual <= lastColumn; ++visual) {
            const int column = header->logicalIndex(visual);
            if (column < 0 || header->isSectionHidden(column))
                continue;
            const QModelIndex index = rows->index(row, column, rootIndex());
            QStyleOptionViewItem cell = option;
            cell.rect = QRect(header->sectionViewportPosition(column), y,
                              header->sectionSize(column) - gridLine, m_rowHeight - gridLine);
            right = qMax(right, cell.rect.right() + 1 + gridLine);
            if (selectionModel() && selectionModel()->isSelected(index))
                cell.state |= QStyle::State_Selected;
            if (!(index.flags() & Qt::ItemIsEnabled))
                cell.state &= ~QStyle::State_Enabled;
            if (focused && index == current)
                cell.state |= QStyle::State_HasFocus;
            itemDelegateForIndex(index)->paint(&painter, cell, index);
        }
    }

    if (!gridLine || bottom == 0)
        return;
    const QColor lineColour =
        QColor::fromRgba(uint(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    painter.setPen(QPen(lineColour, 0, gridStyle()));
    // The lines go over the painted cells, in the pixel these left free: from a top of 40, rows of
    // 20 have their lines at 59, 79 and so on.
    const int top = area.top() / m_rowHeight * m_rowHeight;
    const int left = header->sectionViewportPosition(header->logicalIndex(firstColumn));
    for (int y = top + m_rowHeight - 1; y < bottom; y += m_rowHeight)
        painter.drawLine(left, y, right - 1, y);
    for (int visual = firstColumn; visual <= lastColumn; ++visual) {
        const int column = header->logicalIndex(visual);
        if (column < 0 || header->isSectionHidden(column))
            continue;
        const int x = header->sectionViewportPosition(column) + header->sectionSize(column) - 1;
        painter.drawLine(x, top, x, bottom - 1);
    }
}
