#include "core/linelist.h"
#include "schedulelistings.h"
#include "windows/listcommands.h"
#include "windows/visibletextdelegate.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QListView>
#include <QScrollBar>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <QTest>

#include <algorithm>
#include <cstdlib>

// The round-line lists paint only what they show, and what they show is the standard
// delegate's picture to the pixel: text, font, selection, focus and the cut at the list's
// edge, wherever the list is scrolled.
class TestVisibleTextDelegate : public QObject
{
    Q_OBJECT

    enum class Scroll { start, third, end, middle };

    // The lines of another list, counting each whole line read of them as a view's text.
    class CountedLines final : public LineList
    {
    public:
        explicit CountedLines(const LineList &lines) : m_lines(lines) {}
        int lineCount() const override { return m_lines.lineCount(); }
        void appendLine(int row, QByteArray &out) const override { m_lines.appendLine(row, out); }
        QVariant data(const QModelIndex &index, int role) const override
        {
            if (role == Qt::DisplayRole)
                ++wholeLinesRead;
            return LineList::data(index, role);
        }

        mutable int wholeLinesRead = 0;

    private:
        const LineList &m_lines;
    };

    // A list view as the pairing window has it, over model, with the given font.
    static void setUp(QListView &view, QAbstractItemModel &model, double points)
    {
        view.setModel(&model);
        view.setUniformItemSizes(true);
        view.setSelectionMode(QAbstractItemView::SingleSelection);
        view.setEditTriggers(QAbstractItemView::NoEditTriggers);
        QFont font = view.font();
        font.setPointSizeF(points);
        view.setFont(font);
        view.resize(593, 446);
        view.show();
        view.activateWindow();
        view.setFocus();
    }

    // The view's viewport as painted by delegate, scrolled so.
    static QImage shot(QListView &view, QAbstractItemDelegate &delegate, Scroll horizontal,
                       int topRow)
    {
        view.setItemDelegate(&delegate);
        view.doItemsLayout();
        QCoreApplication::processEvents();
        QScrollBar *bar = view.horizontalScrollBar();
        const int values[] = {0, bar->maximum() / 3, bar->maximum(), bar->maximum() / 2};
        bar->setValue(values[int(horizontal)]);
        view.scrollTo(view.model()->index(topRow, 0), QAbstractItemView::PositionAtTop);
        return view.viewport()->grab().toImage();
    }

    // Where actual is not expected: none at all, but for the glyphs of a selected row painted
    // from the middle of its line: the same glyphs at the same places, but the raster engine
    // blends their edges over the highlight differently when a line is drawn from far left.
    static QString difference(const QImage &expected, const QImage &actual, const QRect &selected)
    {
        if (expected.size() != actual.size())
            return QStringLiteral("sizes differ");
        constexpr int blending = 96;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x) {
                const QColor want = expected.pixelColor(x, y);
                const QColor got = actual.pixelColor(x, y);
                const int apart = std::max({std::abs(want.red() - got.red()),
                                            std::abs(want.green() - got.green()),
                                            std::abs(want.blue() - got.blue())});
                const bool allowed = selected.contains(x, y) ? apart <= blending : apart == 0;
                if (!allowed)
                    return QStringLiteral("%1 levels apart at %2, %3").arg(apart).arg(x).arg(y);
            }
        return {};
    }

