/*
 * Exercises the layout control against real Qt widgets, from the record it takes when a window is
 * loaded to the positions, fonts and window sizes that follow. Tests build a TestWindow, call
 * ReadProperties on its AutoResize with an empty PropertyStore, show the window and then resize
 * it. Layouts are given in twips and the results are read back in pixels, 15 twips to one, so
 * expected values pass through rounding. load() stores the placements that later checks compare
 * with, so it has to run before verifyScaled or a comparison with loaded. Most of the size
 * arithmetic is in the rows of resize_data, while the separate tests cover timing, window frames,
 * an empty client area and rounding drift.
 */
#include "core/twips.h"
#include "layout/autoresize.h"
#include "layout/controlcollection.h"
#include "layout/linecontrol.h"
#include "layout/propertystore.h"

#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSet>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

namespace {

// Sets the size as a floating-point value because scaled sizes can be fractional: 10 points at a
// factor of 0.25 become 2.5.
QFont pointFont(double points)
{
    QFont font;
    font.setPointSizeF(points);
    return font;
}

// Where a control stands and how large its font is; compared before and after resizes.
struct Placement
{
    // Relative to the parent widget, so a control inside Frame1 is compared in the frame's own
    // coordinates.
    QRect geometry;
    double points;
    // Stays a default QLineF for anything but a LineControl, so it never makes two placements of
    // an ordinary control differ.
    QLineF ends;
    bool operator==(const Placement &) const = default;
};

// A line is described by its two end points as well as its geometry, since the pixel rectangle
// alone would not tell which way it runs or show a lost fraction of a pixel.
Placement placementOf(const QWidget *control)
{
    const auto *line = qobject_cast<const LineControl *>(control);
    return {control->geometry(), control->font().pointSizeF(),
            line ? QLineF(line->X1(), line->Y1(), line->X2(), line->Y2()) : QLineF()};
}

// A window (15 twips to the pixel) of 9000 by 6000 twips with ordinary controls, a frame
// with controls inside, a line, a main-window part with a docked status bar, a free status
// bar, and controls tagged "NO" and "no". It has no frame, so its outer size is its client
// size.
struct TestWindow
{
    // The flags are added to those the window already has. Qt::Widget is zero, so passing it
    // leaves the default top-level flags and lets the window system add a frame, while the default
    // argument removes the frame.
    explicit TestWindow(Qt::WindowFlags flags = Qt::FramelessWindowHint)
    {
        window.setWindowFlags(window.windowFlags() | flags);
        window.setObjectName("frmTest");
        // 9000 by 6000 twips are 600 by 400 pixels. Factors in the tests are relative to this size
        // unless a test resizes the window before the record is taken.
        window.resize(Twips::toPixels(9000), Twips::toPixels(6000));

        txtName = place(new QLineEdit(&window), "txtName", 300, 300, 3000, 450, 10);
        cmdGo = place(new QPushButton("Go", &window), "cmdGo", 300, 900, 1500, 450, 9);
        lblNote = place(new QLabel("Note", &window), "lblNote", 3600, 300, 2400, 450, 12);
        Frame1 = place(new QFrame(&window), "Frame1", 300, 1500, 4500, 3000, 9);
        Frame1->setFrameShape(QFrame::Box);
        // Children of the frame are placed relative to it, so txtInner stands at pixel 10, 20
        // within Frame1, not within the window.
        txtInner = place(new QLineEdit(Frame1), "txtInner", 150, 300, 1800, 450, 8);
        // Its font comes from the frame, whose font is rescaled; its own must not be.
        lblKept = place(new QLabel("kept", Frame1), "lblKept", 150, 1050, 1800, 450, 0);
        lblKept->setProperty("Tag", "NO");
        lblLower = place(new QLabel("lower", Frame1), "lblLower", 2100, 1050, 1800, 450, 8);
        lblLower->setProperty("Tag", "no");
        fraMain = new QMainWindow(&window);
        // QMainWindow makes itself a top-level window even when it has a parent. Without this it
        // would open separately instead of being a part of the test window.
        fraMain->setWindowFlags(Qt::Widget);
        place(fraMain, "fraMain", 5100, 1500, 3600, 1200, 9);
        // Created without a parent because setStatusBar() hands it to fraMain, which then owns it
        // and lays it out. That is what makes it docked, in contrast to staFree, which is placed
        // by hand.
        staDocked = new QStatusBar;
        staDocked->setObjectName("staDocked");
        fraMain->setStatusBar(staDocked);
        staFree = place(new QStatusBar(&window), "staFree", 5100, 3000, 3600, 450, 9);
        linDivider = new LineControl(&window);
        linDivider->setObjectName("linDivider");
        // The line is given by its ends in twips, from 100, 200 to 300, 400, and so does not go
        // through place(), which takes a position and a size.
        linDivider->setEnds(100, 200, 300, 400);
        // Tests call ReadProperties themselves, before or after showing the window, because that
        // order decides when the layout is recorded. The widgets made here are owned by the window
        // or by one of its children and go with it.
        control = new AutoResize(&window);
    }

