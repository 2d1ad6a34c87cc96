#include "core/buildingfile.h"
#include "core/filefingerprint.h"
#include "core/folderlock.h"
#include "core/ownfile.h"
#include "core/replacingfile.h"
#include "filecontents.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// The files of the program's folder: which ones it uses at all, how one is written anew, and
// the building files it makes and clears.
class TestFolderFiles : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        m_outside = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid() && m_outside->isValid());
        QVERIFY(writeFile(outsideFile(), "outside"));
    }

    void onlyRegularFilesAreUsed_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("refusal"); // empty: used

        QTest::newRow("absent") << "absent"
                                << "";
        QTest::newRow("regular file") << "regular"
                                      << "";
        QTest::newRow("link to a file outside") << "link"
                                                << "symbolic link";
        QTest::newRow("dangling link") << "dangling"
                                       << "symbolic link";
        QTest::newRow("link to a folder") << "folder link"
                                          << "symbolic link";
        QTest::newRow("named pipe") << "fifo"
                                    << "named pipe";
        QTest::newRow("folder") << "folder"
                                << "a folder";
        QTest::newRow("socket") << "socket"
                                << "a socket";
    }
    void onlyRegularFilesAreUsed()
    {
        QFETCH(QString, kind);
        QFETCH(QString, refusal);
        const QString path = m_folder->filePath(QStringLiteral("data.mdb"));
        const QByteArray local = QFile::encodeName(path);
        if (kind == u"regular")
            QVERIFY(writeFile(path, "stored"));
        else if (kind == u"link")
            QVERIFY(QFile::link(outsideFile(), path));
        else if (kind == u"dangling")
            QVERIFY(QFile::link(m_outside->filePath(QStringLiteral("none")), path));
        else if (kind == u"folder link")
            QVERIFY(QFile::link(m_outside->path(), path));
        else if (kind == u"fifo")
            QCOMPARE(::mkfifo(local.constData(), 0600), 0);
        else if (kind == u"folder")
            QVERIFY(QDir().mkdir(path));
        else if (kind == u"socket") {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            qstrncpy(address.sun_path, local.constData(), sizeof(address.sun_path));
            QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
            ::close(fd);
        }
        const QString told = OwnFile::refusal(path);
        if (refusal.isEmpty())
            QVERIFY2(told.isEmpty(), qPrintable(told));
        else
            QVERIFY2(told.contains(refusal), qPrintable(told));
        QCOMPARE(bytesOf(outsideFile()), QByteArray("outside"));
    }

    // A file written anew never writes through a link: one there at the start is refused,
    // and one put there while the file is written is replaced by the name, not followed.
    void replacingNeverFollowsALink_data()
    {
        QTest::addColumn<bool>("linkFirst");
        QTest::newRow("link there at the start") << true;
        QTest::newRow("link put there while writing") << false;
    }
    void replacingNeverFollowsALink()
    {
        QFETCH(bool, linkFirst);
        const QString path = m_folder->filePath(QStringLiteral("Berger4.txt"));
        if (linkFirst)
            QVERIFY(QFile::link(outsideFile(), path));
        ReplacingFile file(path);
        QString reason;
        if (linkFirst) {
            QVERIFY(!file.open(&reason));
            QVERIFY2(reason.contains(u"symbolic link"), qPrintable(reason));
            QVERIFY(isLink(path));
        } else {
            QVERIFY2(file.open(&reason), qPrintable(reason));
            QCOMPARE(file.file().write("rounds"), 6);
            QVERIFY(QFile::link(outsideFile(), path));
            QVERIFY2(file.commit(&reason), qPrintable(reason));
            QVERIFY(!isLink(path));
            QCOMPARE(bytesOf(path), QByteArray("rounds"));
        }
        QCOMPARE(bytesOf(outsideFile()), QByteArray("outside"));
        QCOMPARE(namesIn(m_outside->path()), QStringList{QStringLiteral("outside.txt")});
        QCOMPARE(namesIn(m_folder->path()), QStringList{QStringLiteral("Berger4.txt")});
    }

    void unfinishedReplacementLeavesTheOldFile()
    {
        const QString path = m_folder->filePath(QStringLiteral("Berger4.txt"));
        QVERIFY(writeFile(path, "old"));
        QVERIFY(
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
        {
            ReplacingFile file(path);
            QString reason;
            QVERIFY2(file.open(&reason), qPrintable(reason));
            QCOMPARE(file.file().write("half"), 4);
            QCOMPARE(namesIn(m_folder->path()).size(), 2);
        }
        QCOMPARE(bytesOf(path), QByteArray("old"));
        QCOMPARE(namesIn(m_folder->path()), QStringList{QStringLiteral("Berger4.txt")});

        ReplacingFile file(path);
        QString reason;
        QVERIFY2(file.open(&reason), qPrintable(reason));
        QCOMPARE(file.file().write("new"), 3);
        QVERIFY2(file.commit(&reason), qPrintable(reason));
        QCOMPARE(bytesOf(path), QByteArray("new"));
        // The new file allows what the old one did.
        QCOMPARE(QFile::permissions(path) & (QFile::WriteOther | QFile::ReadOther),
                 QFile::Permissions(QFile::ReadOther));
    }

    void buildingFilesAreNewAndKeepTakenNames()
    {
        const QString target = m_folder->filePath(QStringLiteral("data.mdb"));
        BuildingFile first(target);
        BuildingFile second(target);
        QVERIFY2(first.isMade() && second.isMade(), qPrintable(first.problem()));
        QVERIFY(first.path() != second.path());
        QVERIFY(first.path().startsWith(target + QStringLiteral(".new-")));

        QString error;
        QVERIFY2(first.place(BuildingFile::Placing::keepExisting, &error), qPrintable(error));
        QVERIFY(!second.place(BuildingFile::Placing::keepExisting, &error));
        QVERIFY(QFile::exists(second.path()));
        const QString secondPath = second.path();
        second.remove();
        QVERIFY(!QFile::exists(secondPath));
        QCOMPARE(namesIn(m_folder->path()), QStringList{QStringLiteral("data.mdb")});
    }

    // What a copy killed midway left for a file the program builds is removed; what a running
    // copy builds, building names for any other file, and every other name, stay.
    void leftoversNoCopyHoldsAreCleared()
    {
        const QStringList left{
            QStringLiteral("data.mdb.new-Ab3xY9"), QStringLiteral("data.mdb.new-Ab3xY9-journal"),
            QStringLiteral("Berger6.txt.new-000000"), QStringLiteral("data.mdb.new-QQQQQQ-wal"),
            QStringLiteral("data.mdb.new-QQQQQQ-shm")};
        const QStringList kept{QStringLiteral("data.mdb"),
                               QStringLiteral("data.mdb-wal"),
                               QStringLiteral("notes.new-12345"),
                               QStringLiteral("notes.txt.new-abcdef"),
                               QStringLiteral("notes.txt.new-abcdef-wal"),
                               QStringLiteral("data.mdb.new-ABCDEF.bak"),
                               QStringLiteral("data.mdb.new-ABCDEFG")};
        for (const QString &name : left + kept)
            QVERIFY(writeFile(m_folder->filePath(name), name.toUtf8()));
        // A link of a building name is neither followed nor removed.
        QVERIFY(QFile::link(outsideFile(), m_folder->filePath(QStringLiteral("x.new-LINK12"))));

        // Another copy, running, building the store and the text file.
        BuildingFile store(m_folder->filePath(QStringLiteral("data.mdb")));
        BuildingFile text(m_folder->filePath(QStringLiteral("Berger4.txt")));
        QVERIFY(store.isMade() && text.isMade());
        const QString storeJournal = store.path() + QStringLiteral("-journal");
        QVERIFY(writeFile(storeJournal, "journal"));

        const QStringList builtHere{QStringLiteral("data.mdb"), QStringLiteral("Berger4.txt"),
                                    QStringLiteral("Berger6.txt"), QStringLiteral("x")};
        BuildingFile::clearLeftovers(
            m_folder->path(), [&](const QString &target) { return builtHere.contains(target); });

        QStringList expected = kept;
        expected << QStringLiteral("x.new-LINK12") << QFileInfo(store.path()).fileName()
                 << QFileInfo(storeJournal).fileName() << QFileInfo(text.path()).fileName();
        expected.sort();
        QCOMPARE(namesIn(m_folder->path()), expected);
        QCOMPARE(bytesOf(outsideFile()), QByteArray("outside"));
    }

    // A fingerprint is the same only while the name leads to the same file with the same
    // content: a new file of the same bytes, or a byte changed with the time of change put
    // back, make another one; what is no regular file has none.
    void fingerprintTellsTheVeryFile_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("same");
        QTest::newRow("nothing") << "none" << true;
        QTest::newRow("read through another name") << "hard link" << true;
        QTest::newRow("a new file of the same bytes") << "rewrite" << false;
        QTest::newRow("a byte changed, time put back") << "byte" << false;
        QTest::newRow("touched") << "touch" << false;
    }
    void fingerprintTellsTheVeryFile()
    {
        QFETCH(QString, change);
        QFETCH(bool, same);
        const QString path = m_folder->filePath(QStringLiteral("data.mdb"));
        const QByteArray bytes("0123456789abcdef");
        QVERIFY(writeFile(path, bytes));
        QString error;
        const std::optional<FileFingerprint> before = FileFingerprint::of(path, &error);
        QVERIFY2(before, qPrintable(error));

        QString readPath = path;
        struct stat info;
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
        const struct timespec times[2] = {info.st_atim, info.st_mtim};
        if (change == u"hard link") {
            readPath = m_folder->filePath(QStringLiteral("second name"));
            QCOMPARE(::link(QFile::encodeName(path).constData(),
                            QFile::encodeName(readPath).constData()),
                     0);
        } else if (change == u"rewrite") {
            // Kept open, so the new file cannot take the old one's number on the disk.
            QFile old(path);
            QVERIFY(old.open(QIODevice::ReadOnly));
            QVERIFY(QFile::remove(path));
            QVERIFY(writeFile(path, bytes));
            QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
        } else if (change == u"byte") {
            QByteArray changed = bytes;
            changed[7] = 'x';
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite) && file.write(changed) == changed.size());
            file.close();
            QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
        } else if (change == u"touch") {
            const struct timespec later[2] = {info.st_atim,
                                              {info.st_mtim.tv_sec + 1, info.st_mtim.tv_nsec}};
            QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), later, 0), 0);
        }
        const std::optional<FileFingerprint> after = FileFingerprint::of(readPath, &error);
        QVERIFY2(after, qPrintable(error));
        QCOMPARE(*after == *before, same);
    }
    void fingerprintOfNoRegularFileFails_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link") << "link";
        QTest::newRow("named pipe") << "fifo";
        QTest::newRow("folder") << "folder";
        QTest::newRow("missing") << "missing";
    }
    void fingerprintOfNoRegularFileFails()
    {
        QFETCH(QString, kind);
        const QString path = m_folder->filePath(QStringLiteral("data.mdb"));
        if (kind == u"link")
            QVERIFY(QFile::link(outsideFile(), path));
        else if (kind == u"fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == u"folder")
            QVERIFY(QDir().mkdir(path));
        QString error;
        QVERIFY(!FileFingerprint::of(path, &error));
        QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    }

    // The folder's lock is held by one holder at a time, also two of one program, and is
    // free again once its holder ends.
    void folderLockIsHeldByOneAtATime()
    {
        auto first = std::make_unique<FolderLock>(m_folder->path(), 0);
        QVERIFY2(first->held(), qPrintable(first->problem()));
        const FolderLock second(m_folder->path(), 50);
        QVERIFY(!second.held());
        QVERIFY2(second.problem().contains(u"busy"), qPrintable(second.problem()));
        first.reset();
        const FolderLock third(m_folder->path(), 0);
        QVERIFY2(third.held(), qPrintable(third.problem()));

        const FolderLock missing(m_folder->filePath(QStringLiteral("none")), 0);
        QVERIFY(!missing.held());
        QVERIFY2(missing.problem().contains(u"could not be opened"), qPrintable(missing.problem()));
    }

private:
    QString outsideFile() const { return m_outside->filePath(QStringLiteral("outside.txt")); }

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<QTemporaryDir> m_outside;
};

QTEST_GUILESS_MAIN(TestFolderFiles)
#include "tst_folderfiles.moc"
