/*
 * Tests DrawGrid over a model that makes up its cells, with up to 166 million rows, to show that
 * its work depends on the rows in sight and not on their number. ManyRows records which rows are
 * read and how often flags are asked for, and ShownGrid sets up a visible grid over it. A test
 * that measures painting first resets those records, then grabs an image and looks at what was
 * asked. The others check row geometry at several font sizes, keys, clicks, the record selectors,
 * the captions and the table offered to screen readers.
 */
#include "windows/drawgrid.h"

#include <QAbstractTableModel>
#include <QAccessible>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QSet>
#include <QTest>

namespace {

// Every row of the whole domain of stored games, made up on demand: a cell's text names its
// row and column. It notes which rows the grid asked for.
class ManyRows final : public QAbstractTableModel
{
public:
    explicit ManyRows(int rows) : m_rows(rows) {}

    int rowCount(const QModelIndex &parent = {}) const override
    {
        // A valid parent has no children: the model is a flat table.
        return parent.isValid() ? 0 : m_rows;
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : 4;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // Other roles return before the row is noted, so the record holds only rows whose text was
        // read.
        if (role != Qt::DisplayRole)
            return {};
        asked.insert(index.row());
        return QStringLiteral("%1/%2").arg(index.row()).arg(index.column());
    }
    Qt::ItemFlags flags(const QModelIndex &) const override
    {
        ++flagsAsked;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

    // Mutable because the view reads the model through const methods.
    mutable QSet<int> asked;
    // Counts calls, not distinct rows, so asking the same row repeatedly adds up.
    mutable qint64 flagsAsked = 0;

private:
    int m_rows;
};

// At 17 pixels a row this is 2,822,000,000 pixels, more than a 32-bit int can hold. Positions
// reckoned in pixels from the first row would overflow.
constexpr int wholeDomain = 166'000'000;

// The grid as the draw window sets it up, shown over rows.
struct ShownGrid
{
    explicit ShownGrid(int rowCount) : rows(rowCount)
    {
        grid.setModel(&rows);
        grid.setSelectionMode(QAbstractItemView::SingleSelection);
        grid.setSelectionBehavior(QAbstractItemView::SelectRows);
        grid.setRowHeightTwips(250);
        for (int column = 0; column < 4; ++column)
            grid.setColumnWidthTwips(column, 1000);
        grid.resize(329, 321);
        grid.show();
        // Lets the pending show and layout events run, so that sizes read afterwards are final.
        QCoreApplication::processEvents();
    }

    QRect cells() const { return grid.viewport()->rect(); }
    // True only if the whole cell lies within the viewport; a row cut off at the bottom does not
    // count.
    bool inSight(int row) const { return cells().contains(grid.visualRect(rows.index(row, 0))); }

    // Declared before the grid so that it is destroyed after it: the view uses the model without
    // owning it.
    ManyRows rows;
    DrawGrid grid;
};

// The strip is found by its accessible name among the grid's direct children. The result is null
// if there is none, so callers check it first.
QWidget *recordSelectors(const DrawGrid &grid)
{
    for (QWidget *child : grid.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (child->accessibleName() == QLatin1String("Record selectors"))
            return child;
    return nullptr;
}

} // namespace

// The grid of stored rows: rows found, painted and reached by arithmetic, whatever their
// number, with the keyboard and screen readers as in any table.
class TestDrawGrid : public QObject
{
    Q_OBJECT

private slots:
    void rowsAreTheirTwipsAtEveryScale_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("rowHeight");
        QTest::addColumn<int>("selectorWidth");
        // A twip is 1/1440 inch, so at 96 dots an inch 250 twips are 16.67 pixels, rounded to 17.
        // Twice that is 33.3, giving 33 and not 34, and three quarters is 12.5, giving 13. The
        // scaling must come before the rounding.
        QTest::newRow("loaded size") << 1.0 << 17 << 16;
        QTest::newRow("twice the size") << 2.0 << 33 << 32;
        QTest::newRow("three quarters") << 0.75 << 13 << 12;
    }
    void rowsAreTheirTwipsAtEveryScale()
    {
        QFETCH(double, factor);
        QFETCH(int, rowHeight);
        QFETCH(int, selectorWidth);
        ShownGrid shown(50);
        QFont scaled = shown.grid.font();
        // The font size is what scales the grid: cellPoints stands for a factor of 1.
        scaled.setPointSizeF(DrawGrid::cellPoints * factor);
        shown.grid.setFont(scaled);
        QCOMPARE(shown.grid.rowHeightPixels(), rowHeight);
        QCOMPARE(shown.grid.recordSelectorWidth(), selectorWidth);
        for (int row : {0, 1, 5}) {
            const QRect cell = shown.grid.visualRect(shown.rows.index(row, 1));
            // Holds because the grid is not scrolled: at the loaded size row 5 begins at 85.
            QCOMPARE(cell.top(), row * rowHeight);
            QCOMPARE(cell.height() + 1, rowHeight); // the grid line below belongs to the row
        }
        QCOMPARE(shown.grid.viewport()->geometry().left(), selectorWidth + shown.grid.frameWidth());
    }

