/*
 * Runs the program through a pairing of ten and compares both of its windows, control by control,
 * with tables of expected values. Each data function fills a table, and Qt Test then calls the
 * function of the same name once per row, with a freshly started program around each call. In the
 * control and layout tables the row's tag is also the object name used to find or check the
 * control, so a tag can't be reworded freely. Two helpers, one walking the focus chain and one the
 * accessibility tree, supply the lists that the checks look controls up in.
 */
#include "layout/autoresize.h"
#include "programtest.h"
#include "windows/bergerzreb.h"
#include "windows/roundrobin.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

// Every control of the two windows as the user, the keyboard and a screen reader meet it:
// where it sits, what it says, its name for a screen reader, its font and its place in the
// order Tab walks; and what the draw window's layout control records of it.
class TestControlTables : public ProgramTest
{
    Q_OBJECT

private:
    // The caption a control shows: a button's, a text box's text, a label's, a frame's.
    static QString shownText(const QWidget *control)
    {
        // The four classes tried here don't derive from one another, so at most one cast succeeds
        // and their order doesn't matter.
        if (const auto *button = qobject_cast<const QAbstractButton *>(control))
            return button->text();
        if (const auto *box = qobject_cast<const QLineEdit *>(control))
            return box->text();
        if (const auto *label = qobject_cast<const QLabel *>(control))
            return label->text();
        if (const auto *frame = qobject_cast<const QGroupBox *>(control))
            return frame->title();
        // Lists, grids and plain frames end here. The null string compares equal to the empty text
        // in their rows.
        return {};
    }

    // The widgets Tab moves through from the window's first, in that order.
    static QList<QWidget *> tabStops(QWidget *window)
    {
        QList<QWidget *> stops;
        // The focus chain is a ring, so coming back to the window ends the walk. The window itself
        // is never counted as a stop.
        for (QWidget *widget = window->nextInFocusChain(); widget && widget != window;
             widget = widget->nextInFocusChain()) {
            // The focus policy is a set of bits: StrongFocus contains the TabFocus bit and passes,
            // ClickFocus doesn't and fails. isVisibleTo asks whether the widget would show if the
            // window did, so a hidden container also rules out its children. The last test drops
            // widgets that share the chain but belong to another top-level window.
            if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() &&
                widget->isVisibleTo(window) && widget->window() == window)
                stops << widget;
        }
        return stops;
    }

    // Every object a screen reader finds below node.
    static QList<QObject *> accessibleObjects(QAccessibleInterface *node)
    {
        // Collects depth first, each child ahead of its own descendants. The node passed in must
        // not be null and is not part of the result.
        QList<QObject *> found;
        for (int index = 0; index < node->childCount(); ++index) {
            QAccessibleInterface *child = node->child(index);
            if (!child)
                continue;
            // object() may be null for an element that has no QObject behind it. Such entries do
            // no harm, because the caller only asks whether a given control is in the list.
            found << child->object();
            found << accessibleObjects(child);
        }
        return found;
    }