    // Takes twips and returns the same pointer with its own type, so creation and assignment fit
    // on one line. Zero points means that no font is set and the control keeps inheriting its
    // parent's.
    template <typename Widget>
    static Widget *place(Widget *widget, const char *name, int left, int top, int width, int height,
                         double points)
    {
        widget->setObjectName(name);
        widget->setGeometry(Twips::rect(left, top, width, height));
        if (points > 0)
            widget->setFont(pointFont(points));
        return widget;
    }

    // Shows the window (its load) and notes where every control stands.
    bool load()
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        // Covers the whole collection, not just the recorded controls, so that tests can also
        // check the ones the layout control must leave alone.
        for (QWidget *widget : ControlCollection::of(&window))
            loaded.insert(widget, placementOf(widget));
        return true;
    }

    // The controls in record order, which lets a test check both which ones were recorded and in
    // what sequence.
    QList<QWidget *> recorded() const
    {
        QList<QWidget *> widgets;
        for (const ControlLayout &record : control->recordedLayout().Layouts())
            widgets << record.control;
        return widgets;
    }

    // Sets the client size in twips.
    void resizeTo(int widthTwips, int heightTwips)
    {
        window.resize(Twips::toPixels(widthTwips), Twips::toPixels(heightTwips));
    }

    // A multiple of 15 in both directions, since it is derived from whole pixels. A request such
    // as 2000 twips can therefore not be read back exactly.
    QSize clientTwips() const { return window.size() * Twips::perPixel; }

    QWidget window;
    QLineEdit *txtName;
    QPushButton *cmdGo;
    QLabel *lblNote;
    QFrame *Frame1;
    QLineEdit *txtInner;
    QLabel *lblKept;
    QLabel *lblLower;
    QMainWindow *fraMain;
    QStatusBar *staDocked;
    QStatusBar *staFree;
    LineControl *linDivider;
    AutoResize *control;
    QHash<QWidget *, Placement> loaded;
};

// Every recorded control where its record scaled by fx, fy (fonts by the smaller, when
// fonts is set) puts it, in Qt's rounding to pixels.
void verifyScaled(const TestWindow &test, float fx, float fy, bool fonts)
{
    // Taking the smaller factor keeps text within its control when the two directions differ: at 2
    // by 1.5, a 10 point font becomes 15 points, not 20.
    const float ff = std::min(fx, fy);
    for (const ControlLayout &record : test.control->recordedLayout().Layouts()) {
        // A failed check returns from this helper alone and not from the calling test, so callers
        // should do nothing after it that relies on its success.
        const QWidget *control = record.control;
        QVERIFY(control);
        const QByteArray name = control->objectName().toLatin1();
        const Placement was = test.loaded.value(record.control);
        // For a line, the record's Left, Top, Width and Height hold X1, Y1, X2 and Y2. The ends
        // are compared in twips without rounding to pixels, and the ordinary rectangle check is
        // skipped.
        if (const auto *line = qobject_cast<const LineControl *>(control)) {
            QCOMPARE(
                QLineF(line->X1(), line->Y1(), line->X2(), line->Y2()),
                QLineF(fx * record.Left, fy * record.Top, fx * record.Width, fy * record.Height));
            continue;
        }
        // The products are formed in float and only then widened to double, so their precision is
        // that of the recorded values. With fy 0.25, a height of 450 twips gives 112.5 twips or
        // 7.5 pixels, which ends up as 8.
        const QRect expected =
            QRectF(double(fx * record.Left) / 15, double(fy * record.Top) / 15,
                   double(fx * record.Width) / 15, double(fy * record.Height) / 15)
                .toRect();
        QVERIFY2(control->geometry() == expected, name);
        // With fonts switched off the expected size is the one noted at load, not the recorded
        // one, so the check does not depend on what the record holds.
        const double points = fonts ? double(ff * record.FontSize) : was.points;
        QVERIFY2(control->font().pointSizeF() == points, name);
    }
    // Controls left alone are where they were, fonts included.
    QCOMPARE(placementOf(test.lblKept), test.loaded.value(test.lblKept));
}