    // However many rows: none is kept by a row header, the last is reached and painted, and
    // only the rows in sight are read.
    void theWholeDomainCostsWhatIsInSight()
    {
        ShownGrid shown(wholeDomain);
        QCOMPARE(shown.grid.verticalHeader()->count(), 0);
        QVERIFY(shown.grid.verticalHeader()->isHidden());

        const QModelIndex last = shown.rows.index(wholeDomain - 1, 3);
        // Forgets the rows read when the grid was first shown, which would break the bound checked
        // below.
        shown.rows.asked.clear();
        shown.grid.setCurrentIndex(last);
        QVERIFY(shown.inSight(last.row()));
        // Goes from index to rectangle and back, so both directions must agree at the very last
        // row.
        QCOMPARE(shown.grid.indexAt(shown.grid.visualRect(last).center()), last);
        shown.grid.grab();
        QVERIFY(shown.rows.asked.contains(last.row()));
        const int inSight = shown.grid.wholeRowsInSight();
        // Allows one row more than fit whole, for the one that may be cut off at the edge.
        for (int row : std::as_const(shown.rows.asked))
            QVERIFY2(row >= wholeDomain - inSight - 1, qPrintable(QString::number(row)));

        const int middle = wholeDomain / 2;
        // The scroll bar counts rows, not pixels, so its value is the number of the first visible
        // row.
        shown.grid.verticalScrollBar()->setValue(middle);
        QCOMPARE(shown.grid.firstVisibleRow(), middle);
        QCOMPARE(shown.grid.indexAt(QPoint(1, 1)), shown.rows.index(middle, 0));
        QVERIFY(!shown.inSight(last.row()));
        QVERIFY(!shown.inSight(middle - 1));
        shown.rows.asked.clear();
        shown.grid.grab();
        QVERIFY(shown.rows.asked.contains(middle));
        QVERIFY(shown.rows.asked.size() <= inSight + 1);
    }

