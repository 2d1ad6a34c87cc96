/*
 * Starts a fresh program for every test and data row, hands counts of competitors to the pairing
 * window and compares its round list with that of the draw window. The draw window does not exist
 * until a run has accepted its count, so drawWindow() is null before then and tests that use it
 * run a pairing first. Messages to the user land in m_messages, where a test can read or clear
 * them. The later tests send mouse and menu events to the box, follow which window is active, and
 * close the windows to see when the program ends.
 */
#include "app/program.h"
#include "core/roundlinelist.h"
#include "programtest.h"
#include "windows/bergerzreb.h"
#include "windows/clearonclicklineedit.h"
#include "windows/roundrobin.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The pairing window as the user drives it, and the draw window's life around it.
class TestPairingWindow : public ProgramTest
{
    Q_OBJECT

private:
    // Found by object name, so renaming the box in the window makes this null and breaks nearly
    // every test here.
    QLineEdit *players() { return pairing().findChild<QLineEdit *>("txtPlayers"); }
    static QStringList lines(const QAbstractItemModel &model)
    {
        QStringList result;
        for (int row = 0; row < model.rowCount(); ++row)
            result << model.index(row, 0).data().toString();
        return result;
    }
    // Separators are left out because they carry no text worth comparing; the order of the rest is
    // kept, so two menus match only with the same commands in the same order.
    static QStringList actionTexts(const QWidget *menu)
    {
        QStringList texts;
        for (const QAction *action : menu->actions())
            if (!action->isSeparator())
                texts << action->text();
        return texts;
    }
    QStringList pairingLines() { return lines(pairing().roundLines()); }
    QStringList drawLines() { return lines(m_program->drawWindow()->combinations()); }

    // Runs the event loop after closing the pairing window: 0 when the program ended by
    // itself, 7 when it was still running a moment later.
    int closePairingWindowAndWait()
    {
        // The close waits for the event loop: a quit requested before exec() has started would
        // have no effect, and the wait would end with 7 even for a program that ends itself.
        QTimer::singleShot(0, &pairing(), &QWidget::close);
        QTimer::singleShot(300, [] { QCoreApplication::exit(7); });
        return QCoreApplication::exec();
    }

private slots:
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void startsWithTen()
    {
        QCOMPARE(pairing().windowTitle(), QStringLiteral(" Round Robin"));
        QCOMPARE(players()->text(), QStringLiteral("10"));
        // The draw window is made by the first accepted run, not at start.
        QVERIFY(!m_program->drawWindow());
        QCOMPARE(pairing().size(), QSize(734, 464));
        QVERIFY(!(pairing().windowFlags() & Qt::WindowMinimizeButtonHint));
        QCOMPARE(players()->geometry(), QRect(8, 8, 113, 19));
        QCOMPARE(pairing().findChild<QListView *>("List1")->geometry(), QRect(128, 8, 593, 446));
        QVERIFY(!players()->accessibleName().isEmpty());
        QCOMPARE(QAccessible::queryAccessibleInterface(&pairing())->role(), QAccessible::Window);
    }

