#include "windows/longwork.h"

#include <QApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Long work holds the window's commands back while it lasts, lets events through now and
// then, and shows its progress only once it has taken more than half a second. The work's
// clock is the test's own, so each moment is exactly the one the check names.
class TestLongWork : public QObject
{
    Q_OBJECT

private:
    qint64 m_now = 0;
    LongWork::Clock clock()
    {
        return [this] { return m_now; };
    }

    // Counts the paint events of one widget.
    class PaintCount final : public QObject
    {
    public:
        explicit PaintCount(QWidget *widget) { widget->installEventFilter(this); }
        int count = 0;

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                ++count;
            return QObject::eventFilter(watched, event);
        }
    };

    // Whether a report at the clock's moment let events through.
    static bool letEventsThrough(LongWork &work)
    {
        bool ran = false;
        QTimer::singleShot(0, [&ran] { ran = true; });
        work.report(1, 10);
        const bool through = ran;
        QCoreApplication::processEvents(); // the call left over, so that none outlives ran
        return through;
    }

private slots:
    void init() { m_now = 0; }

    void holdsCommandsBackAndShowsProgressWhenLong()
    {
        QWidget window;
        auto *commands = new QWidget(&window);
        auto *button = new QPushButton(QStringLiteral("Delete"), commands);
        window.show();
        {
            LongWork work(commands, QStringLiteral("Deleting system 998 …"), clock());
            QVERIFY(!button->isEnabled());
            m_now = LongWork::showAfterMs;
            work.callback()(50, 100);
            auto *progress = window.findChild<QProgressDialog *>();
            QVERIFY(progress);
            QCOMPARE(progress->labelText(), QStringLiteral("Deleting system 998 …"));
            QCOMPARE(progress->value(), 500);
        }
        QVERIFY(button->isEnabled());
        QVERIFY(!window.findChild<QProgressDialog *>());
    }

    // Every report lets events through, so none returns early for that: only the half second
    // since the work began decides, whatever the clock read when it began.
    void progressAppearsAtHalfASecond_data()
    {
        QTest::addColumn<qint64>("begunAt");
        QTest::addColumn<qint64>("lasted");
        QTest::addColumn<bool>("shown");
        QTest::newRow("a tenth of a second") << qint64(0) << qint64(100) << false;
        QTest::newRow("just under half a second") << qint64(0) << qint64(499) << false;
        QTest::newRow("half a second") << qint64(0) << qint64(500) << true;
        QTest::newRow("a second") << qint64(0) << qint64(1000) << true;
        QTest::newRow("begun late, just under half a second")
            << qint64(10000) << qint64(499) << false;
        QTest::newRow("begun late, half a second") << qint64(10000) << qint64(500) << true;
    }
    void progressAppearsAtHalfASecond()
    {
        QFETCH(qint64, begunAt);
        QFETCH(qint64, lasted);
        QFETCH(bool, shown);
        QCOMPARE(LongWork::showAfterMs, 500);
        QWidget window;
        window.show();
        m_now = begunAt;
        {
            LongWork work(&window, QStringLiteral("Saving system 4 …"), clock());
            for (m_now = begunAt + LongWork::eventsEveryMs;
                 m_now + LongWork::eventsEveryMs <= begunAt + lasted;
                 m_now += LongWork::eventsEveryMs) {
                QVERIFY(letEventsThrough(work));
                QCOMPARE(window.findChild<QProgressDialog *>() != nullptr, m_now - begunAt >= 500);
            }
            m_now = begunAt + lasted;
            QVERIFY(letEventsThrough(work));
            QCOMPARE(window.findChild<QProgressDialog *>() != nullptr, shown);
        }
        QVERIFY(window.isEnabled());
        QVERIFY(!window.findChild<QProgressDialog *>());
    }

    // The keyboard goes back to the widget that had it when the work began, in the window of
    // the commands and in every other window held back, whether the progress box showed or not.
    void focusReturnsWhereItWas_data()
    {
        QTest::addColumn<qint64>("lasted");
        QTest::addColumn<bool>("otherWindowActive");
        QTest::newRow("short work") << qint64(100) << false;
        QTest::newRow("work that showed its progress") << qint64(1000) << false;
        QTest::newRow("another window active") << qint64(100) << true;
    }
    void focusReturnsWhereItWas()
    {
        QFETCH(qint64, lasted);
        QFETCH(bool, otherWindowActive);
        QWidget window;
        auto *commands = new QWidget(&window);
        new QLineEdit(commands); // first in the chain: where a lost focus would land
        auto *button = new QPushButton(QStringLiteral("Save text"), commands);
        button->move(0, 40);
        QWidget other;
        auto *otherBox = new QLineEdit(&other);
        new QPushButton(QStringLiteral("Create Pairings"), &other);
        other.show();
        window.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        otherBox->setFocus();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        button->setFocus();
        QWidget &active = otherWindowActive ? other : window;
        active.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&active));
        {
            LongWork work(commands, QStringLiteral("Saving Berger10.txt …"), clock());
            QVERIFY(!button->hasFocus());
            for (m_now = LongWork::eventsEveryMs; m_now <= lasted; m_now += LongWork::eventsEveryMs)
                work.report(m_now, lasted);
            QCOMPARE(window.findChild<QProgressDialog *>() != nullptr, lasted >= 500);
        }
        QCOMPARE(window.focusWidget(), button);
        QCOMPARE(other.focusWidget(), otherBox);
        // The window under a progress box that closed is activated again (by the window
        // manager, which the offscreen platform lacks) and gives the keyboard to that widget.
        active.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&active));
        QCOMPARE(QApplication::focusWidget(),
                 otherWindowActive ? static_cast<QWidget *>(otherBox) : button);
    }

    // A widget that went or was disabled meanwhile does not take the focus back.
    void focusIsNotGivenToWhatCannotTakeIt()
    {
        QWidget window;
        auto *commands = new QWidget(&window);
        auto *gone = new QPushButton(QStringLiteral("Delete"), commands);
        auto *disabled = new QPushButton(QStringLiteral("Delete All"), commands);
        disabled->move(0, 40);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        gone->setFocus();
        {
            LongWork work(commands, QStringLiteral("Deleting system 4 …"), clock());
            delete gone;
        }
        disabled->setFocus();
        {
            LongWork work(&window, QStringLiteral("Deleting system 6 …"), clock());
            disabled->setEnabled(false);
        }
        QVERIFY(!disabled->hasFocus());
    }

    // Work that may be stopped offers Cancel once its box shows; after Cancel its callback
    // says stop, and keeps saying so, also at the end of the count.
    void cancellableWorkStopsOnCancel()
    {
        QWidget window;
        window.show();
        LongWork work(&window, QStringLiteral("Saving Berger6550.pdf …"), clock());
        const CancellableProgress progress = work.cancellableCallback();
        m_now = LongWork::eventsEveryMs;
        QVERIFY(progress(1, 100));
        m_now = LongWork::showAfterMs;
        QVERIFY(progress(50, 100));
        auto *dialog = window.findChild<QProgressDialog *>();
        QVERIFY(dialog);
        auto *cancel = dialog->findChild<QPushButton *>();
        QVERIFY(cancel && cancel->isVisible());
        cancel->click();
        m_now += LongWork::eventsEveryMs;
        QVERIFY(!progress(60, 100));
        m_now += LongWork::eventsEveryMs;
        QVERIFY(!progress(100, 100));
    }

    // The user closing a window of the program, its own or another one, wants the program to
    // end: work that may be stopped stops, before its box has even appeared.
    void cancellableWorkStopsWhenAWindowCloses_data()
    {
        QTest::addColumn<bool>("ownWindow");
        QTest::newRow("its own window") << true;
        QTest::newRow("another window") << false;
    }
    void cancellableWorkStopsWhenAWindowCloses()
    {
        QFETCH(bool, ownWindow);
        QWidget window;
        QWidget other;
        window.show();
        other.show();
        LongWork work(&window, QStringLiteral("Converting the old database file …"), clock());
        const CancellableProgress progress = work.cancellableCallback();
        m_now = LongWork::eventsEveryMs;
        QVERIFY(progress(1, 100));
        (ownWindow ? window : other).close();
        m_now += LongWork::eventsEveryMs;
        QVERIFY(!progress(2, 100));
        QVERIFY(!window.findChild<QProgressDialog *>());
    }

    // Work that cannot be stopped offers no Cancel.
    void plainWorkOffersNoCancel()
    {
        QWidget window;
        window.show();
        LongWork work(&window, QStringLiteral("Saving system 998 …"), clock());
        m_now = LongWork::showAfterMs;
        work.callback()(50, 100);
        auto *dialog = window.findChild<QProgressDialog *>();
        QVERIFY(dialog);
        const QPushButton *cancel = dialog->findChild<QPushButton *>();
        QVERIFY(!cancel || !cancel->isVisible());
    }

    // Between two moments that let events through lie at least 50 ms.
    void eventsAreLetThroughEveryFiftyMilliseconds()
    {
        QCOMPARE(LongWork::eventsEveryMs, 50);
        QWidget window;
        window.show();
        LongWork work(&window, QStringLiteral("Saving Berger6550.txt …"), clock());
        m_now = 0;
        QVERIFY(!letEventsThrough(work));
        m_now = 49;
        QVERIFY(!letEventsThrough(work));
        m_now = 50;
        QVERIFY(letEventsThrough(work));
        m_now = 99;
        QVERIFY(!letEventsThrough(work));
        m_now = 100;
        QVERIFY(letEventsThrough(work));
        m_now = 400;
        QVERIFY(letEventsThrough(work));
        QVERIFY(!window.findChild<QProgressDialog *>());
    }

    // What the progress steps repaint is the progress box: the window behind it is repainted
    // once, held back, however many steps follow.
    void stepsRepaintOnlyTheProgressBox()
    {
        QWidget window;
        auto *behind = new QWidget(&window);
        behind->resize(200, 100);
        window.show();
        QCoreApplication::processEvents();
        const PaintCount behindPaints(behind);
        LongWork work(&window, QStringLiteral("Saving system 998 …"), clock());
        m_now = LongWork::showAfterMs;
        work.report(0, 100);
        auto *bar = window.findChild<QProgressBar *>();
        QVERIFY(bar);
        const PaintCount barPaints(bar);
        for (int step = 1; step <= 20; ++step) {
            m_now += LongWork::eventsEveryMs;
            work.report(step, 40);
        }
        QCOMPARE(bar->value(), 500);
        QVERIFY(barPaints.count > 1);
        QVERIFY(behindPaints.count <= 1);
    }
};

QTEST_MAIN(TestLongWork)
#include "tst_longwork.moc"