    void keysMoveTheCurrentRow_data()
    {
        QTest::addColumn<int>("startRow");
        QTest::addColumn<int>("startColumn");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        const int none = Qt::NoModifier;
        const int control = Qt::ControlModifier;
        const int last = wholeDomain - 1;
        QTest::newRow("down") << 0 << 0 << int(Qt::Key_Down) << none << 1 << 0;
        QTest::newRow("up at the first row") << 0 << 2 << int(Qt::Key_Up) << none << 0 << 2;
        QTest::newRow("down at the last row")
            << last << 1 << int(Qt::Key_Down) << none << last << 1;
        // The -1 stands for a page further, which the test works out once the grid is shown and
        // its height known.
        QTest::newRow("page down") << 10 << 0 << int(Qt::Key_PageDown) << none << -1 << 0;
        QTest::newRow("page up near the top") << 3 << 0 << int(Qt::Key_PageUp) << none << 0 << 0;
        QTest::newRow("control end") << 5 << 1 << int(Qt::Key_End) << control << last << 3;
        QTest::newRow("control home") << last << 2 << int(Qt::Key_Home) << control << 0 << 0;
        QTest::newRow("end") << 7 << 0 << int(Qt::Key_End) << none << 7 << 3;
        QTest::newRow("right") << 7 << 0 << int(Qt::Key_Right) << none << 7 << 1;
        // Tab runs on from the last column to the first cell of the next row.
        QTest::newRow("tab at the end of a row") << 7 << 3 << int(Qt::Key_Tab) << none << 8 << 0;
    }
    void keysMoveTheCurrentRow()
    {
        QFETCH(int, startRow);
        QFETCH(int, startColumn);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, row);
        QFETCH(int, column);
        ShownGrid shown(wholeDomain);
        if (row < 0) // a page further
            row = startRow + shown.grid.wholeRowsInSight();
        shown.grid.setFocus();
        shown.grid.setCurrentIndex(shown.rows.index(startRow, startColumn));
        QTest::keyClick(&shown.grid, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(shown.grid.currentIndex(), shown.rows.index(row, column));
        QVERIFY(shown.inSight(row));
        // Moving the current cell must take the selection along, as the grid selects whole rows.
        QVERIFY(shown.grid.selectionModel()->isRowSelected(row, {}));
    }

    void clicksPickTheirCell_data()
    {
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<int>("top");
        QTest::newRow("a thousand rows") << 1000 << 500;
        // Fewer than 19 rows of 17 pixels fit into the grid's height of 321, so a row 20 from the
        // end can still be scrolled to the top.
        QTest::newRow("the end of the whole domain") << wholeDomain << wholeDomain - 20;
    }
    void clicksPickTheirCell()
    {
        QFETCH(int, rowCount);
        QFETCH(int, top);
        ShownGrid shown(rowCount);
        shown.grid.verticalScrollBar()->setValue(top);
        QCOMPARE(shown.grid.firstVisibleRow(), top);
        const QModelIndex target = shown.rows.index(top + 3, 2);
        QTest::mouseClick(shown.grid.viewport(), Qt::LeftButton, {},
                          shown.grid.visualRect(target).center());
        QCOMPARE(shown.grid.currentIndex(), target);

        QWidget *strip = recordSelectors(shown.grid);
        QVERIFY(strip);
        QCOMPARE(strip->width(), shown.grid.recordSelectorWidth());
        // Seven rows of 17 pixels and 3 more make 122, just inside the eighth row shown, which is
        // top + 7. A click here changes the row only, so column 2 remains from the click before.
        QTest::mouseClick(strip, Qt::LeftButton, {},
                          QPoint(strip->width() / 2, shown.grid.rowHeightPixels() * 7 + 3));
        QCOMPARE(shown.grid.currentIndex(), shown.rows.index(top + 7, 2));
        QVERIFY(shown.grid.selectionModel()->isRowSelected(top + 7, {}));
    }

    // The record selectors mark the current row, wherever the grid stands, and no other.
    void theCurrentRowsSelectorIsMarked_data()
    {
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("current");
        QTest::newRow("first row") << 0 << 0;
        QTest::newRow("a row further down") << 0 << 6;
        QTest::newRow("after a scroll") << 500 << 503;
        QTest::newRow("the last row") << wholeDomain - 10 << wholeDomain - 1;
    }
    void theCurrentRowsSelectorIsMarked()
    {
        QFETCH(int, top);
        QFETCH(int, current);
        ShownGrid shown(wholeDomain);
        // Set before scrolling, because making a cell current can itself scroll the grid.
        shown.grid.setCurrentIndex(shown.rows.index(current, 1));
        shown.grid.verticalScrollBar()->setValue(top);
        QWidget *strip = recordSelectors(shown.grid);
        QVERIFY(strip);
        const QImage image = strip->grab().toImage();
        const int height = shown.grid.rowHeightPixels();
        // Cuts one row's part out of the strip. It measures from firstVisibleRow and not from top,
        // since the scroll bar limits its value near the end and the grid may stand higher than
        // asked.
        const auto box = [&](int row) {
            return image.copy(0, (row - shown.grid.firstVisibleRow()) * height, image.width(),
                              height);
        };
        // Takes a neighbour that is in sight: the row above, or the row below when the current row
        // is at the top. For 503 these are 502 and then 501, which must look alike.
        const int other = current == top ? current + 1 : current - 1;
        QVERIFY(box(current) != box(other));
        QCOMPARE(box(other), box(current == top ? current + 2 : current - 2));
    }