private slots:
    // Qt Test calls this before every table row, so nothing a row does carries over to the next
    // one.
    void init()
    {
        startProgram();
        // The text given here is the one the txtPlayers row expects to read back.
        runPairing(QStringLiteral("10"));
        pairing().show();
        // Both windows must be on screen before anything is measured, as Qt may put off layout and
        // styling until a widget is shown. A failed wait here keeps the row's test from running.
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
        QVERIFY(QTest::qWaitForWindowExposed(&pairing()));
    }
    void cleanup() { stopProgram(); }

    // Each control where the window puts it (in pixels of its container), with its caption,
    // its name for a screen reader, its font and its place among the stops of Tab; the steps
    // of the pairing run are neither stops nor found by a screen reader.
    void everyControl_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("accessibleName");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        // Positions count from 0 within one window, so the numbering starts again with the draw
        // window.
        QTest::addColumn<int>("tabStop"); // -1: Tab passes it by
        QTest::addColumn<bool>("readerFindsIt");

        // The typed parameters matter: a value streamed into a row must have exactly its column's
        // type, so a 9 or 12 written below has to become a double first. The four numbers in
        // braces become a QRect of x, y, width and height, not two corners.
        const auto row = [](const char *name, const char *which, const char *type,
                            const char *container, QRect geometry, const char *text,
                            const char *accessibleName, double points, bool bold, int tabStop,
                            bool readerFindsIt) {
            // The caption is converted explicitly as UTF-8 because one of them, Prepiši, isn't
            // plain ASCII.
            QTest::newRow(name) << which << type << container << geometry << QString::fromUtf8(text)
                                << accessibleName << points << bold << tabStop << readerFindsIt;
        };
        // The pairing window.
        row("txtPlayers", "pairing", "ClearOnClickLineEdit", "RoundRobin", {8, 8, 113, 19}, "10",
            "Number of competitors", 9, false, 0, true);
        row("cmdGo", "pairing", "QPushButton", "RoundRobin", {8, 32, 113, 33}, "Create Pairings",
            "Create Pairings", 9, false, 1, true);
        row("List1", "pairing", "QListView", "RoundRobin", {128, 8, 593, 446}, "", "Rounds", 9,
            false, 2, true);
        // 0, 0, 100, 30 is the geometry Qt gives a child widget that nothing has placed yet. The
        // two rows after this one expect the same.
        row("cmdCal", "pairing", "QPushButton", "RoundRobin", {0, 0, 100, 30}, "Calculate", "", 9,
            false, -1, false);
        row("cmdPrepisi", "pairing", "QPushButton", "RoundRobin", {0, 0, 100, 30}, "Prepiši", "", 9,
            false, -1, false);
        row("cmdIzdvoji", "pairing", "QPushButton", "RoundRobin", {0, 0, 100, 30}, "Izdvoji", "", 9,
            false, -1, false);
        // The draw window.
        row("Frame5", "draw", "QFrame", "BergerZreb", {8, 8, 913, 521}, "", "", 8.25, false, -1,
            true);
        row("Frame6", "draw", "QGroupBox", "Frame5", {8, 8, 345, 89}, "Preview", "", 8.25, false,
            -1, true);
        row("txtKoloVnos", "draw", "QLineEdit", "Frame6", {16, 24, 33, 25}, "1", "Preview round",
            8.25, false, 0, true);
        row("lblInfo(0)", "draw", "QLabel", "Frame6", {56, 24, 41, 25}, "round :", "", 8.25, false,
            -1, true);
        row("txtSystemVnos", "draw", "QLineEdit", "Frame6", {240, 24, 33, 25}, "4",
            "Preview system", 8.25, false, 1, true);
        row("lblInfo(1)", "draw", "QLabel", "Frame6", {280, 24, 49, 25}, "system :", "", 8.25,
            false, -1, true);
        row("Command1", "draw", "QPushButton", "Frame6", {120, 40, 97, 25}, "show all",
            "Show all stored rows", 8.25, false, 2, true);
        row("cmdKoloVnosMinus", "draw", "QPushButton", "Frame6", {16, 56, 33, 25}, "-",
            "Previous round", 12, false, 3, true);
        row("cmdKoloVnosPlus", "draw", "QPushButton", "Frame6", {56, 56, 33, 25}, "+", "Next round",
            12, false, 4, true);
        row("cmdSystemVnosMinus", "draw", "QPushButton", "Frame6", {240, 56, 33, 25}, "-",
            "Previous system", 12, false, 5, true);
        row("cmdSystemVnosPlus", "draw", "QPushButton", "Frame6", {288, 56, 33, 25}, "+",
            "Next system", 12, false, 6, true);
        row("Frame3", "draw", "QGroupBox", "Frame5", {360, 8, 545, 55}, "Create and save", "", 8.25,
            false, -1, true);
        row("txtBrisiSystem", "draw", "QLineEdit", "Frame3", {16, 24, 41, 25}, "4", "System number",
            9.75, true, 7, true);
        row("cmdMinus2", "draw", "QPushButton", "Frame3", {72, 24, 33, 25}, "-",
            "System number down by two", 12, false, 8, true);
        row("cmdPlus2", "draw", "QPushButton", "Frame3", {112, 24, 33, 25}, "+",
            "System number up by two", 12, false, 9, true);
        row("cmdKreirajSystem", "draw", "QPushButton", "Frame3", {152, 24, 177, 25},
            "Make and save to database", "Make and save to database", 8.25, false, 10, true);
        row("cmdSnimiTekst", "draw", "QPushButton", "Frame3", {440, 24, 89, 25}, "Save text",
            "Save text", 8.25, false, 11, true);
        row("ListKombinacije", "draw", "QListView", "Frame5", {360, 72, 541, 407}, "",
            "Rounds of the current schedule", 8.25, false, 12, true);
        row("Frame4", "draw", "QFrame", "Frame5", {8, 96, 345, 425}, "", "", 8.25, false, -1, true);
        // Not a Tab stop, yet a screen reader must still find it; the two last columns are
        // independent of each other.
        row("Data1", "draw", "DataControl", "Frame4", {8, 344, 329, 25}, "",
            "Stored rows navigation", 8.25, false, -1, true);
        row("DBGrid1", "draw", "DrawGrid", "Frame4", {8, 16, 329, 321}, "", "Stored rows", 9.75,
            false, 13, true);
        row("Frame2", "draw", "QFrame", "Frame4", {8, 368, 329, 49}, "", "", 8.25, false, -1, true);
        row("cmdDelete_all", "draw", "QPushButton", "Frame2", {24, 16, 89, 25}, "Delete All",
            "Delete all stored systems", 8.25, false, 14, true);
        row("cmdIzbrisiSystem", "draw", "QPushButton", "Frame2", {192, 16, 81, 25}, "Delete",
            "Delete the system", 8.25, false, 15, true);
        row("cmdIzhod", "draw", "QPushButton", "Frame5", {776, 488, 81, 25}, "Exit",
            "Exit the program", 8.25, false, 16, true);
    }
    void everyControl()
    {
        QFETCH(QString, which);
        QFETCH(QString, type);
        QFETCH(QString, container);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(QString, accessibleName);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(int, tabStop);
        QFETCH(bool, readerFindsIt);
        QWidget *shown = windowCalled(which);
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        // The search goes through all levels below the window, so controls nested inside frames
        // are found as well.
        const QList<QWidget *> found = shown->findChildren<QWidget *>(name);
        // Names must be unique within a window. A mismatch leaves the function at once, so first()
        // is never called on an empty list.
        QCOMPARE(found.size(), 1);
        QWidget *control = found.first();
        // The exact class is compared, so replacing a control with a subclass that has its own
        // Q_OBJECT fails here.
        QCOMPARE(QString::fromLatin1(control->metaObject()->className()), type);
        QCOMPARE(control->parentWidget()->objectName(), container);
        // The position is relative to the parent widget checked just above, not to the window:
        // Command1 at 120, 40 is measured inside Frame6.
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(shownText(control), text);
        // This reads the property as set on the widget. An empty value, as for the labels, doesn't
        // mean a reader has nothing to say, since Qt can fall back on the caption.
        QCOMPARE(control->accessibleName(), accessibleName);
        QCOMPARE(control->font().pointSizeF(), points);
        QCOMPARE(control->font().bold(), bold);
        // indexOf gives -1 for a control missing from the list, which is the value the table uses
        // for controls that Tab passes by.
        QCOMPARE(tabStops(shown).indexOf(control), tabStop);
        const QList<QObject *> accessible =
            accessibleObjects(QAccessible::queryAccessibleInterface(shown));
        QCOMPARE(accessible.contains(control), readerFindsIt);
    }

    // Tab meets these and no other controls, in this order.
    void tabStopsOfEachWindow_data()
    {
        // Comparing whole lists also catches a stop that has no row in the control table, for
        // example one added after the last button, which would shift no other position.
        QTest::addColumn<QString>("which");
        QTest::addColumn<QStringList>("stops");
        QTest::newRow("pairing") << "pairing"
                                 << QStringList{"RoundRobin/txtPlayers", "RoundRobin/cmdGo",
                                                "RoundRobin/List1"};
        QTest::newRow("draw") << "draw"
                              << QStringList{
                                     "Frame6/txtKoloVnos",       "Frame6/txtSystemVnos",
                                     "Frame6/Command1",          "Frame6/cmdKoloVnosMinus",
                                     "Frame6/cmdKoloVnosPlus",   "Frame6/cmdSystemVnosMinus",
                                     "Frame6/cmdSystemVnosPlus", "Frame3/txtBrisiSystem",
                                     "Frame3/cmdMinus2",         "Frame3/cmdPlus2",
                                     "Frame3/cmdKreirajSystem",  "Frame3/cmdSnimiTekst",
                                     "Frame5/ListKombinacije",   "Frame4/DBGrid1",
                                     "Frame2/cmdDelete_all",     "Frame2/cmdIzbrisiSystem",
                                     "Frame5/cmdIzhod"};
    }
    void tabStopsOfEachWindow()
    {
        QFETCH(QString, which);
        QFETCH(QStringList, stops);
        QStringList met;
        // Each stop is written as container/name, so moving a control to another frame shows up
        // even when the order stays the same.
        for (const QWidget *stop : tabStops(windowCalled(which)))
            met << stop->parentWidget()->objectName() + u'/' + stop->objectName();
        QCOMPARE(met, stops);
    }

    // What the draw window's layout control records of each control when the window loads:
    // its place in the window's controls, its rectangle in twips and its font size.
    void recordedLayout_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QRectF>("twips");
        QTest::addColumn<double>("fontSize");
        // Each rectangle is the pixel rectangle of the control table times 15: Frame5, 913 by 521
        // pixels at 8, 8, becomes 13695 by 7815 twips at 120, 120. A control that is moved or
        // resized therefore needs both tables changed.
        const auto row = [](const char *name, int index, QRectF twips, double fontSize) {
            QTest::newRow(name) << index << twips << fontSize;
        };
        // Indexes follow the order of the draw window's rows in the control table, with a
        // container ahead of what it holds.
        row("Frame5", 0, {120, 120, 13695, 7815}, 8.25);
        row("Frame6", 1, {120, 120, 5175, 1335}, 8.25);
        row("txtKoloVnos", 2, {240, 360, 495, 375}, 8.25);
        row("lblInfo(0)", 3, {840, 360, 615, 375}, 8.25);
        row("txtSystemVnos", 4, {3600, 360, 495, 375}, 8.25);
        row("lblInfo(1)", 5, {4200, 360, 735, 375}, 8.25);
        row("Command1", 6, {1800, 600, 1455, 375}, 8.25);
        row("cmdKoloVnosMinus", 7, {240, 840, 495, 375}, 12);
        row("cmdKoloVnosPlus", 8, {840, 840, 495, 375}, 12);
        row("cmdSystemVnosMinus", 9, {3600, 840, 495, 375}, 12);
        row("cmdSystemVnosPlus", 10, {4320, 840, 495, 375}, 12);
        row("Frame3", 11, {5400, 120, 8175, 825}, 8.25);
        row("txtBrisiSystem", 12, {240, 360, 615, 375}, 9.75);
        row("cmdMinus2", 13, {1080, 360, 495, 375}, 12);
        row("cmdPlus2", 14, {1680, 360, 495, 375}, 12);
        row("cmdKreirajSystem", 15, {2280, 360, 2655, 375}, 8.25);
        row("cmdSnimiTekst", 16, {6600, 360, 1335, 375}, 8.25);
        row("ListKombinacije", 17, {5400, 1080, 8115, 6105}, 8.25);
        row("Frame4", 18, {120, 1440, 5175, 6375}, 8.25);
        row("Data1", 19, {120, 5160, 4935, 375}, 8.25);
        row("DBGrid1", 20, {120, 240, 4935, 4815}, 9.75);
        row("Frame2", 21, {120, 5520, 4935, 735}, 8.25);
        row("cmdDelete_all", 22, {360, 240, 1335, 375}, 8.25);
        row("cmdIzbrisiSystem", 23, {2880, 240, 1215, 375}, 8.25);
        row("cmdIzhod", 24, {11640, 7320, 1215, 375}, 8.25);
    }
    void recordedLayout()
    {
        QFETCH(int, index);
        QFETCH(QRectF, twips);
        QFETCH(double, fontSize);
        const auto *resize = window().findChild<AutoResize *>(QStringLiteral("Resize"));
        QVERIFY(resize);
        const QList<ControlLayout> &layouts = resize->recordedLayout().Layouts();
        // The rows cover indexes 0 to 24, so this count fails if a control is recorded without a
        // row. Adding one means raising the number and renumbering the rows after it.
        QCOMPARE(layouts.size(), 25);
        QVERIFY(index < layouts.size());
        const ControlLayout &recorded = layouts[index];
        // Checked first because the next line reads the control's name through it.
        QVERIFY(recorded.control);
        QCOMPARE(recorded.control->objectName(), QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(recorded.ControlIndex, index);
        QCOMPARE(QRectF(recorded.Left, recorded.Top, recorded.Width, recorded.Height), twips);
        // The expected size is narrowed to float for the comparison. 8.25, 9.75 and 12 are all
        // exact in a float, so nothing is lost.
        QCOMPARE(recorded.FontSize, float(fontSize));
    }
};

// Supplies main with the application object that widgets need, then runs the private slots. The
// slots are found through the meta-object code included below, which is needed here because the
// Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestControlTables)
#include "tst_controltables.moc"
