#include "app/program.h"
#include "fakemessages.h"
#include "gridrows.h"
#include "programtest.h"
#include "store/storefile.h"
#include "storelook.h"
#include "storeworkerprocess.h"
#include "windows/bergerzreb.h"
#include "windows/datacontrol.h"
#include "windows/roundrobin.h"
#include "windows/zrebgridmodel.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Another program holds the store's write lock: every writing command waits a while, then
// says the database is busy and writes nothing; the grid can still be read; and once the lock
// is gone the same command works.
class TestLockedStore : public ProgramTest
{
    Q_OBJECT

private:
    void setSystemBox(const QString &text) { box("txtBrisiSystem")->setText(text); }

    std::map<qint64, StoredGame> storedRows()
    {
        StoreLook look(storePath());
        auto rows = look.allRows();
        if (!look.sound())
            qWarning("%s", qPrintable(look.problem()));
        return rows;
    }

    // The command under test, with the answer Yes ready for its question.
    void run(const QString &command)
    {
        m_messages.clear();
        m_messages.answers.enqueue(true);
        if (command == QLatin1String("save")) {
            setSystemBox(QStringLiteral("8"));
            press("cmdKreirajSystem");
        } else if (command == QLatin1String("delete")) {
            setSystemBox(QStringLiteral("4"));
            press("cmdIzbrisiSystem");
        } else if (command == QLatin1String("delete all")) {
            setSystemBox(QStringLiteral("4"));
            press("cmdDelete_all");
        } else {
            // The white of the first row of system 6, as the grid's editor hands it over.
            press("Command1");
            ZrebGridModel *model = window().dataControl().model();
            model->setData(model->index(6, ZrebGridModel::WhiteColumn), QStringLiteral("9"));
        }
    }

    int gridRowsRead() { return ::gridRowsRead(*window().dataControl().model()); }

private slots:
    // Long enough for the lock held a second in lockReleasedDuringTheWait, short enough that
    // waiting it out in every case of writingWhileLocked takes no half minute.
    void initTestCase() { StoreFile::setBusyTimeout(2000); }

    void init()
    {
        startProgram();
        pairing().goButton()->click();
        QVERIFY(m_program->drawWindow());
        for (const char *system : {"4", "6"}) {
            setSystemBox(QLatin1String(system));
            press("cmdKreirajSystem");
        }
        QVERIFY2(m_messages.informed.isEmpty(), qPrintable(m_messages.informed.join(u'\n')));
        QCOMPARE(storedRows().size(), std::size_t(21));
    }
    void cleanup() { stopProgram(); }

