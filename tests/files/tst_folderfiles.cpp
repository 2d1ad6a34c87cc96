#include "filecontents.h"
#include "files/buildingfile.h"
#include "files/buildingrecord.h"
#include "files/filefingerprint.h"
#include "files/folderlock.h"
#include "files/ownfile.h"
#include "files/replacingfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <memory>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Ends this process with SIGKILL at once, as a copy of the program ended midway.
bool killHere()
{
    ::raise(SIGKILL);
    return false;
}

// Runs work in a copy of this process, which the work ends with killHere() while its files are
// open; true when it got that far.
bool killedMidway(const std::function<void()> &work)
{
    const pid_t child = ::fork();
    if (child == 0) {
        work();
        ::_exit(1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) &&
           WTERMSIG(status) == SIGKILL;
}

} // namespace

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
        BuildingFile::keepRecordsIn(QString());
    }
    void cleanup() { BuildingFile::setUnnamedFilesRefused(false); }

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
    // Either way of building a file: unnamed, or under a noted name as where the file system
    // has no unnamed files.
    void addRoutes(const char *name)
    {
        QTest::addColumn<bool>("named");
        QTest::addRow("%s, unnamed", name) << false;
        QTest::addRow("%s, named", name) << true;
    }

    void replacingNeverFollowsALink_data()
    {
        QTest::addColumn<bool>("linkFirst");
        QTest::addColumn<bool>("named");
        for (const bool named : {false, true}) {
            const char *route = named ? "named" : "unnamed";
            QTest::addRow("link there at the start, %s", route) << true << named;
            QTest::addRow("link put there while writing, %s", route) << false << named;
        }
    }
    void replacingNeverFollowsALink()
    {
        QFETCH(bool, linkFirst);
        QFETCH(bool, named);
        BuildingFile::setUnnamedFilesRefused(named);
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

    void unfinishedReplacementLeavesTheOldFile_data() { addRoutes("old file"); }
    void unfinishedReplacementLeavesTheOldFile()
    {
        QFETCH(bool, named);
        BuildingFile::setUnnamedFilesRefused(named);
        const QString path = m_folder->filePath(QStringLiteral("Berger4.txt"));
        QVERIFY(writeFile(path, "old"));
        QVERIFY(
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
        {
            ReplacingFile file(path);
            QString reason;
            QVERIFY2(file.open(&reason), qPrintable(reason));
            QCOMPARE(file.file().write("half"), 4);
            // Named: the file being built and the book that notes it.
            QCOMPARE(namesIn(m_folder->path()).size(), named ? 3 : 1);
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

    void buildingFilesAreNewAndKeepTakenNames_data() { addRoutes("store"); }
    void buildingFilesAreNewAndKeepTakenNames()
    {
        QFETCH(bool, named);
        const QString target = m_folder->filePath(QStringLiteral("data.mdb"));
        const BuildingFile::Naming naming =
            named ? BuildingFile::Naming::named : BuildingFile::Naming::unnamedWherePossible;
        BuildingFile first(target, 0666, naming);
        BuildingFile second(target, 0666, naming);
        QVERIFY2(first.isMade() && second.isMade(), qPrintable(first.problem()));
        if (named) {
            QVERIFY(first.path() != second.path());
            QVERIFY(first.path().startsWith(target + QStringLiteral(".new-")));
            QVERIFY(namesIn(m_folder->path()).contains(BuildingRecord::bookName()));
        } else {
            QVERIFY(first.path().isEmpty());
            QCOMPARE(namesIn(m_folder->path()), QStringList());
        }

        QString error;
        QVERIFY2(first.place(BuildingFile::Placing::keepExisting, &error), qPrintable(error));
        QVERIFY(!second.place(BuildingFile::Placing::keepExisting, &error));
        QCOMPARE(error, QStringLiteral("the file is there already"));
        QCOMPARE(second.isMade(), true);
        const QString secondPath = second.path();
        second.remove();
        QVERIFY(secondPath.isEmpty() || !QFile::exists(secondPath));
        QCOMPARE(namesIn(m_folder->path()), QStringList{QStringLiteral("data.mdb")});
    }

    // A file written anew by a copy killed midway: unnamed, nothing is left of it at all;
    // under a noted name, in this folder or in any other, the next start removes it, and the
    // book goes with the last note. The old file is as it was either way.
    void aKilledWriteLeavesNothing_data()
    {
        QTest::addColumn<bool>("named");
        QTest::addColumn<bool>("outside");
        QTest::newRow("unnamed, in the program's folder") << false << false;
        QTest::newRow("unnamed, in another folder") << false << true;
        QTest::newRow("named, in the program's folder") << true << false;
        QTest::newRow("named, in another folder") << true << true;
    }
    void aKilledWriteLeavesNothing()
    {
        QFETCH(bool, named);
        QFETCH(bool, outside);
        const QString folder = outside ? m_outside->path() : m_folder->path();
        const QString path = QDir(folder).filePath(QStringLiteral("Berger6550.csv"));
        QVERIFY(writeFile(path, "the good file"));
        const QStringList before = namesIn(folder);
        BuildingFile::keepRecordsIn(m_folder->path());
        BuildingFile::setUnnamedFilesRefused(named);
        QVERIFY(killedMidway([&] {
            ReplacingFile file(path);
            QString reason;
            if (file.open(&reason) && file.file().write(QByteArray(100000, 'x')) == 100000)
                killHere();
        }));
        if (!named)
            QCOMPARE(namesIn(folder), before);
        else
            QVERIFY(namesIn(m_folder->path()).contains(BuildingRecord::bookName()));

        BuildingFile::clearLeftovers(m_folder->path());
        QCOMPARE(namesIn(folder), before);
        QCOMPARE(bytesOf(path), QByteArray("the good file"));
        if (outside)
            QCOMPARE(namesIn(m_folder->path()), QStringList());
    }

    // What copies killed midway noted is removed; what a running copy builds, a file put in
    // the place of a noted one, and every other name, however much it looks like a building
    // name, stay.
    void onlyNotedLeftoversAreCleared()
    {
        const QStringList kept{QStringLiteral("data.mdb"),
                               QStringLiteral("data.mdb-wal"),
                               QStringLiteral("data.mdb.new-Ab3xY9"),
                               QStringLiteral("data.mdb.new-Ab3xY9-journal"),
                               QStringLiteral("Berger6.txt.new-000000"),
                               QStringLiteral("data.mdb.new-QQQQQQ-wal"),
                               QStringLiteral("data.mdb.new-backup"),
                               QStringLiteral("data.mdb.converting"),
                               QStringLiteral("notes.txt.new-abcdef")};
        for (const QString &name : kept)
            QVERIFY(writeFile(m_folder->filePath(name), name.toUtf8()));
        // A link of a building name is neither followed nor removed.
        QVERIFY(QFile::link(outsideFile(), m_folder->filePath(QStringLiteral("x.new-LINK12"))));

        // Killed copies: one building the store with the engine's journal beside it, one a
        // text file in another folder, one whose half-built file the user then replaced by a
        // file of the same name.
        BuildingFile::keepRecordsIn(m_folder->path());
        const QString replacedTarget = m_outside->filePath(QStringLiteral("Berger8.txt"));
        QVERIFY(killedMidway([&] {
            BuildingFile store(m_folder->filePath(QStringLiteral("mine.mdb")));
            BuildingFile text(m_outside->filePath(QStringLiteral("Berger6.txt")));
            BuildingFile replaced(replacedTarget);
            if (store.isMade() && text.isMade() && replaced.isMade() &&
                writeFile(store.path() + QStringLiteral("-journal"), "journal") &&
                ::write(text.handle(), "half", 4) == 4 &&
                ::write(replaced.handle(), "half", 4) == 4)
                killHere();
        }));
        const QStringList replaced = namesIn(m_outside->path()).filter(u"Berger8.txt.new-");
        QCOMPARE(replaced.size(), 1);
        const QString replacedPath = m_outside->filePath(replaced.first());
        QVERIFY(QFile::remove(replacedPath));
        QVERIFY(writeFile(replacedPath, "the user's"));
        QCOMPARE(namesIn(m_folder->path()).filter(u"mine.mdb.new-").size(), 2);

        // Another copy, running, building the store and the text file.
        BuildingFile store(m_folder->filePath(QStringLiteral("data.mdb")));
        BuildingFile text(m_folder->filePath(QStringLiteral("Berger4.txt")));
        QVERIFY(store.isMade() && text.isMade());
        const QString storeJournal = store.path() + QStringLiteral("-journal");
        QVERIFY(writeFile(storeJournal, "journal"));

        BuildingFile::clearLeftovers(m_folder->path());

        QStringList expected = kept;
        expected << QStringLiteral("x.new-LINK12") << QFileInfo(store.path()).fileName()
                 << QFileInfo(storeJournal).fileName() << QFileInfo(text.path()).fileName()
                 << BuildingRecord::bookName();
        expected.sort();
        QCOMPARE(namesIn(m_folder->path()), expected);
        QCOMPARE(namesIn(m_outside->path()),
                 (QStringList{replaced.first(), QStringLiteral("outside.txt")}));
        QCOMPARE(bytesOf(replacedPath), QByteArray("the user's"));
        QCOMPARE(bytesOf(outsideFile()), QByteArray("outside"));

        // Once the running copy is done, its notes and the book go too.
        store.remove();
        text.remove();
        BuildingFile::clearLeftovers(m_folder->path());
        expected = kept + QStringList{QStringLiteral("x.new-LINK12")};
        expected.sort();
        QCOMPARE(namesIn(m_folder->path()), expected);
    }

    // A book left empty, as by a copy killed between making it and writing its heading, goes
    // at the next start.
    void anEmptyBookIsCleared()
    {
        QVERIFY(writeFile(m_folder->filePath(BuildingRecord::bookName()), QByteArray()));
        BuildingFile::clearLeftovers(m_folder->path());
        QCOMPARE(namesIn(m_folder->path()), QStringList());
    }

    // A file of the book's name that is not the program's book is never written, cleared or
    // removed: a file that needs a noted name is refused with a sentence that names it, and
    // one that needs none is still written.
    void aForeignBookIsLeftAsItIs()
    {
        const QString book = m_folder->filePath(BuildingRecord::bookName());
        QVERIFY(writeFile(book, "the user's list of buildings"));
        BuildingFile::clearLeftovers(m_folder->path());

        BuildingFile store(m_folder->filePath(QStringLiteral("data.mdb")));
        QVERIFY(!store.isMade());
        QVERIFY2(store.problem().contains(QDir::toNativeSeparators(book)) &&
                     store.problem().contains(u"is not the program's"),
                 qPrintable(store.problem()));

        ReplacingFile text(m_folder->filePath(QStringLiteral("Berger4.txt")));
        QString reason;
        QVERIFY2(text.open(&reason), qPrintable(reason));
        QCOMPARE(text.file().write("rounds"), 6);
        QVERIFY2(text.commit(&reason), qPrintable(reason));

        QCOMPARE(namesIn(m_folder->path()),
                 (QStringList{QStringLiteral("Berger4.txt"), BuildingRecord::bookName()}));
        QCOMPARE(bytesOf(book), QByteArray("the user's list of buildings"));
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