    // The column captions look the same whatever row is current or selected, one or
    // several, and whether the grid has the keyboard focus: never bold for a selection.
    void captionsStayPlainWithACurrentRow_data()
    {
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<bool>("focused");
        QTest::newRow("one row") << QList<int>{3} << false;
        QTest::newRow("one row, focused") << QList<int>{3} << true;
        QTest::newRow("several rows") << QList<int>{0, 1, 2} << false;
    }
    void captionsStayPlainWithACurrentRow()
    {
        QFETCH(QList<int>, selected);
        QFETCH(bool, focused);
        ShownGrid shown(10);
        shown.grid.setSelectionMode(QAbstractItemView::ExtendedSelection);
        QHeaderView *captions = shown.grid.horizontalHeader();
        const QImage plain = captions->grab().toImage();
        // Select without Clear adds each row to the selection, so the last data row ends with all
        // three selected.
        for (int row : selected)
            shown.grid.selectionModel()->setCurrentIndex(
                shown.rows.index(row, 1), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        if (focused)
            shown.grid.setFocus();
        QCoreApplication::processEvents();
        // Makes sure that the selection took effect; without it, equal images would prove nothing.
        QCOMPARE(shown.grid.selectionModel()->selectedRows().size(), selected.size());
        QCOMPARE(captions->grab().toImage(), plain);
    }

    // Painting the captions with every row selected asks nothing of the rows, and they look
    // as they do with nothing selected.
    void captionsAskNothingOfTheRows()
    {
        ShownGrid shown(1'000'000);
        QHeaderView *captions = shown.grid.horizontalHeader();
        const QImage unselected = captions->grab().toImage();
        shown.grid.setSelectionMode(QAbstractItemView::ExtendedSelection); // as the window's
        shown.grid.selectAll();
        // The million rows are held as a single range, so the selection itself stays small.
        QCOMPARE(shown.grid.selectionModel()->selection().size(), 1);
        // Reset after selectAll, so that only what the painting asks is counted.
        shown.rows.flagsAsked = 0;
        const QImage selected = captions->grab().toImage();
        // The bound is loose on purpose of scale: a few calls are fine, but one for each of the
        // million rows is not.
        QVERIFY2(shown.rows.flagsAsked < 1000,
                 qPrintable(QStringLiteral("%1 rows asked").arg(shown.rows.flagsAsked)));
        QCOMPARE(selected, unselected);
    }

    // A screen reader reads the grid as a table: its size and every cell.
    void screenReadersReadTheTable()
    {
        ShownGrid shown(wholeDomain);
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(&shown.grid);
        QVERIFY(table);
        QCOMPARE(table->role(), QAccessible::Table);
        QAccessibleTableInterface *cells = table->tableInterface();
        QVERIFY(cells);
        QCOMPARE(cells->rowCount(), wholeDomain);
        QCOMPARE(cells->columnCount(), 4);
        // Takes the first cell, one further in and one in the last row, so the lookup must work at
        // both ends of the table.
        for (const auto &[row, column] : {std::pair{0, 0}, {12, 3}, {wholeDomain - 1, 2}}) {
            QAccessibleInterface *cell = cells->cellAt(row, column);
            QVERIFY(cell);
            QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("%1/%2").arg(row).arg(column));
        }
        shown.grid.setCurrentIndex(shown.rows.index(12, 1));
        QVERIFY(cells->isRowSelected(12));
        QVERIFY(!cells->cellAt(12, 1)->rect().isEmpty());
    }
};

QTEST_MAIN(TestDrawGrid)
#include "tst_drawgrid.moc"