    // The rounds are one fewer than the count after evening: 7 becomes 8 and gives 7 rounds. An
    // even count leaves the box as typed, so "06" keeps its zero.
    void run_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("boxAfter");
        QTest::addColumn<int>("rounds");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("ten") << "10"
                             << "10" << 9 << "Round (1) 1-10 2-9 3-8 4-7 5-6 ";
        QTest::newRow("odd is evened") << "7"
                                       << "8" << 7 << "Round (1) 1-8 2-7 3-6 4-5 ";
        QTest::newRow("one") << "1"
                             << "2" << 1 << "Round (1) 1-2 ";
        QTest::newRow("two") << "2"
                             << "2" << 1 << "Round (1) 1-2 ";
        QTest::newRow("leading zero kept") << "06"
                                           << "06" << 5 << "Round (1) 1-6 2-5 3-4 ";
        // The largest odd count that still fits: evened to 6550, it gives 6549 rounds. Its first
        // line would hold 3275 games, so the empty text tells run() to skip that comparison.
        QTest::newRow("largest") << "6549"
                                 << "6550" << 6549 << "";
    }
    void run()
    {
        QFETCH(QString, typed);
        QFETCH(QString, boxAfter);
        QFETCH(int, rounds);
        QFETCH(QString, firstLine);
        runPairing(typed);
        QCOMPARE(players()->text(), boxAfter);
        QCOMPARE(pairing().roundLines().rowCount(), rounds);
        QCOMPARE(m_program->drawWindow()->combinations().rowCount(), rounds);
        if (!firstLine.isEmpty())
            QCOMPARE(pairing().roundLines().line(0), firstLine);
        // The last line is compared between the two lists, which also covers the largest schedule,
        // whose text is not spelled out.
        QCOMPARE(m_program->drawWindow()->combinations().line(rounds - 1),
                 pairing().roundLines().line(rounds - 1));
        QVERIFY(m_messages.informed.isEmpty());
    }

    void typicalRunShowsBothLists()
    {
        runPairing("6");
        // Six competitors make 15 pairs, met once each in 5 rounds of 3 games. Each line ends with
        // a space, which the comparison includes.
        const QStringList six{"Round (1) 1-6 2-5 3-4 ", "Round (2) 5-1 6-4 2-3 ",
                              "Round (3) 1-4 5-3 6-2 ", "Round (4) 3-1 4-2 5-6 ",
                              "Round (5) 1-2 3-6 4-5 "};
        QCOMPARE(pairingLines(), six);
        QCOMPARE(drawLines(), six);
        QVERIFY(m_program->drawWindow()->isVisible());
    }

    // The second schedule is the shorter one, 3 rounds after 5, so lines left over from the first
    // would show up.
    void secondRunReplacesFirst()
    {
        runPairing("6");
        runPairing("4");
        const QStringList four{"Round (1) 1-4 2-3 ", "Round (2) 3-1 4-2 ", "Round (3) 1-2 3-4 "};
        QCOMPARE(pairingLines(), four);
        QCOMPARE(drawLines(), four);
    }

    void badInputChangesNothing_data()
    {
        QTest::addColumn<QString>("typed");
        // Signs, spaces and fractions are refused as well as values out of range. 6551 is the
        // first count past the limit, 99999999999 does not fit a 32-bit int, and the last entry is
        // a full-width digit, which Unicode counts as a digit too.
        for (const char *text :
             {"", "abc", " 6", "6 ", "4.5", "0", "-4", "6551", "40000", "99999999999", "+6", "６"})
            QTest::newRow(text) << QString::fromUtf8(text);
    }
    void badInputChangesNothing()
    {
        QFETCH(QString, typed);
        runPairing(typed);
        // Tried first with no schedule yet: a refused count must not even create the draw window.
        QVERIFY(!m_program->drawWindow());
        runPairing("4");
        // Drops the message of the first attempt, so the check below sees exactly the one from the
        // second.
        m_messages.clear();
        runPairing(typed);
        QCOMPARE(m_messages.informed,
                 QStringList{"The number of competitors must be a whole number from 1 to 6550."});
        // The refused text stays in the box for the user to correct, and both lists keep the 3
        // rounds of the run with 4.
        QCOMPARE(players()->text(), typed);
        QCOMPARE(pairingLines().size(), 3);
        QCOMPARE(drawLines().size(), 3);
    }

    void mouseClickEmptiesTheBox()
    {
        pairing().activateWindow();
        QTest::mouseClick(players(), Qt::LeftButton);
        QCOMPARE(players()->text(), QString());
        // Focus that arrives by keyboard must not empty the box; only the mouse click does.
        players()->setText("12");
        players()->clearFocus();
        QTest::keyClick(&pairing(), Qt::Key_Tab);
        players()->setFocus(Qt::TabFocusReason);
        QCOMPARE(players()->text(), QStringLiteral("12"));
    }

    // The left button empties the box on its release inside the box: a press alone, or a
    // press whose release ends outside it, leaves the text.
    void leftButtonEmptiesOnTheClickOnly()
    {
        pairing().show();
        QVERIFY(QTest::qWaitForWindowExposed(&pairing()));
        QTest::mousePress(players(), Qt::LeftButton);
        QCOMPARE(players()->text(), QStringLiteral("10"));
        QTest::mouseRelease(players(), Qt::LeftButton, {}, QPoint(-20, -20));
        QCOMPARE(players()->text(), QStringLiteral("10"));
        // A release with no press before it: the release outside has already ended the earlier
        // press, so this one must not count as a click.
        QTest::mouseRelease(players(), Qt::LeftButton);
        QCOMPARE(players()->text(), QStringLiteral("10"));
        QTest::mouseClick(players(), Qt::LeftButton);
        QCOMPARE(players()->text(), QString());
    }

    void otherButtonsLeaveTheText_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }
    void otherButtonsLeaveTheText()
    {
        QFETCH(Qt::MouseButton, button);
        pairing().show();
        QVERIFY(QTest::qWaitForWindowExposed(&pairing()));
        QTest::mouseClick(players(), button);
        QCOMPARE(players()->text(), QStringLiteral("10"));
    }

    // The right button's press brings the box its menu from the platform, the usual one of a
    // text box, and the text stays.
    void rightButtonOpensTheUsualMenu()
    {
        pairing().show();
        QVERIFY(QTest::qWaitForWindowExposed(&pairing()));
        const QPoint inside = players()->rect().center();
        QTest::mousePress(players(), Qt::RightButton, {}, inside);
        // The menu event is sent by hand at the point of the press, and the menu it opens is then
        // picked up as the active popup.
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, inside,
                                    players()->mapToGlobal(inside));
        QCoreApplication::sendEvent(players(), &menuEvent);
        QWidget *menu = QApplication::activePopupWidget();
        QVERIFY(menu);
        // The texts are read before the menu is closed, since a closed popup may be deleted.
        const QStringList shownActions = actionTexts(menu);
        menu->close();
        QTest::mouseRelease(players(), Qt::RightButton, {}, inside);
        QCOMPARE(players()->text(), QStringLiteral("10"));
        // The caller owns the menu this returns, hence the unique_ptr. It must have entries, or
        // two empty lists would compare as equal.
        const std::unique_ptr<QMenu> usual(players()->createStandardContextMenu());
        QVERIFY(!actionTexts(usual.get()).isEmpty());
        QCOMPARE(shownActions, actionTexts(usual.get()));
    }

    void drawWindowIsCreatedOnceAndShownEveryRun()
    {
        runPairing("4");
        BergerZreb *first = m_program->drawWindow();
        QVERIFY(first && first->isVisible());
        // Hidden rather than closed, so the next run has to show the same window again; the equal
        // pointer proves that no second one was made.
        first->hide();
        runPairing("6");
        QCOMPARE(m_program->drawWindow(), first);
        QVERIFY(first->isVisible());
    }

    // Every run brings the draw window to the front and gives it the keyboard, as the first
    // one does, also when it was left behind the pairing window or minimized; the pairing
    // window stays usable beside it.
    void everyRunBringsTheDrawWindowToTheFront_data()
    {
        QTest::addColumn<int>("earlierRuns");
        QTest::addColumn<bool>("minimized");
        QTest::newRow("first run") << 0 << false;
        QTest::newRow("second run") << 1 << false;
        QTest::newRow("third run") << 2 << false;
        // Minimizing needs an earlier run, as there is no draw window to minimize before one.
        QTest::newRow("second run, minimized") << 1 << true;
    }
    void everyRunBringsTheDrawWindowToTheFront()
    {
        QFETCH(int, earlierRuns);
        QFETCH(bool, minimized);
        for (int run = 0; run < earlierRuns; ++run) {
            runPairing("4");
            // Puts the pairing window back in front after each earlier run; otherwise the draw
            // window would still be active and the last run would prove nothing.
            pairing().activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&pairing()));
        }
        if (minimized)
            m_program->drawWindow()->showMinimized();
        runPairing("6");
        BergerZreb *draw = m_program->drawWindow();
        QVERIFY(QTest::qWaitForWindowActive(draw));
        QVERIFY(!draw->isMinimized());
        QCOMPARE(QApplication::activeWindow(), draw);
        QVERIFY(pairing().isVisible() && pairing().isEnabled());
        QVERIFY(!draw->isModal());
        // Activating the pairing window again shows that the draw window does not block it.
        pairing().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&pairing()));
    }

    // No run has taken place, so the pairing window is the only one and closing it ends the event
    // loop with 0.
    void closingPairingWindowFirstEndsProgram() { QCOMPARE(closePairingWindowAndWait(), 0); }

    void closingPairingWindowLaterDoesNot()
    {
        // The spy is set up before the run, so an end signalled too early is counted as well.
        QSignalSpy ended(m_program.get(), &Program::ended);
        runPairing("4");
        QCOMPARE(closePairingWindowAndWait(), 7);
        QCOMPARE(ended.size(), 0);
        // Once a run has been made, the program lives on until the draw window closes, and then
        // signals its end exactly once.
        m_program->drawWindow()->close();
        QCOMPARE(ended.size(), 1);
    }
};

QTEST_MAIN(TestPairingWindow)
#include "tst_pairingwindow.moc"
