/*
 * Drives StoreFile against files in temporary folders and checks the verdict, the message and what
 * is left on disk. The usual path is pathIn for the file name, prepare to create or judge the
 * file, then open for a StoreConnection on which statements run. Functions ending in _data supply
 * the rows for the test of the same name, and the tests share no members, so they can run alone or
 * in any order. Inner blocks carry meaning: they end connections, statements, limits and locks
 * before the next step looks at the file.
 */
#include "childrun.h"
#include "filecontents.h"
#include "filesizelimit.h"
#include "store/statement.h"
#include "store/storeconnection.h"
#include "store/storefile.h"
#include "storefixture.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString fixturePath()
{
    // QStringLiteral needs a literal at compile time, so the build must define this macro as a
    // quoted string.
    return QStringLiteral(LEGACY_FIXTURE);
}

} // namespace

// The store file: its creation, the files it refuses, and reading it when it may only be read.
class TestStore : public QObject
{
    Q_OBJECT

private slots:
    void createsStoreInEmptyFolder()
    {
        const QTemporaryDir folder;
        const QString path = StoreFile::pathIn(folder.path());
        QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("data.mdb"));

        QString problem;
        const StoreFile::Preparation preparation = StoreFile::prepare(path, &problem);
        QVERIFY2(preparation == StoreFile::Preparation::Ready, qPrintable(problem));
        QCOMPARE(namesIn(folder.path()), QStringList{"data.mdb"});
        // The explicit count keeps the terminating NUL, which belongs to SQLite's magic: 15
        // characters plus NUL make 16 bytes. Without it the expected array would stop at 15 and
        // never equal left(16).
        QCOMPARE(bytesOf(path).left(16), QByteArray("SQLite format 3\0", 16));

        QString error;
        {
            // The block closes this connection before prepare looks at the same file again.
            const std::unique_ptr<StoreConnection> look = StoreFile::open(path, &error);
            QVERIFY2(look, qPrintable(error));
            QStringList schema;
            {
                // Descending order puts 'table' before 'index', which fixes the order of the two
                // expected texts. SQLite keeps the CREATE text as it was given, so a change of
                // spacing in the schema also fails the comparison.
                Statement query(*look, "SELECT sql FROM sqlite_schema WHERE tbl_name = 'Zreb' "
                                       "AND type IN ('table', 'index') ORDER BY type DESC");
                while (query.next())
                    schema << query.columnText(0);
            }
            QCOMPARE(schema, (QStringList{"CREATE TABLE Zreb (Kolo INTEGER, Bijeli INTEGER, Crni "
                                          "INTEGER, System INTEGER) STRICT",
                                          "CREATE INDEX ZrebDisplayOrder ON Zreb (System, Kolo, "
                                          "Bijeli, Crni)"}));
            // A row that sets the four fields only is taken.
            QVERIFY(look->run("INSERT INTO Zreb (Kolo, Bijeli, Crni, System) VALUES (1, 1, 4, 4)"));
        }