    void writingWhileLocked_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("rowsAfter");
        QTest::newRow("save") << "save" << 21 + 28;
        QTest::newRow("delete") << "delete" << 15;
        QTest::newRow("delete all") << "delete all" << 0;
        QTest::newRow("edit a cell") << "edit a cell" << 21;
    }
    void writingWhileLocked()
    {
        QFETCH(QString, command);
        QFETCH(int, rowsAfter);
        const std::map<qint64, StoredGame> before = storedRows();
        const qint64 editedRow = window().dataControl().model()->row(6)->rowid;

        StoreWorkerProcess holder;
        QVERIFY2(holder.start({QStringLiteral("hold"), storePath()}), qPrintable(holder.output()));
        QElapsedTimer waited;
        waited.start();
        run(command);
        const qint64 waitedMs = waited.elapsed();
        QVERIFY2(!m_messages.informed.isEmpty() &&
                     m_messages.informed.last().contains(QLatin1String("busy")),
                 qPrintable(m_messages.informed.join(u'\n')));
        qInfo("%s waited %lld ms on the lock, then: %s", qPrintable(command), waitedMs,
              qPrintable(m_messages.informed.last()));
        QCOMPARE(storedRows(), before);

        // Reading goes on beside the writer that holds the lock.
        m_messages.clear();
        press("Command1");
        QVERIFY2(m_messages.informed.isEmpty(), qPrintable(m_messages.informed.join(u'\n')));
        QCOMPARE(gridRowsRead(), 21);

        holder.closeInput();
        QVERIFY2(holder.finish(), qPrintable(holder.output()));
        run(command);
        QVERIFY2(m_messages.informed.isEmpty(), qPrintable(m_messages.informed.join(u'\n')));
        QCOMPARE(int(storedRows().size()), rowsAfter);
        QCOMPARE(gridRowsRead(), rowsAfter);
        if (command == QLatin1String("edit a cell"))
            QCOMPARE(storedRows().at(editedRow).white, 9);
    }

    // Another program that opens the store and leaves again while the window is open: the
    // window's connection keeps its log, so what it reads and writes afterwards stays.
    void anotherProgramComingAndGoing()
    {
        StoreWorkerProcess visitor;
        QVERIFY2(visitor.start({QStringLiteral("hold"), storePath(), QStringLiteral("0")}),
                 qPrintable(visitor.output()));
        QVERIFY2(visitor.finish(), qPrintable(visitor.output()));
        QVERIFY(QFile::exists(storePath() + QStringLiteral("-wal")));

        run(QStringLiteral("edit a cell"));
        run(QStringLiteral("save"));
        QVERIFY2(m_messages.informed.isEmpty(), qPrintable(m_messages.informed.join(u'\n')));
        QCOMPARE(gridRowsRead(), 21 + 28);
        m_program.reset();

        StoreLook look(storePath());
        QCOMPARE(look.systemCounts(), (std::map<int, qint64>{{4, 6}, {6, 15}, {8, 28}}));
        QCOMPARE(look.rowsOf(6).front().white, 9);
        QVERIFY2(look.sound(), qPrintable(look.problem()));
    }

    // The program started while another program writes: what is stored is shown at once.
    void startingWhileLocked()
    {
        m_program.reset();
        StoreWorkerProcess holder;
        QVERIFY2(holder.start({QStringLiteral("hold"), storePath()}), qPrintable(holder.output()));
        m_messages.clear();
        restartProgram();
        pairing().goButton()->click();
        QVERIFY(m_program->drawWindow());
        QVERIFY2(m_messages.informed.isEmpty(), qPrintable(m_messages.informed.join(u'\n')));
        QCOMPARE(gridRowsRead(), 21);
        holder.closeInput();
        QVERIFY2(holder.finish(), qPrintable(holder.output()));
    }

    // The program started while another program keeps everyone out of a store kept with a
    // rollback journal, longer than the load waits: the load says so, and once the lock is
    // gone the first command that needs the store finds it ready.
    void startingWhileLockedOut_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("rowsAfter");
        QTest::newRow("show all") << "show all" << 21;
        QTest::newRow("save") << "save" << 21 + 28;
        QTest::newRow("delete") << "delete" << 15;
    }
    void startingWhileLockedOut()
    {
        QFETCH(QString, command);
        QFETCH(int, rowsAfter);
        m_program.reset();
        {
            StoreLook look(storePath());
            QVERIFY(look.run(QStringLiteral("PRAGMA journal_mode=DELETE")));
        }
        StoreWorkerProcess holder;
        QVERIFY2(holder.start({QStringLiteral("hold"), storePath()}), qPrintable(holder.output()));
        m_messages.clear();
        restartProgram();
        pairing().goButton()->click();
        QVERIFY(m_program->drawWindow());
        QVERIFY2(m_messages.informed.size() == 1 &&
                     m_messages.informed.front().contains(QLatin1String("busy")),
                 qPrintable(m_messages.informed.join(u'\n')));
        holder.closeInput();
        QVERIFY2(holder.finish(), qPrintable(holder.output()));

        if (command == QLatin1String("show all")) {
            m_messages.clear();
            press("Command1");
        } else {
            run(command);
        }
        QVERIFY2(m_messages.informed.isEmpty(), qPrintable(m_messages.informed.join(u'\n')));
        QCOMPARE(int(storedRows().size()), rowsAfter);
        QCOMPARE(gridRowsRead(), rowsAfter);
    }

    // A lock let go while a command waits on it: the command goes ahead once it is free.
    void lockReleasedDuringTheWait()
    {
        StoreWorkerProcess holder;
        QVERIFY2(holder.start({QStringLiteral("hold"), storePath(), QStringLiteral("1000")}),
                 qPrintable(holder.output()));
        QElapsedTimer waited;
        waited.start();
        run(QStringLiteral("save"));
        qInfo("save waited %lld ms for a lock held about 1000 ms", qint64(waited.elapsed()));
        QVERIFY2(m_messages.informed.isEmpty(), qPrintable(m_messages.informed.join(u'\n')));
        QCOMPARE(int(storedRows().size()), 21 + 28);
        QVERIFY2(holder.finish(), qPrintable(holder.output()));
    }
};

QTEST_MAIN(TestLockedStore)
#include "tst_lockedstore.moc"
