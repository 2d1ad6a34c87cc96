/*
 * Starts the program in a folder where names it uses are already taken, then checks its messages
 * and what lies inside and outside that folder. Each test lays its files into the program's
 * folder, loads the draw window through startIn() and compares the result with what it laid there.
 * What lies outside is compared through snapshots from outsideNow(), which must be taken before
 * the program starts in the prepared folder, or a change made by the load would be in both. init()
 * has the program itself fill a store outside, so a link that was followed would lead to real
 * rows.
 */
#include "app/program.h"
#include "fakemessages.h"
#include "filecontents.h"
#include "files/buildingfile.h"
#include "files/buildingrecord.h"
#include "programtest.h"
#include "stepwatchdog.h"
#include "store/storefile.h"
#include "storeworkerprocess.h"
#include "windows/bergerzreb.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// What others put in the program's folder under the names of its own files: links that point
// out of it, a named pipe, and the half-built files of a copy that was ended midway. The
// program neither follows a link nor waits on a pipe, and nothing outside the folder changes.
class TestFolderIntruders : public ProgramTest
{
    Q_OBJECT

private:
    QString outside(const char *name) const { return m_outside->filePath(QLatin1String(name)); }

    // Loads the draw window in the folder by running a pairing of four competitors. The messages
    // are cleared first, so that afterwards they hold only what this start said.
    void startIn(const QString &folder)
    {
        m_messages.clear();
        startProgramIn(folder);
        runPairing(QStringLiteral("4"));
        QVERIFY(m_program->drawWindow());
    }