        // A second look finds the store ready and keeps its row.
        QVERIFY(StoreFile::prepare(path, nullptr) == StoreFile::Preparation::Ready);
    }

    // A store found ready, made now or there before, leaves what the caller holds in *error as
    // it was: only a failure sets it.
    void readyStoreLeavesErrorAlone_data()
    {
        QTest::addColumn<bool>("presentBefore");
        QTest::newRow("made now") << false;
        QTest::newRow("there before") << true;
    }
    void readyStoreLeavesErrorAlone()
    {
        QFETCH(bool, presentBefore);
        const QTemporaryDir folder;
        const QString path = StoreFile::pathIn(folder.path());
        if (presentBefore)
            QVERIFY(StoreFile::prepare(path, nullptr) == StoreFile::Preparation::Ready);

        // Starting from a non-empty text tells an untouched string from one that was cleared on
        // success.
        const QString before = QStringLiteral("what the caller held");
        QString error = before;
        QCOMPARE(StoreFile::prepare(path, &error), StoreFile::Preparation::Ready);
        QCOMPARE(error, before);
    }

    // A store that cannot be made says why in the program's words, and leaves nothing behind.
    void creationOnAFullDiskIsRefused_data()
    {
        QTest::addColumn<int>("bytesLeft");
        QTest::newRow("no room for the table") << 0;
        // The limit holds for each file by itself, not for their sum: a file may grow to 4096
        // bytes and the write that would pass that fails. With 0, not even the first byte can be
        // written.
        QTest::newRow("no room for the whole store") << 4096;
    }
    void creationOnAFullDiskIsRefused()
    {
        QFETCH(int, bytesLeft);
        const QTemporaryDir folder;
        const QString path = StoreFile::pathIn(folder.path());
        QString problem;
        StoreFile::Preparation preparation = StoreFile::Preparation::NotReady;
        {
            // The limit covers the whole process, so it ends with this block, before the checks
            // below write any output of their own. The braces are needed: with parentheses the
            // line would declare a function taking a parameter named bytesLeft.
            const FileSizeLimit limit{rlim_t(bytesLeft)};
            QVERIFY(limit.set());
            preparation = StoreFile::prepare(path, &problem);
        }
        QCOMPARE(preparation, StoreFile::Preparation::NotReady);
        QVERIFY2(problem.contains(QDir::toNativeSeparators(path)), qPrintable(problem));
        QVERIFY2(problem.contains(QLatin1String("The disk is full.")), qPrintable(problem));
        // namesIn also lists hidden files and SQLite's journals, so a half-made database or a
        // stray journal would show here.
        QVERIFY(namesIn(folder.path()).isEmpty());
    }

    void connectionIsSetUpForTwoWriters()
    {
        StoreFixture fixture;
        QVERIFY2(fixture.problem().isEmpty(), qPrintable(fixture.problem()));
        QString error;
        const std::unique_ptr<StoreConnection> grid = StoreFile::open(fixture.path(), &error);
        QVERIFY2(grid, qPrintable(error));
        const auto pragma = [&](const char *name) {
            Statement query(*grid, (QByteArray("PRAGMA ") + name).constData());
            return query.next() ? query.columnText(0) : QString();
        };
        QCOMPARE(pragma("journal_mode"), QStringLiteral("wal"));
        QCOMPARE(pragma("synchronous"), QStringLiteral("2")); // FULL
        // SQLite gives this value in milliseconds, so at least one second of waiting is required.
        QVERIFY(pragma("busy_timeout").toInt() >= 1000);
    }

    // Another program keeps everyone out of a store kept with a rollback journal: opening it
    // waits a while, then says the store is busy.
    void openingALockedOutStoreSaysItIsBusy()
    {
        StoreFixture fixture;
        // The rollback journal is what makes the lock total: under a write-ahead log, BEGIN
        // EXCLUSIVE would still let readers in.
        QVERIFY(fixture.run(QStringLiteral("PRAGMA journal_mode=DELETE")));
        QString error;
        {
            StoreLook holder(fixture.path(), StoreLook::Opening::AsItIs);
            QVERIFY(holder.run(QStringLiteral("BEGIN EXCLUSIVE")));

            QVERIFY(!StoreFile::open(fixture.path(), &error));
            QVERIFY2(error.contains(QDir::toNativeSeparators(fixture.path())), qPrintable(error));
            QVERIFY2(error.contains(QLatin1String("busy")), qPrintable(error));

            QVERIFY(holder.run(QStringLiteral("ROLLBACK")));
        }
        // Opening succeeds once the lock is gone, which shows that the lock alone caused the
        // refusal above.
        QVERIFY2(StoreFile::open(fixture.path(), &error), qPrintable(error));
    }

    void refusesForeignFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("old Access-format file") << bytesOf(fixturePath());
        QTest::newRow("zero-length file") << QByteArray();
        QTest::newRow("text") << QByteArray("Round (1) 1-4 2-3 \r\n");
        // 16 bytes of magic and 84 of filler make 100, exactly the length of SQLite's database
        // header. The start looks right, but the remaining header fields are nonsense and no page
        // content follows.
        QTest::newRow("SQLite header, nothing behind it")
            << QByteArray("SQLite format 3\0", 16) + QByteArray(84, '\x01');
    }
    void refusesForeignFile()
    {
        QFETCH(QByteArray, content);
        // bytesOf returns nothing for a file it cannot read, so a missing fixture would quietly
        // turn the first row into a second zero-length case.
        QVERIFY(!bytesOf(fixturePath()).isEmpty());
        const QTemporaryDir folder;
        const QString path = StoreFile::pathIn(folder.path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
        // Closing flushes the buffered bytes, so prepare sees the whole content.
        file.close();

        QString problem;
        const StoreFile::Preparation preparation = StoreFile::prepare(path, &problem);
        QCOMPARE(preparation, StoreFile::Preparation::NotTheStore);
        QVERIFY2(problem.contains(QDir::toNativeSeparators(path)), qPrintable(problem));

        QString error;
        // The count is compared after the failed open, to show that a refused file leaves no
        // connection behind.
        const int connectionsBefore = StoreConnection::openCount();
        QVERIFY(!StoreFile::open(path, &error));
        QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
        QCOMPARE(StoreConnection::openCount(), connectionsBefore);

        QCOMPARE(bytesOf(path), content);
        QCOMPARE(namesIn(folder.path()), QStringList{"data.mdb"});
    }

    // Zreb without the four fields, or with a field that would stand in for the rows'
    // identifier, so that one edit could reach many rows.
    void refusesTableOfAnotherShape_data()
    {
        QTest::addColumn<QString>("schema");
        QTest::newRow("no Crni")
            << "CREATE TABLE Zreb (Kolo INTEGER, Bijeli INTEGER, System INTEGER)";
        QTest::newRow("no System") << "CREATE TABLE Zreb (Kolo, Bijeli, Crni)";
        QTest::newRow("no Zreb") << "CREATE TABLE Other (Kolo, Bijeli, Crni, System)";
        // The view offers all four fields by name, so a check of the field names alone would
        // accept it.
        QTest::newRow("Zreb is a view")
            << "CREATE TABLE T (Kolo, Bijeli, Crni, System); CREATE VIEW Zreb AS SELECT * FROM T";
        // A declared rowid field hides SQLite's own row identifier. Both rows hold 1 in it, so an
        // edit with "WHERE rowid = 1" would change the games on boards 1 and 2 together.
        QTest::newRow("a field named rowid")
            << "CREATE TABLE Zreb (rowid INTEGER, Kolo INTEGER, Bijeli INTEGER, Crni INTEGER, "
               "System INTEGER); INSERT INTO Zreb VALUES (1, 1, 1, 4, 4), (1, 1, 2, 3, 4)";
        QTest::newRow("a field named ROWID, last")
            << "CREATE TABLE Zreb (Kolo, Bijeli, Crni, System, ROWID)";
        QTest::newRow("a computed field named RowId")
            << "CREATE TABLE Zreb (Kolo, Bijeli, Crni, System, "
               "RowId AS (Kolo + 1) VIRTUAL)";
    }
    void refusesTableOfAnotherShape()
    {
        QFETCH(QString, schema);
        const QTemporaryDir folder;
        const QString path = StoreFile::pathIn(folder.path());
        // Each part between semicolons is passed as a statement of its own, so a schema here must
        // not hold a semicolon inside a quoted text.
        QVERIFY(makeDatabase(path, schema.split(u';')));
        const QByteArray before = bytesOf(path);

        QString problem;
        const StoreFile::Preparation preparation = StoreFile::prepare(path, &problem);
        QCOMPARE(preparation, StoreFile::Preparation::NotTheStore);
        QVERIFY2(problem.contains(QDir::toNativeSeparators(path)), qPrintable(problem));
        QVERIFY(problem.contains(QStringLiteral("Zreb")));
        QCOMPARE(bytesOf(path), before);
        QCOMPARE(namesIn(folder.path()), QStringList{"data.mdb"});
    }

    // A journal left without its database would be played into a new file of that name.
    void leftoverJournalStopsCreation()
    {
        const QTemporaryDir folder;
        const QString path = StoreFile::pathIn(folder.path());
        QFile leftover(path + QStringLiteral("-wal"));
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        leftover.write("frames of a lost database");
        leftover.close();

        QString problem;
        const StoreFile::Preparation preparation = StoreFile::prepare(path, &problem);
        QCOMPARE(preparation, StoreFile::Preparation::NotReady);
        // The message has to name the journal, which is the file in the way, and not only the
        // database path.
        QVERIFY(problem.contains(QDir::toNativeSeparators(leftover.fileName())));
        QCOMPARE(namesIn(folder.path()), QStringList{"data.mdb-wal"});
    }

    // A store its user may only read is shown; writing to it fails. Root may write anywhere,
    // so then the test runs again as nobody.
    void readOnlyStoreIsShown_data()
    {
        QTest::addColumn<bool>("folderWritable");
        QTest::newRow("read-only file") << true;
        QTest::newRow("read-only file in a read-only folder") << false;
    }
    void readOnlyStoreIsShown()
    {
        // This comes before any set-up, because the parent returns here and the child starts the
        // function from the top. The data tag goes along, so each row gets its own child.
        RR_RUN_AGAIN_AS_CHILD();
        QFETCH(bool, folderWritable);
        QTemporaryDir folder;
        const QString path = StoreFile::pathIn(folder.path());
        QVERIFY(StoreFile::prepare(path, nullptr) == StoreFile::Preparation::Ready);
        {
            // The block closes the writing connection before the bytes are recorded; SQLite's last
            // close moves a write-ahead log into the database file.
            StoreLook fill(path);
            QVERIFY(fill.insert({{1, 1, 4, 4}, {1, 2, 3, 4}}));
        }
        const QByteArray before = bytesOf(path);
        QVERIFY(
            QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        // The execute bits let the user enter the folder and reach the file. Without the write
        // bits SQLite cannot create its journal files beside the store, which is the harder of the
        // two cases.
        QFile::Permissions folderPermissions = QFile::ReadOwner | QFile::ExeOwner |
                                               QFile::ReadGroup | QFile::ExeGroup |
                                               QFile::ReadOther | QFile::ExeOther;
        if (folderWritable)
            folderPermissions |= QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
        QVERIFY(QFile::setPermissions(folder.path(), folderPermissions));
        // QTemporaryDir can delete its content only from a writable folder. The guard is declared
        // after the folder, so it runs before the folder's destructor, also when a failed check
        // returns early.
        const auto writableAgain = qScopeGuard([&folder] {
            QFile::setPermissions(folder.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });

        QVERIFY(StoreFile::prepare(path, nullptr) == StoreFile::Preparation::Ready);
        {
            QString error;
            const std::unique_ptr<StoreConnection> read = StoreFile::open(path, &error);
            QVERIFY2(read, qPrintable(error));
            {
                // The statement ends with its block, so no read is still open when the DELETE is
                // tried.
                Statement count(*read, "SELECT count(*) FROM Zreb");
                QVERIFY(count.next());
                QCOMPARE(count.columnInt(0), 2);
            }
            QVERIFY(!read->run("DELETE FROM Zreb"));
        }
        QCOMPARE(bytesOf(path), before);
    }

    void unreachableFileIsNamed()
    {
        const QTemporaryDir folder;
        // filePath only builds the name, so the parent folder does not exist. The expected verdict
        // is NotReady, not NotTheStore, since there is no foreign file to refuse, and the last
        // check shows that the folder was not created either.
        const QString path = StoreFile::pathIn(folder.filePath(QStringLiteral("missing")));
        QString problem;
        const StoreFile::Preparation preparation = StoreFile::prepare(path, &problem);
        QCOMPARE(preparation, StoreFile::Preparation::NotReady);
        QVERIFY(problem.contains(QDir::toNativeSeparators(path)));
        QString error;
        QVERIFY(!StoreFile::open(path, &error));
        QVERIFY(error.contains(QDir::toNativeSeparators(path)));
        QVERIFY(namesIn(folder.path()).isEmpty());
    }
};

// The guiless main makes a QCoreApplication, so the tests need no display. The moc include follows
// because a Q_OBJECT class defined in a source file needs its generated code compiled here.
QTEST_GUILESS_MAIN(TestStore)
#include "tst_store.moc"