// Delivers every resize of a window later, from the event queue, instead of at once; as
// some window systems do with a size set by code. Installed after the layout control's
// hook, it sees each resize first.
class LaterDelivery : public QObject
{
public:
    // Qt calls the most recently installed event filter first. Creating this object after
    // ReadProperties is what puts it ahead of the layout control.
    explicit LaterDelivery(QWidget *window) : m_window(window) { window->installEventFilter(this); }

    int delivered = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window || event->type() != QEvent::Resize)
            return false;
        // A resize posted by this filter comes back through it and must be let through here, or it
        // would be posted again without end. Taking it out of the set also keeps a later event at
        // the same address from being mistaken for it.
        if (m_posted.remove(event)) {
            ++delivered;
            return false;
        }
        const auto *resize = static_cast<QResizeEvent *>(event);
        // A copy is needed because the original belongs to its sender and does not outlive this
        // delivery. Once posted, the copy belongs to Qt's event queue, which deletes it.
        auto *later = new QResizeEvent(resize->size(), resize->oldSize());
        m_posted.insert(later);
        QCoreApplication::postEvent(m_window, later);
        // Stops the original event, so neither the filters behind this one nor the window itself
        // see the new size until the copy arrives.
        return true;
    }

private:
    QWidget *m_window;
    QSet<QEvent *> m_posted;
};

} // namespace

class TestAutoResize : public QObject
{
    Q_OBJECT

private:
    // What a row of resize_data does to the window. BeforeLoad is the one action carried out
    // before the window is shown; the others follow load().
    enum class Action { Resize, GrowThenBack, Minimise, Maximise, BeforeLoad };

private slots:
    void controlCollection()
    {
        QWidget window;
        auto named = [](QWidget *widget, const char *name) {
            widget->setObjectName(name);
            return widget;
        };
        named(new QLineEdit(&window), "txtOne");
        new QLabel("unnamed", &window);
        named(new QListView(&window), "lstItems");
        QWidget *group = named(new QGroupBox("Choices", &window), "grpChoices");
        auto *layout = new QVBoxLayout(group);
        layout->addWidget(named(new QRadioButton("one"), "optOne"));
        auto *tabs = static_cast<QTabWidget *>(named(new QTabWidget(&window), "tabPages"));
        QWidget *page = named(new QWidget, "pagOne");
        // The tab widget moves the page into an internal container, so txtOnPage can only be found
        // by searching deeper than the direct children of tabs.
        tabs->addTab(page, "One");
        named(new QLineEdit(page), "txtOnPage");
        QWidget *dialog = named(new QDialog(&window), "dlgChild");
        named(new QLineEdit(dialog), "txtInDialog");
        new AutoResize(&window);

        QStringList names;
        for (const QWidget *control : ControlCollection::of(&window))
            names << control->objectName();
        // Left out are the unnamed label, the radio button in the group box, the tab page itself,
        // the child dialog with its contents, and the helper widgets that Qt creates inside the
        // list and the tabs. A container comes before what it holds, and the layout control is
        // listed under the name Resize, which it has without being given one here.
        QCOMPARE(names, (QStringList{"txtOne", "lstItems", "grpChoices", "tabPages", "txtOnPage",
                                     "Resize"}));
    }

