#include "windows/longwork.h"

#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

// Long work holds the window's commands back while it lasts and shows its progress only
// once it has taken more than half a second.
class TestLongWork : public QObject
{
    Q_OBJECT

private slots:
    void holdsCommandsBackAndShowsProgressWhenLong()
    {
        QWidget window;
        auto *commands = new QWidget(&window);
        auto *button = new QPushButton(QStringLiteral("Delete"), commands);
        window.show();
        {
            LongWork work(commands, QStringLiteral("Deleting system 998 …"));
            QVERIFY(!button->isEnabled());
            work.report(1, 100);
            QVERIFY(!window.findChild<QProgressDialog *>());
            QTest::qWait(600);
            work.callback()(50, 100);
            auto *progress = window.findChild<QProgressDialog *>();
            QVERIFY(progress);
            QCOMPARE(progress->labelText(), QStringLiteral("Deleting system 998 …"));
            QCOMPARE(progress->value(), 500);
        }
        QVERIFY(button->isEnabled());
        QVERIFY(!window.findChild<QProgressDialog *>());
    }

    void shortWorkShowsNothing()
    {
        QWidget window;
        window.show();
        {
            LongWork work(&window, QStringLiteral("Saving system 4 …"));
            for (int step = 0; step < 10; ++step)
                work.report(step, 10);
        }
        QVERIFY(window.isEnabled());
        QVERIFY(!window.findChild<QProgressDialog *>());
    }
};

QTEST_MAIN(TestLongWork)
#include "tst_longwork.moc"