    // Everything outside the folder as it is now.
    QMap<QString, QByteArray> outsideNow() const
    {
        // Keyed by name, so a file added, removed or changed outside makes two snapshots differ.
        QMap<QString, QByteArray> files;
        for (const QString &name : namesIn(m_outside->path()))
            files[name] = bytesOf(m_outside->filePath(name));
        return files;
    }

private slots:
    void init()
    {
        // Both folders are new for each data row, so nothing one row leaves behind reaches the
        // next.
        m_folder = std::make_unique<QTemporaryDir>();
        m_outside = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid() && m_outside->isValid());
        // A store of the program's own outside the folder, with rows of system 4.
        QVERIFY(StoreFile::prepare(outside("data.mdb"), nullptr) == StoreFile::Preparation::Ready);
        // The rows are saved through the draw window's own command, which says nothing when it
        // succeeds; any message here means the outside store is not what the tests expect.
        startIn(m_outside->path());
        box("txtBrisiSystem")->setText(QStringLiteral("4"));
        press("cmdKreirajSystem");
        QVERIFY2(m_messages.informed.isEmpty(), qPrintable(m_messages.informed.join(u'\n')));
        // The program that filled the outside store ends before a test begins, so that none of its
        // own writes can show up as a change between two snapshots.
        m_program.reset();
        QVERIFY(writeFile(outside("notes.txt"), "the user's own notes"));
    }
    void cleanup()
    {
        stopProgram();
        // The records folder is set for the whole process, not for one object, so it is emptied
        // here; otherwise the next test would begin with a folder that belonged to this one.
        BuildingFile::keepRecordsIn(QString());
        m_outside.reset();
    }

    void storeThatIsNoRegularFileIsNotUsed_data()
    {
        QTest::addColumn<QString>("name");   // in the program's folder
        QTest::addColumn<QString>("kind");   // what is put there
        QTest::addColumn<QString>("saying"); // the kind in the message

        QTest::newRow("data.mdb a link to a store outside") << "data.mdb"
                                                            << "link"
                                                            << "symbolic link";
        QTest::newRow("data.mdb a dangling link") << "data.mdb"
                                                  << "dangling"
                                                  << "symbolic link";
        QTest::newRow("data.mdb a named pipe") << "data.mdb"
                                               << "fifo"
                                               << "named pipe";
        // The -wal and -shm rows keep a proper store and spoil only the file beside it. SQLite
        // finds these files by name, so checking data.mdb alone would not notice them.
        QTest::newRow("data.mdb-wal a link outside") << "data.mdb-wal"
                                                     << "link"
                                                     << "symbolic link";
        QTest::newRow("data.mdb-shm a link outside") << "data.mdb-shm"
                                                     << "link"
                                                     << "symbolic link";
        QTest::newRow("data.mdb-wal a named pipe") << "data.mdb-wal"
                                                   << "fifo"
                                                   << "named pipe";
    }
    void storeThatIsNoRegularFileIsNotUsed()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, saying);
        const QString path = m_folder->filePath(name);
        if (name != StoreFile::fileName()) {
            // The folder's own store, with a file beside it that the engine would follow.
            QVERIFY(StoreFile::prepare(storePath(), nullptr) == StoreFile::Preparation::Ready);
        }
        // A link in place of the store points at a store that would open, so it can only be
        // refused for being a link. A link beside the store points at the notes, whose bytes would
        // show anything written through it.
        const QString pointedAt =
            name == StoreFile::fileName() ? outside("data.mdb") : outside("notes.txt");
        // QFile::link() and mkfifo() both fail on a name that is taken, so the store prepared
        // above must have left nothing under the -wal or -shm name. The dangling link's target
        // does not exist; if the program created it, the snapshot would gain a file.
        if (kind == u"link")
            QVERIFY(QFile::link(pointedAt, path));
        else if (kind == u"dangling")
            QVERIFY(QFile::link(outside("none.mdb"), path));
        else
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        const auto before = outsideNow();

        // Opening a pipe for reading waits until someone opens the other end, which nobody does
        // here. The watchdog turns such a wait into a failure that names the step, and each step
        // has its own 20 seconds.
        StepWatchdog watchdog(20);
        watchdog.stepBegins(QStringLiteral("the draw window's load"));
        startIn(m_folder->path());
        QCOMPARE(m_messages.informed.size(), 1);
        const QString told = m_messages.informed.first();
        // The message names the store even when the file beside it is at fault: for data.mdb-wal
        // it still says that data.mdb is not used, and only the kind tells what was found.
        QVERIFY2(
            told.contains(
                QStringLiteral("\"%1\" is not used").arg(QDir::toNativeSeparators(storePath()))),
            qPrintable(told));
        QVERIFY2(told.contains(saying), qPrintable(told));

        watchdog.stepBegins(QStringLiteral("the writing commands"));
        for (const char *command : {"cmdKreirajSystem", "cmdDelete_all"}) {
            m_messages.clear();
            // A yes is ready in case the command asks first, so that what stops it is the refused
            // store and not a declined question.
            m_messages.answers << true;
            box("txtBrisiSystem")->setText(QStringLiteral("4"));
            press(command);
            QVERIFY2(m_messages.informed.size() == 1 &&
                         m_messages.informed.first().contains(saying),
                     qPrintable(QString::fromLatin1(command) + QStringLiteral(": ") +
                                m_messages.informed.join(u'\n')));
        }
        // The program ends before the comparison, so that anything it writes while closing counts
        // too.
        m_program.reset();
        QCOMPARE(outsideNow(), before);
        // The link itself must still be there, not replaced by a regular file; a pipe is no link
        // and is left out.
        QVERIFY(kind == u"fifo" || isLink(path));
    }

    // "Save text" never writes through a link: the file outside stays as it was, and a link
    // that points nowhere makes no file outside.
    void textFileThatIsALinkIsNotWritten_data()
    {
        QTest::addColumn<bool>("dangling");
        QTest::newRow("link to a file outside") << false;
        QTest::newRow("dangling link") << true;
    }
    void textFileThatIsALinkIsNotWritten()
    {
        QFETCH(bool, dangling);
        const QString text = m_folder->filePath(QStringLiteral("Berger4.txt"));
        // Followed, the first link would change the notes and the second would create Berger4.txt
        // outside; either shows in the snapshot.
        QVERIFY(QFile::link(dangling ? outside("Berger4.txt") : outside("notes.txt"), text));
        const auto before = outsideNow();

        startIn(m_folder->path());
        m_messages.clear();
        box("txtBrisiSystem")->setText(QStringLiteral("4"));
        press("cmdSnimiTekst");
        QCOMPARE(m_messages.informed.size(), 1);
        const QString told = m_messages.informed.first();
        QVERIFY2(told.contains(u"was not written") && told.contains(u"symbolic link"),
                 qPrintable(told));
        // Putting a new file in the link's place would leave everything outside unchanged, so only
        // this check would notice it.
        QVERIFY(isLink(text));
        m_program.reset();
        QCOMPARE(outsideNow(), before);
        // The filter also catches a leftover such as Berger4.txt.new- with an ending, which would
        // be a second entry.
        QCOMPARE(namesIn(m_folder->path()).filter(QStringLiteral("Berger")),
                 QStringList{QStringLiteral("Berger4.txt")});
    }

    // A file of any name that no copy of the program noted as its own is the user's and stays
    // as the draw window loads, however much it looks like a file being built, even the name
    // earlier versions built a converted store under; and so does what a running copy is
    // building.
    void filesOfAnyOtherNameStay_data()
    {
        QTest::addColumn<QString>("name");
        // The names differ from one another in small ways: six characters after ".new-" or three
        // or seven, other capitals, a number written 06 or +6, and 32767 beside 32768, the two
        // sides of the largest 16-bit system number.
        for (const char *name : {"data.mdb.new-backup",
                                 "Berger10.txt.new-backup",
                                 "Berger10.pdf.new-final1",
                                 "Berger10.csv.new-copy01",
                                 "competitors.txt.new-2024v1",
                                 "data.mdb.converting",
                                 "data.mdb.new-k1LLed",
                                 "data.mdb.new-k1LLed-journal",
                                 "data.mdb.new-k1LLed-wal",
                                 "data.mdb.new-k1LLed-shm",
                                 "data.mdb.new-GoNe00-wal",
                                 "Berger4.txt.new-half00",
                                 "Berger998.txt.new-ZZZZZZ",
                                 "Berger-12.txt.new-neg123",
                                 "Berger0.txt.new-000000",
                                 "Berger6550.pdf.new-a1B2c3",
                                 "Berger32767.pdf.new-abcdef",
                                 "Berger6.csv.new-abcdef",
                                 "competitors.txt.new-abcdef",
                                 "data.mdb.converting-journal",
                                 "data.mdb.converting-wal",
                                 "club.new-draft1",
                                 "players.new-roster",
                                 "notes.txt.new-abcdef",
                                 "notes.txt.new-abcdef-wal",
                                 "notes.txt.new-abcdef-journal",
                                 "data.mdb.new-ABCDEFG",
                                 "data.mdb.new-ABC",
                                 "data.mdb.new-ABCDEF.bak",
                                 "Data.mdb.new-abcdef",
                                 "data-access.mdb.new-abcdef",
                                 "Berger06.txt.new-abcdef",
                                 "Berger+6.txt.new-abcdef",
                                 "Berger.txt.new-abcdef",
                                 "berger6.txt.new-abcdef",
                                 "Berger6.TXT.new-abcdef",
                                 "Berger6.CSV.new-abcdef",
                                 "Competitors.txt.new-abcdef",
                                 "competitors.txt.bak.new-abcdef",
                                 "Berger6.txt.bak.new-abcdef",
                                 "Berger32768.pdf.new-abcdef",
                                 "Berger6.pdf.converting",
                                 "data.mdb.converting.old",
                                 "data.mdb.convertingX"})
            QTest::addRow("%s", name) << QString::fromLatin1(name);
    }
    void filesOfAnyOtherNameStay()
    {
        QFETCH(QString, name);
        QVERIFY(writeFile(m_folder->filePath(name), "the user's"));
        // The records folder must be set before the file is made, so that the file is noted in
        // this folder's book. The object lives to the end of the test and so plays the running
        // copy while the window loads.
        BuildingFile::keepRecordsIn(m_folder->path());
        BuildingFile running(m_folder->filePath(QStringLiteral("Berger6.txt")));
        QVERIFY(running.isMade());

        startIn(m_folder->path());
        QVERIFY2(m_messages.informed.isEmpty(), qPrintable(m_messages.informed.join(u'\n')));
        QStringList expected{StoreFile::fileName(), QFileInfo(running.path()).fileName(),
                             BuildingRecord::bookName(), name};
        expected.sort();
        // SQLite may keep data.mdb-wal and data.mdb-shm beside an open store, and the program
        // still runs here. The pattern drops just those two whole names; data.mdb.new-k1LLed-wal
        // stays in the list.
        const QStringList names =
            namesIn(m_folder->path())
                .filter(QRegularExpression(QStringLiteral("^(?!data.mdb-(wal|shm)$)")));
        QCOMPARE(names, expected);
        QCOMPARE(bytesOf(m_folder->filePath(name)), QByteArray("the user's"));
    }

    // What copies killed midway were building under names, in the program's folder and in
    // another, is gone once the draw window has loaded, with the book that noted it; the
    // files those copies were to replace are as they were.
    void whatKilledCopiesBuiltIsCleared()
    {
        QVERIFY(writeFile(m_folder->filePath(QStringLiteral("Berger6.txt")), "the old text"));
        // Taken before the workers run, so the last comparison holds only if the half-built CSV
        // file outside is gone again.
        const QMap<QString, QByteArray> before = outsideNow();
        for (const QString &target :
             {m_folder->filePath(QStringLiteral("Berger6.txt")),
              m_folder->filePath(StoreFile::fileName()), outside("Berger6.csv")}) {
            StoreWorkerProcess worker;
            // The worker says "started" only after its file is made and written to, so the kill
            // surely leaves a half-built file. All three note theirs in the program's folder, also
            // the one that builds outside it.
            QVERIFY2(worker.start({QStringLiteral("build"), target, m_folder->path()}),
                     qPrintable(worker.output()));
            worker.kill();
        }
        // Shows that the killed workers did leave their files; without this, the checks below
        // would pass with nothing to clear.
        QCOMPARE(namesIn(m_folder->path()).filter(u".new-").size(), 2);
        QCOMPARE(namesIn(m_outside->path()).filter(u".new-").size(), 1);

        startIn(m_folder->path());
        QVERIFY2(m_messages.informed.isEmpty(), qPrintable(m_messages.informed.join(u'\n')));
        // The store is there because the load made it. The extra parentheses keep the comma inside
        // the braces from splitting the macro's arguments.
        QCOMPARE(namesIn(m_folder->path())
                     .filter(QRegularExpression(QStringLiteral("^(?!data.mdb-(wal|shm)$)"))),
                 (QStringList{QStringLiteral("Berger6.txt"), StoreFile::fileName()}));
        QCOMPARE(bytesOf(m_folder->filePath(QStringLiteral("Berger6.txt"))),
                 QByteArray("the old text"));
        QCOMPARE(outsideNow(), before);
    }

private:
    std::unique_ptr<QTemporaryDir> m_outside;
};

// The tests open real windows, so they need the main function that makes a full application.
QTEST_MAIN(TestFolderIntruders)
#include "tst_folderintruders.moc"