    void captureAtLoad()
    {
        TestWindow test;
        test.resizeTo(18000, 12000); // before the load: nothing recorded, nothing moved
        QVERIFY(test.control->ReadProperties(PropertyStore()).isEmpty());
        test.resizeTo(12000, 9000);
        QCOMPARE(test.control->recordedLayout().LayoutCount(), 0);
        QCOMPARE(test.txtName->geometry(), Twips::rect(300, 300, 3000, 450));
        QVERIFY(test.load());

        const RecordedLayout &layout = test.control->recordedLayout();
        // The captured size is the one at the moment of showing, 12000 by 9000, not the 9000 by
        // 6000 the window was built with nor the 18000 by 12000 set in between.
        QCOMPARE(layout.CapturedScaleWidth(), 12000.0f);
        QCOMPARE(layout.CapturedScaleHeight(), 9000.0f);
        // Not the control itself, nor "NO", nor the docked status bar; "no" is not "NO".
        QCOMPARE(test.recorded(), (QList<QWidget *>{test.txtName, test.cmdGo, test.lblNote,
                                                    test.Frame1, test.txtInner, test.lblLower,
                                                    test.fraMain, test.staFree, test.linDivider}));
        const ControlLayout &name = layout.Layouts().at(0);
        QCOMPARE(name.Left, 300.0f);
        QCOMPARE(name.Top, 300.0f);
        QCOMPARE(name.Width, 3000.0f);
        QCOMPARE(name.Height, 450.0f);
        QCOMPARE(name.FontSize, 10.0f);
        const ControlLayout &line = layout.Layouts().last();
        QCOMPARE(QLineF(line.Left, line.Top, line.Width, line.Height), QLineF(100, 200, 300, 400));
        QCOMPARE(line.FontSize, 0.0f);
        // The position counts every control before it, skipped ones included.
        QCOMPARE(layout.Layouts().at(5).ControlIndex, 6);
        QVERIFY(RecordedLayout::isDockedStatusBar(test.staDocked));
        QVERIFY(!RecordedLayout::isDockedStatusBar(test.staFree));
        // One placed freely on a main window is not docked.
        QStatusBar loose(test.fraMain);
        // Being declared after the test window, loose is destroyed first and detaches itself from
        // fraMain, which therefore does not try to delete an object on the stack.
        QVERIFY(!RecordedLayout::isDockedStatusBar(&loose));
    }