private slots:
    void paintsWhatTheStandardDelegatePaints_data()
    {
        QTest::addColumn<int>("competitors");
        QTest::addColumn<double>("points");
        QTest::addColumn<Scroll>("horizontal");
        QTest::addColumn<int>("topRow");
        QTest::addColumn<int>("selectedRow"); // -1 for none
        QTest::addColumn<bool>("buttonBackground");

        QTest::newRow("10, whole lines") << 10 << 8.25 << Scroll::start << 0 << -1 << false;
        QTest::newRow("10, selected") << 10 << 8.25 << Scroll::start << 0 << 3 << false;
        QTest::newRow("1000, start") << 1000 << 8.25 << Scroll::start << 0 << -1 << false;
        QTest::newRow("1000, start, selected") << 1000 << 8.25 << Scroll::start << 0 << 2 << false;
        QTest::newRow("1000, a third across")
            << 1000 << 8.25 << Scroll::third << 400 << 405 << false;
        QTest::newRow("1000, the end") << 1000 << 8.25 << Scroll::end << 970 << 990 << false;
        QTest::newRow("1000, the end, last row selected")
            << 1000 << 8.25 << Scroll::end << 970 << 998 << false;
        QTest::newRow("1000, large font, a third across")
            << 1000 << 16.5 << Scroll::third << 10 << 12 << false;
        QTest::newRow("1000, small font, the end")
            << 1000 << 6.0 << Scroll::end << 500 << 501 << false;
        QTest::newRow("draw window's background, a third across")
            << 1000 << 8.25 << Scroll::third << 0 << 1 << true;
    }
    void paintsWhatTheStandardDelegatePaints()
    {
        QFETCH(int, competitors);
        QFETCH(double, points);
        QFETCH(Scroll, horizontal);
        QFETCH(int, topRow);
        QFETCH(int, selectedRow);
        QFETCH(bool, buttonBackground);

        const ScheduleListings listings(competitors);
        QListView view;
        setUp(view, const_cast<RoundLineList &>(listings.rounds), points);
        if (buttonBackground)
            view.viewport()->setBackgroundRole(QPalette::Button);
        if (selectedRow >= 0)
            view.setCurrentIndex(listings.rounds.index(selectedRow));
        QStyledItemDelegate standard;
        VisibleTextDelegate visible;
        const QImage expected = shot(view, standard, horizontal, topRow);
        const QImage actual = shot(view, visible, horizontal, topRow);
        const QRect selected =
            selectedRow >= 0 ? view.visualRect(listings.rounds.index(selectedRow)) : QRect();
        const QString apart = difference(expected, actual, selected);
        QVERIFY2(apart.isEmpty(), qPrintable(apart));
        // The picture is not empty: the start of the shown rows' text is in it.
        QVERIFY(expected != QImage(expected.size(), expected.format()));
    }

    // One delegate paints on as the list changes under it: nothing it found for the picture
    // before is painted once the lines, the font, the part shown or the list's state have
    // changed.
    void followsWhatChanges_data()
    {
        QTest::addColumn<int>("refilledWith"); // 0 for the same lines
        QTest::addColumn<double>("points");
        QTest::addColumn<Scroll>("horizontal");

        QTest::addColumn<bool>("disabled");

        QTest::newRow("lines refilled") << 1002 << 8.25 << Scroll::start << false;
        QTest::newRow("font changed") << 0 << 16.5 << Scroll::start << false;
        QTest::newRow("scrolled a third across") << 0 << 8.25 << Scroll::third << false;
        QTest::newRow("scrolled to the end") << 0 << 8.25 << Scroll::end << false;
        QTest::newRow("list disabled") << 0 << 8.25 << Scroll::start << true;
        QTest::newRow("list disabled, a third across") << 0 << 8.25 << Scroll::third << true;
    }
    void followsWhatChanges()
    {
        QFETCH(int, refilledWith);
        QFETCH(double, points);
        QFETCH(Scroll, horizontal);
        QFETCH(bool, disabled);

        ScheduleListings listings(1000);
        QListView view;
        setUp(view, listings.rounds, 8.25);
        view.setCurrentIndex(listings.rounds.index(12));
        QStyledItemDelegate standard;
        VisibleTextDelegate visible;
        shot(view, visible, Scroll::start, 10);
        if (refilledWith > 0)
            listings.codes.fill(refilledWith);
        QFont font = view.font();
        font.setPointSizeF(points);
        view.setFont(font);
        view.setEnabled(!disabled);
        view.setCurrentIndex(listings.rounds.index(12));
        const QImage expected = shot(view, standard, horizontal, 10);
        const QImage actual = shot(view, visible, horizontal, 10);
        const QString apart =
            difference(expected, actual, view.visualRect(listings.rounds.index(12)));
        QVERIFY2(apart.isEmpty(), qPrintable(apart));
    }

    void sizeIsTheStandardSize_data()
    {
        QTest::addColumn<int>("competitors");
        QTest::addColumn<double>("points");
        QTest::newRow("10") << 10 << 8.25;
        QTest::newRow("1000") << 1000 << 8.25;
        QTest::newRow("1000, large font") << 1000 << 16.5;
        QTest::newRow("6550") << 6550 << 8.25;
    }
    void sizeIsTheStandardSize()
    {
        QFETCH(int, competitors);
        QFETCH(double, points);
        const ScheduleListings listings(competitors);
        QListView view;
        setUp(view, const_cast<RoundLineList &>(listings.rounds), points);
        QStyleOptionViewItem option;
        option.initFrom(&view);
        option.font = view.font();
        option.widget = &view;
        QStyledItemDelegate standard;
        VisibleTextDelegate visible;
        const int last = listings.rounds.lineCount() - 1;
        for (const int row : {0, 1, last / 2, last}) {
            const QModelIndex index = listings.rounds.index(row);
            QCOMPARE(visible.sizeHint(option, index), standard.sizeHint(option, index));
        }
    }

    // Over a list of lines the delegate reads no whole line as text, yet paints the standard
    // picture wherever a long line is scrolled, and scrolls across the whole line; the line
    // copied and the accessible text are still the whole line.
    void paintsOnlyWhatItShowsOfLongLines_data()
    {
        QTest::addColumn<int>("competitors");
        QTest::addColumn<Scroll>("horizontal");
        QTest::addColumn<int>("topRow");
        QTest::addColumn<int>("currentRow");

        QTest::newRow("6550, start") << 6550 << Scroll::start << 0 << 3;
        QTest::newRow("6550, the middle") << 6550 << Scroll::middle << 3200 << 3205;
        QTest::newRow("6550, the end") << 6550 << Scroll::end << 6520 << 6548;
        QTest::newRow("1000, the middle") << 1000 << Scroll::middle << 0 << 0;
        QTest::newRow("10, whole lines") << 10 << Scroll::start << 0 << 8;
    }
    void paintsOnlyWhatItShowsOfLongLines()
    {
        QFETCH(int, competitors);
        QFETCH(Scroll, horizontal);
        QFETCH(int, topRow);
        QFETCH(int, currentRow);

        const ScheduleListings listings(competitors);
        CountedLines lines(listings.rounds);
        QListView view;
        setUp(view, lines, 8.25);
        view.setCurrentIndex(lines.index(currentRow));
        QStyledItemDelegate standard;
        VisibleTextDelegate visible;
        const QImage expected = shot(view, standard, horizontal, topRow);
        const int wholeWidth = view.horizontalScrollBar()->maximum();
        lines.wholeLinesRead = 0;
        const QImage actual = shot(view, visible, horizontal, topRow);
        QCOMPARE(lines.wholeLinesRead, 0);
        QCOMPARE(view.horizontalScrollBar()->maximum(), wholeWidth);
        const QString apart =
            difference(expected, actual, view.visualRect(lines.index(currentRow)));
        QVERIFY2(apart.isEmpty(), qPrintable(apart));
        QVERIFY(expected != QImage(expected.size(), expected.format()));

        const QString whole = listings.rounds.line(currentRow);
        QApplication::clipboard()->clear();
        ListCommands::copyCurrentLine(&view);
        QCOMPARE(QApplication::clipboard()->text(), whole);
        QCOMPARE(lines.index(currentRow).data(Qt::AccessibleTextRole).toString(), whole);
    }

    // Only the painting is cut: the list and what a screen reader reads of it keep every
    // whole line.
    void listKeepsWholeLines()
    {
        const ScheduleListings listings(1000);
        QListView view;
        setUp(view, const_cast<RoundLineList &>(listings.rounds), 8.25);
        view.setItemDelegate(new VisibleTextDelegate(&view));
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(&view);
        QVERIFY(list);
        for (const int row : {0, 998}) {
            const QString whole = listings.rounds.line(row);
            QCOMPARE(view.model()->index(row, 0).data().toString(), whole);
            QCOMPARE(list->child(row)->text(QAccessible::Name), whole);
        }
    }

    // Text it cannot measure is painted whole, as the standard delegate paints it; a long line
    // is cut as ever where what it cannot measure lies beyond the part shown.
    void otherTextIsPaintedAsTheStandardDelegatePaintsIt_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<Scroll>("horizontal");
        QTest::addColumn<int>("currentRow"); // -1 for none

        const QString round = ScheduleListings(1000).rounds.line(3);
        const QString other = QString::fromUtf8("\u00fc");
        QTest::newRow("short lines") << QStringList{QString::fromUtf8("Runde (1) 1-4 2-3 \u00fc"),
                                                    QStringLiteral("two\tcolumns"), QString()}
                                     << Scroll::start << 1;
        QTest::newRow("a long line, other text before the part shown")
            << QStringList{other + round, round} << Scroll::third << -1;
        QTest::newRow("a long line, other text after the part shown")
            << QStringList{round + other, round} << Scroll::third << -1;
        QTest::newRow("a line break")
            << QStringList{QStringLiteral("Round (1)\n1-4 2-3 "), round} << Scroll::start << -1;
    }
    void otherTextIsPaintedAsTheStandardDelegatePaintsIt()
    {
        QFETCH(QStringList, lines);
        QFETCH(Scroll, horizontal);
        QFETCH(int, currentRow);
        QStringListModel model(lines);
        QListView view;
        setUp(view, model, 8.25);
        if (currentRow >= 0)
            view.setCurrentIndex(model.index(currentRow, 0));
        QStyledItemDelegate standard;
        VisibleTextDelegate visible;
        const QImage expected = shot(view, standard, horizontal, 0);
        // Painted again, as it was the first time.
        for (int paint = 0; paint < 2; ++paint) {
            const QString apart = difference(expected, shot(view, visible, horizontal, 0), {});
            QVERIFY2(apart.isEmpty(), qPrintable(apart));
        }
    }
};

QTEST_MAIN(TestVisibleTextDelegate)
#include "tst_visibletextdelegate.moc"
