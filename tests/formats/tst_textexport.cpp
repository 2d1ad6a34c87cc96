/*
 * Writes schedules of several sizes with TextExport::write and compares the files byte for byte
 * with the lines of the same listing. Failures come from real conditions of the file system, such
 * as a missing folder, withdrawn permissions or a limit on file size. They are judged by the
 * returned value, the wording of the error and what the folder holds afterwards, which would also
 * reveal a temporary file left behind.
 */
#include "childrun.h"
#include "core/codelinelist.h"
#include "core/numberedcodelinelist.h"
#include "core/roundlinelist.h"
#include "filecontents.h"
#include "filesizelimit.h"
#include "formats/textexport.h"
#include "schedulelistings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

// The text file of a schedule: its exact bytes, replacing an old file, and failures that
// leave an old file as it was.
class TestTextExport : public QObject
{
    Q_OBJECT

private slots:
    void fileName_data()
    {
        QTest::addColumn<int>("system");
        QTest::addColumn<QString>("name");
        QTest::newRow("4") << 4 << "Berger4.txt";
        QTest::newRow("10") << 10 << "Berger10.txt";
        QTest::newRow("998") << 998 << "Berger998.txt";
        // The name is built from the number as it stands, without a check of its range.
        QTest::newRow("negative") << -6 << "Berger-6.txt";
    }
    void fileName()
    {
        QFETCH(int, system);
        QFETCH(QString, name);
        QCOMPARE(TextExport::fileName(static_cast<qint16>(system)), name);
    }

    // The file is every line as the list holds it, each ended by CR LF, then three empty
    // lines; a list longer than one buffer comes out whole as well.
    void wholeList_data()
    {
        QTest::addColumn<int>("competitors");
        QTest::addColumn<QByteArray>("begins");
        // The whole file for 4 competitors: three rounds and the three empty lines. The larger
        // rows give only the beginning.
        QTest::newRow("4") << 4
                           << QByteArray("Round (1) 1-4 2-3 \r\nRound (2) 3-1 4-2 \r\n"
                                         "Round (3) 1-2 3-4 \r\n\r\n\r\n\r\n");
        QTest::newRow("10") << 10
                            << QByteArray("Round (1) 1-10 2-9 3-8 4-7 5-6 \r\n"
                                          "Round (2) 9-1 10-8 2-7 3-6 4-5 \r\n");
        QTest::newRow("400") << 400 << QByteArray("Round (1) 1-400 2-399 ");
    }
    void wholeList()
    {
        QFETCH(int, competitors);
        QFETCH(QByteArray, begins);
        QTemporaryDir folder;
        const QString path =
            folder.filePath(TextExport::fileName(static_cast<qint16>(competitors)));
        const ScheduleListings listings(competitors);
        // Starting at -1 lets a first report of 0 pass and shows at the end if no report ever
        // came.
        qint64 lastDone = -1;
        qint64 lastTotal = -1;
        QString error;
        QVERIFY(TextExport::write(
            path, listings.rounds,
            [&](qint64 done, qint64 total) {
                // Inside the callback a failed check returns from the callback only: the failure
                // is recorded, but the writing goes on.
                QVERIFY(done >= lastDone);
                lastDone = done;
                lastTotal = total;
            },
            &error));
        QVERIFY2(error.isEmpty(), qPrintable(error));

        // Built from the listing that was written, so this alone would miss a fault in the listing
        // itself; the literal beginnings cover that.
        QByteArray expected;
        for (int row = 0; row < listings.rounds.lineCount(); ++row) {
            listings.rounds.appendLine(row, expected);
            expected.append("\r\n");
        }
        expected.append("\r\n\r\n\r\n");
        const QByteArray bytes = bytesOf(path);
        QVERIFY(bytes.startsWith(begins));
        QCOMPARE(bytes, expected);
        // One line for each round and three empty ones: 4 competitors give 3 + 3 = 6, and 400 give
        // 399 + 3 = 402.
        QCOMPARE(bytes.count("\r\n"), competitors - 1 + 3);
        // Progress counts lines, without the empty ones at the end, and must finish at the total.
        QCOMPARE(lastDone, competitors - 1);
        QCOMPARE(lastTotal, competitors - 1);
    }

    void replacesOldFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Berger4.txt"));
        // Far longer than the 66 bytes of the new file, so a tail of the old content would show.
        QVERIFY(writeFile(path, QByteArray(5000, 'x')));
        const ScheduleListings listings(4);
        // Both the progress callback and the error text may be left out. The second call replaces
        // a file that the export itself wrote.
        QVERIFY(TextExport::write(path, listings.rounds, {}, nullptr));
        QVERIFY(TextExport::write(path, listings.rounds, {}, nullptr));
        QCOMPARE(bytesOf(path), QByteArray("Round (1) 1-4 2-3 \r\nRound (2) 3-1 4-2 \r\n"
                                           "Round (3) 1-2 3-4 \r\n\r\n\r\n\r\n"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"Berger4.txt"});
    }

    void failedWrite_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder missing") << "missing";
        QTest::newRow("folder is a file") << "file";
        QTest::newRow("folder not writable") << "readonly";
        QTest::newRow("disk full part-way") << "full";
    }
    void failedWrite()
    {
        QFETCH(QString, kind);
        // Root writes in any folder; a folder is read-only for it only as another user.
        if (kind == u"readonly" && geteuid() == 0)
            RR_RUN_AGAIN_AS_CHILD();
        QTemporaryDir top;
        QString folder = top.filePath(QStringLiteral("out"));
        const QByteArray oldBytes("the old file\r\n");
        bool hasOldFile = false;
        // Here the parent of the target path is an ordinary file, so no file can be created below
        // it.
        if (kind == u"file") {
            QVERIFY(writeFile(folder, "not a folder"));
        } else if (kind != u"missing") {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(writeFile(folder + QStringLiteral("/Berger200.txt"), oldBytes));
            hasOldFile = true;
        }
        const QString path = folder + QStringLiteral("/Berger200.txt");
        const ScheduleListings listings(200); // about 180 kB

        bool written = true;
        QString error;
        if (kind == u"readonly") {
            // Without the write permission no file can be created in the folder, though the old
            // file itself could still be opened and overwritten. The export must fail all the
            // same.
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
            written = TextExport::write(path, listings.rounds, {}, &error);
            // Given back at once, before any check can return, so that the temporary folder can be
            // removed.
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        } else if (kind == u"full") {
            // 64 KiB is well below the size of this list, so the writing starts normally and
            // breaks off part-way.
            const FileSizeLimit limit(64 * 1024);
            QVERIFY(limit.set());
            written = TextExport::write(path, listings.rounds, {}, &error);
        } else {
            written = TextExport::write(path, listings.rounds, {}, &error);
        }

        QVERIFY(!written);
        QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
        QVERIFY2(error.contains(u"was not written"), qPrintable(error));
        // This is Qt's text for a device that has no error set; the user must get a real reason.
        QVERIFY2(!error.contains(u"Unknown error"), qPrintable(error));
        if (hasOldFile) {
            QCOMPARE(bytesOf(path), oldBytes);
            QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"Berger200.txt"});
        } else {
            QVERIFY(!QFile::exists(path));
        }
    }
};

QTEST_GUILESS_MAIN(TestTextExport)
#include "tst_textexport.moc"