    void hookedOnAShownWindow()
    {
        // A window already on screen has had its load: what it shows is recorded at once.
        TestWindow test;
        test.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&test.window));
        QVERIFY(test.control->ReadProperties(PropertyStore()).isEmpty());
        QCOMPARE(test.control->recordedLayout().LayoutCount(), 9);
        test.resizeTo(18000, 12000);
        // Doubling 9000 by 6000 doubles the pixel rectangle 20, 20, 200, 30. This shows that the
        // record was taken at the original size and not at the first resize.
        QCOMPARE(test.txtName->geometry(), QRect(40, 40, 400, 60));
    }

    void resize_data()
    {
        QTest::addColumn<Action>("action");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("fonts");
        QTest::addColumn<double>("ratio"); // 0: no ratio kept
        QTest::addColumn<int>("hMin");
        QTest::addColumn<int>("wMin");
        QTest::addColumn<QSize>("requested"); // client twips
        QTest::addColumn<QSize>("expected");  // client twips; empty for the maximised size
        QTest::addColumn<bool>("scaled");
        QTest::addColumn<QRect>("nameGeometry"); // txtName in pixels; null when by rule only
        QTest::addColumn<double>("namePoints");
        QTest::addColumn<QLineF>("lineEnds"); // in twips

        // A row gives its factors as expected size over this one: 18000 by 9000 means 2 across and
        // 1.5 down. Rows that are raised to a minimum or held to a ratio scale by the corrected
        // size, not by the requested one.
        const QSize loaded(9000, 6000);
        QTest::newRow("grow x2") << Action::Resize << true << true << 0.0 << 3000 << 4800
                                 << QSize(18000, 12000) << QSize(18000, 12000) << true
                                 << QRect(40, 40, 400, 60) << 20.0 << QLineF(200, 400, 600, 800);
        QTest::newRow("grow x2 and back")
            << Action::GrowThenBack << true << true << 0.0 << 3000 << 4800 << QSize(18000, 12000)
            << loaded << true << QRect(20, 20, 200, 30) << 10.0 << QLineF(100, 200, 300, 400);
        QTest::newRow("width only") << Action::Resize << true << true << 0.0 << 3000 << 4800
                                    << QSize(18000, 6000) << QSize(18000, 6000) << true
                                    << QRect(40, 20, 400, 30) << 10.0 << QLineF(200, 200, 600, 400);
        QTest::newRow("height only x0.5")
            << Action::Resize << true << true << 0.0 << 3000 << 4800 << QSize(9000, 3000)
            << QSize(9000, 3000) << true << QRect(20, 10, 200, 15) << 5.0
            << QLineF(100, 100, 300, 200);
        QTest::newRow("x2 by x1.5") << Action::Resize << true << true << 0.0 << 3000 << 4800
                                    << QSize(18000, 9000) << QSize(18000, 9000) << true
                                    << QRect(40, 30, 400, 45) << 15.0 << QLineF(200, 300, 600, 600);
        QTest::newRow("fonts kept") << Action::Resize << true << false << 0.0 << 3000 << 4800
                                    << QSize(18000, 12000) << QSize(18000, 12000) << true
                                    << QRect(40, 40, 400, 60) << 10.0 << QLineF(200, 400, 600, 800);
        QTest::newRow("minimised") << Action::Minimise << true << true << 0.0 << 3000 << 4800
                                   << QSize(18000, 12000) << QSize(18000, 12000) << false
                                   << QRect(20, 20, 200, 30) << 10.0 << QLineF(100, 200, 300, 400);
        QTest::newRow("disabled, below both minimums")
            << Action::Resize << false << true << 0.0 << 3000 << 4800 << QSize(3000, 1500)
            << QSize(3000, 1500) << false << QRect(20, 20, 200, 30) << 10.0
            << QLineF(100, 200, 300, 400);
        QTest::newRow("height 2000 raised to HMin 3000")
            << Action::Resize << true << true << 0.0 << 3000 << 4800 << QSize(9000, 2000)
            << QSize(9000, 3000) << true << QRect(20, 10, 200, 15) << 5.0
            << QLineF(100, 100, 300, 200);
        // 3010 twips are about 200.7 pixels. Rounding down would leave the window below the
        // minimum, so 201 pixels or 3015 twips are expected.
        QTest::newRow("HMin between two pixels is met")
            << Action::Resize << true << true << 0.0 << 3010 << 4800 << QSize(9000, 2000)
            << QSize(9000, 3015) << true << QRect() << 0.0 << QLineF();
        QTest::newRow("width raised to WMin")
            << Action::Resize << true << true << 0.0 << 3000 << 4500 << QSize(3000, 6000)
            << QSize(4500, 6000) << true << QRect(10, 20, 100, 30) << 5.0
            << QLineF(50, 200, 150, 400);
        QTest::newRow("minimums of 0 and less hold nothing")
            << Action::Resize << true << true << 0.0 << 0 << -15 << QSize(4500, 1500)
            << QSize(4500, 1500) << true << QRect(10, 5, 100, 8) << 2.5 << QLineF(50, 50, 150, 100);
        // The height follows from the width: 18000 times 0.5 gives 9000, whatever height was asked
        // for. The factors are then 2 and 1.5.
        QTest::newRow("ratio 0.5") << Action::Resize << true << true << 0.5 << 3000 << 4800
                                   << QSize(18000, 4000) << QSize(18000, 9000) << true
                                   << QRect(40, 30, 400, 45) << 15.0 << QLineF(200, 300, 600, 600);
        // The maximised size depends on the screen, so no fixed numbers are possible. The controls
        // are checked by verifyScaled alone.
        QTest::newRow("ratio 0.5 maximised")
            << Action::Maximise << true << true << 0.5 << 3000 << 4800 << QSize() << QSize() << true
            << QRect() << 0.0 << QLineF();
        // The ratio asks for 1800 twips and the minimum lifts that to 3000. The factors become 2
        // and 0.5, and the font follows the smaller one down to 5 points.
        QTest::newRow("ratio below HMin: the minimum wins")
            << Action::Resize << true << true << 0.1 << 3000 << 4800 << QSize(18000, 9000)
            << QSize(18000, 3000) << true << QRect(40, 10, 400, 15) << 5.0
            << QLineF(200, 100, 600, 200);
        // The enlarged size is itself the one recorded, so both factors are 1 and the controls
        // keep their original places in a larger window.
        QTest::newRow("resize before load")
            << Action::BeforeLoad << true << true << 0.0 << 3000 << 4800 << QSize(18000, 12000)
            << QSize(18000, 12000) << true << QRect(20, 20, 200, 30) << 10.0
            << QLineF(100, 200, 300, 400);
    }
    void resize()
    {
        QFETCH(Action, action);
        QFETCH(bool, enabled);
        QFETCH(bool, fonts);
        QFETCH(double, ratio);
        QFETCH(int, hMin);
        QFETCH(int, wMin);
        QFETCH(QSize, requested);
        QFETCH(QSize, expected);
        QFETCH(bool, scaled);
        QFETCH(QRect, nameGeometry);
        QFETCH(double, namePoints);
        QFETCH(QLineF, lineEnds);

        TestWindow test;
        QVERIFY(test.control->ReadProperties(PropertyStore()).isEmpty());
        // The row's settings go in after the empty store has been read and before the window is
        // shown, so they already hold for the first resize that follows the load.
        test.control->setEnabledSetting(enabled);
        test.control->setFontResizable(fonts);
        test.control->setKeepAspectRatio(ratio > 0);
        test.control->setAspectRatioValue(ratio);
        test.control->setHMin(hMin);
        test.control->setWMin(wMin);

        if (action == Action::BeforeLoad)
            test.resizeTo(requested.width(), requested.height());
        QVERIFY(test.load());
        switch (action) {
        case Action::Resize:
            test.resizeTo(requested.width(), requested.height());
            break;
        case Action::GrowThenBack:
            test.resizeTo(requested.width(), requested.height());
            test.resizeTo(9000, 6000);
            break;
        case Action::Minimise:
            test.window.showMinimized();
            QTRY_VERIFY(test.window.isMinimized());
            test.resizeTo(requested.width(), requested.height());
            break;
        case Action::Maximise: {
            // The maximised state can be reported before the new size arrives, so the wait below
            // covers both. Checking the state alone could go on with the old size.
            const QSize before = test.window.size();
            test.window.showMaximized();
            QTRY_VERIFY(test.window.isMaximized() && test.window.size() != before);
            break;
        }
        case Action::BeforeLoad:
            break;
        }
        QCoreApplication::processEvents(); // a resize delivered later must change nothing

        const QSize client = test.clientTwips();
        // A default QSize is invalid, which marks the maximised row. There the height must differ
        // from half the width, since a match would mean the ratio had been applied.
        if (expected.isValid())
            QCOMPARE(client, expected);
        else // maximised: no ratio is held
            QVERIFY(client.height() != qRound(client.width() * ratio));

        // Rows with a null rectangle have no fixed numbers for txtName and the line and rely on
        // the general check further down.
        if (!nameGeometry.isNull()) {
            QCOMPARE(test.txtName->geometry(), nameGeometry);
            QCOMPARE(test.txtName->font().pointSizeF(), namePoints);
            QCOMPARE(QLineF(test.linDivider->X1(), test.linDivider->Y1(), test.linDivider->X2(),
                            test.linDivider->Y2()),
                     lineEnds);
            // A line's font is never written, fonts resizable or not.
            QCOMPARE(test.linDivider->font().pointSizeF(),
                     test.loaded.value(test.linDivider).points);
        }
        const RecordedLayout &layout = test.control->recordedLayout();
        if (scaled) {
            // The factors come from the size the window really has, so this also holds for rows
            // where a minimum, a ratio or the screen decided it.
            verifyScaled(test, float(client.width()) / layout.CapturedScaleWidth(),
                         float(client.height()) / layout.CapturedScaleHeight(), fonts);
        } else {
            // Compares the whole collection with the placements from load(), which shows that a
            // minimised or disabled case moved nothing and changed no font.
            for (auto it = test.loaded.cbegin(); it != test.loaded.cend(); ++it)
                QVERIFY2(placementOf(it.key()) == it.value(), qPrintable(it.key()->objectName()));
        }
    }

    void ratioAndMinimumDeliveredLater()
    {
        TestWindow test;
        QVERIFY(test.control->ReadProperties(PropertyStore()).isEmpty());
        test.control->setKeepAspectRatio(true);
        test.control->setAspectRatioValue(0.1); // 18000 wide would be 1800 high, below HMin
        QVERIFY(test.load());
        // Created after load(), so the resize events of showing the window are not delayed or
        // counted.
        LaterDelivery later(&test.window);

        test.resizeTo(18000, 9000);
        // Correcting the size causes another resize, which is again delivered later, so one pass
        // is not enough. If the ratio kept asking for 1800 and the minimum for 3000, each pass
        // could bring a new delivery and the count would climb past the limit.
        for (int round = 0; round < 50; ++round)
            QCoreApplication::processEvents();
        // A few rounds settle it; the ratio and the minimum do not undo each other.
        QVERIFY2(later.delivered < 10, qPrintable(QString::number(later.delivered)));
        QCOMPARE(test.clientTwips(), QSize(18000, 3000));
        QCOMPARE(test.txtName->geometry(), QRect(40, 10, 400, 15));
    }

    void restoringAfterMinimisedRescales()
    {
        TestWindow test;
        QVERIFY(test.control->ReadProperties(PropertyStore()).isEmpty());
        QVERIFY(test.load());
        test.window.showMinimized();
        QTRY_VERIFY(test.window.isMinimized());
        // The window takes the new size while minimised, but its controls stay where they were.
        // Restoring it must then catch up with a factor of 2 even though no further size is
        // requested.
        test.resizeTo(18000, 12000);
        QCOMPARE(test.txtName->geometry(), Twips::rect(300, 300, 3000, 450));
        test.window.showNormal();
        QTRY_VERIFY(!test.window.isMinimized());
        QTRY_COMPARE(test.txtName->geometry(), QRect(40, 40, 400, 60));
    }

    void outerSizeIncludesTheFrame()
    {
        TestWindow test(Qt::Widget);
        QVERIFY(test.control->ReadProperties(PropertyStore()).isEmpty());
        QVERIFY(test.load());
        // The frame's size is measured after showing, because the window system has not added it
        // before. It may be zero on platforms without decorations, and the checks below still hold
        // then.
        const QSize frame = test.window.frameGeometry().size() - test.window.size();

        // 50 pixels are 750 twips, far below the minimum of 3000. The minimum applies to the outer
        // height, so the client area ends up lower than 200 pixels by the height of the frame.
        test.window.resize(600, 50);
        QCOMPARE(test.window.frameGeometry().height(), Twips::toPixels(3000));

        test.control->setKeepAspectRatio(true);
        test.control->setAspectRatioValue(0.5);
        test.window.resize(800, 100);
        // The ratio also relates outer sizes. With a frame adding 10 pixels to the width, for
        // instance, the outer height would be 405, which is half of 810 and not of 800.
        QCOMPARE(test.window.frameGeometry().height(), qRound((800 + frame.width()) * 0.5));
        QCOMPARE(test.window.height(), test.window.frameGeometry().height() - frame.height());
    }

    void emptyClientAreaAtLoad()
    {
        TestWindow test;
        test.window.resize(600, 0);
        QVERIFY(test.control->ReadProperties(PropertyStore()).isEmpty());
        test.window.show();
        // A window with no area may never count as exposed, so this waits for visibility instead
        // of using load(). The loaded placements stay empty, which is why the position of txtName
        // is noted separately.
        QTRY_VERIFY(test.window.isVisible());
        QCOMPARE(test.control->recordedLayout().CapturedScaleHeight(), 0.0f);
        const QRect placed = test.txtName->geometry();
        test.resizeTo(18000, 12000);
        QCOMPARE(test.clientTwips(), QSize(18000, 12000));
        // A recorded height of zero gives no usable factor, since it would be the divisor. The
        // window still takes its new size, but the controls are left in place.
        QCOMPARE(test.txtName->geometry(), placed);
    }

    void noDriftAfterManyResizes()
    {
        TestWindow test;
        QVERIFY(test.control->ReadProperties(PropertyStore()).isEmpty());
        QVERIFY(test.load());
        for (int i = 0; i < 200; ++i) {
            // Widths and heights that give factors with no exact binary form.
            test.window.resize(320 + (i * 37) % 900, 200 + (i * 53) % 700);
        }
        test.resizeTo(9000, 6000);
        for (auto it = test.loaded.cbegin(); it != test.loaded.cend(); ++it)
            QVERIFY2(placementOf(it.key()) == it.value(), qPrintable(it.key()->objectName()));
    }
};

// Provides main(), which runs the private slots as tests and resize() once per row of resize_data.
// The include after it is needed because a class with Q_OBJECT is defined in this source file and
// not in a header.
QTEST_MAIN(TestAutoResize)
#include "tst_autoresize.moc"
