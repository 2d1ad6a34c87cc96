#include "core/roundlinelist.h"
#include "programtest.h"
#include "windows/bergerzreb.h"
#include "windows/roundrobin.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QListView>
#include <QPushButton>
#include <QTest>

// What the two windows offer alike, as the user and a screen reader meet them: the about box
// from F1 anywhere in the window or from the round list's menu, and the windows' names and
// controls in the accessibility tree.
class TestBothWindows : public ProgramTest
{
    Q_OBJECT

private:
    // Every accessible below node, the list's rows left out.
    static QList<QAccessibleInterface *> descendants(QAccessibleInterface *node)
    {
        QList<QAccessibleInterface *> found;
        for (int index = 0; index < node->childCount(); ++index) {
            QAccessibleInterface *child = node->child(index);
            if (!child)
                continue;
            found << child;
            if (child->role() != QAccessible::List && child->role() != QAccessible::Table)
                found << descendants(child);
        }
        return found;
    }

private slots:
    void init()
    {
        startProgram();
        runPairing(QStringLiteral("4"));
        m_messages.clear();
    }
    void cleanup() { stopProgram(); }

    // F1 with the keyboard on any control of the window, and the list's last command, show
    // the version, the licence and the manual page, and nothing else happens.
    void aboutBox_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("way");
        for (const char *which : {"pairing", "draw"})
            for (const char *way : {"F1 in the list", "F1 elsewhere", "menu"})
                QTest::addRow("%s, %s", which, way) << which << way;
    }
    void aboutBox()
    {
        QFETCH(QString, which);
        QFETCH(QString, way);
        QWidget *shown = windowCalled(which);
        QListView *list = roundList(which);
        QAction *about = list->findChild<QAction *>(QStringLiteral("aboutAction"));
        QVERIFY(about);
        QCOMPARE(list->actions().last(), about);
        QCOMPARE(about->text(), QStringLiteral("About Round Robin…"));
        QCOMPARE(about->shortcut(), QKeySequence(Qt::Key_F1));
        const QString firstLine = list->model()->index(0, 0).data().toString();
        if (way == QLatin1String("menu")) {
            about->trigger();
        } else {
            shown->show();
            shown->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(shown));
            QWidget *focus = list;
            if (way == QLatin1String("F1 elsewhere"))
                focus =
                    which == QLatin1String("pairing")
                        ? static_cast<QWidget *>(pairing().playersBox())
                        : static_cast<QWidget *>(window().findChild<QLineEdit *>("txtKoloVnos"));
            QVERIFY(focus);
            focus->setFocus(Qt::TabFocusReason);
            QTest::keyClick(focus, Qt::Key_F1);
        }
        QCOMPARE(m_messages.informed.size(), 1);
        const QString text = m_messages.informed.first();
        QVERIFY2(text.startsWith(QStringLiteral("Round Robin " PROJECT_VERSION "\n")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("MIT licence")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("man roundrobin")), qPrintable(text));
        QVERIFY(m_messages.asked.isEmpty());
        QCOMPARE(list->model()->rowCount(), 3);
        QCOMPARE(list->model()->index(0, 0).data().toString(), firstLine);
        QCOMPARE(pairing().playersBox()->text(), QStringLiteral("4"));
    }

    // A screen reader names each window by its caption, as the title bar shows it.
    void windowsAreNamedByTheirCaptions_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("name");
        QTest::newRow("pairing") << "pairing"
                                 << "Round Robin";
        QTest::newRow("draw") << "draw"
                              << "Entering combinations for the berger system of drawing";
    }
    void windowsAreNamedByTheirCaptions()
    {
        QFETCH(QString, which);
        QFETCH(QString, name);
        QWidget *shown = windowCalled(which);
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(shown);
        QCOMPARE(read->role(), QAccessible::Window);
        QCOMPARE(read->text(QAccessible::Name), name);
        QCOMPARE(shown->windowTitle().trimmed(), name);
    }

    // The steps of the pairing run are buttons no one but the run presses: a screen reader
    // finds no such button, and every control it finds is one the window shows.
    void pairingWindowListsOnlyWhatItShows()
    {
        pairing().show();
        QVERIFY(QTest::qWaitForWindowExposed(&pairing()));
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(&pairing());
        const QList<QAccessibleInterface *> found = descendants(read);
        QStringList names;
        for (QAccessibleInterface *node : found) {
            QVERIFY2(!node->state().invisible,
                     qPrintable(QStringLiteral("%1 is listed but not shown")
                                    .arg(node->text(QAccessible::Name))));
            names << node->text(QAccessible::Name);
        }
        for (int index = 0; index < read->childCount(); ++index)
            QCOMPARE(read->indexOfChild(read->child(index)), index);
        for (const char *step : {"Calculate", "Prepiši", "Izdvoji"})
            QVERIFY2(!names.contains(QString::fromUtf8(step)), step);
        for (const char *control : {"Number of competitors", "Create Pairings", "Rounds"})
            QVERIFY2(names.contains(QLatin1String(control)), control);
        // The steps are still there for the run, which presses them.
        QCOMPARE(pairing().findChildren<QPushButton *>().size(), 4);
        runPairing(QStringLiteral("6"));
        QCOMPARE(pairing().roundLines().lineCount(), 5);
    }
};

QTEST_MAIN(TestBothWindows)
#include "tst_bothwindows.moc"
