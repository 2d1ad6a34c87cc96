#include "app/datafolder.h"
#include "childrun.h"
#include "filecontents.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <unistd.h>

namespace {

constexpr QFile::Permissions readOnlyFolder = QFile::ReadOwner | QFile::ExeOwner |
                                              QFile::ReadGroup | QFile::ExeGroup |
                                              QFile::ReadOther | QFile::ExeOther;
constexpr QFile::Permissions writableFolder = readOnlyFolder | QFile::WriteOwner;
constexpr QFile::Permissions othersMayUse = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                            QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

} // namespace

// The folder of the store and the text files: the program's own one for a portable copy, the
// user's data folder for a program installed where its user cannot write.
class TestDataFolder : public QObject
{
    Q_OBJECT

private slots:
    void choice_data()
    {
        QTest::addColumn<QString>("store");      // what "data.mdb" is in the program's folder
        QTest::addColumn<bool>("writable");      // whether the program's folder can be written
        QTest::addColumn<QString>("userFolder"); // the user's data folder before the start
        QTest::addColumn<bool>("installed");     // whether its menu entry lies beside its folder
        QTest::addColumn<QString>("chosen");

        QTest::newRow("portable, first start") << "none" << true << "missing" << false << "program";
        QTest::newRow("portable with its store")
            << "file" << true << "missing" << false << "program";
        QTest::newRow("portable, user folder in use too")
            << "none" << true << "existing" << false << "program";
        QTest::newRow("read-only folder with a store")
            << "file" << false << "missing" << false << "program";
        QTest::newRow("read-only folder, store a dangling link")
            << "link" << false << "missing" << false << "program";
        QTest::newRow("read-only folder, first start")
            << "none" << false << "missing" << false << "user";
        QTest::newRow("read-only folder, started before")
            << "none" << false << "existing" << false << "user";
        QTest::newRow("read-only folder, user folder cannot be made")
            << "none" << false << "unmakeable" << false << "user";
        QTest::newRow("read-only folder, no home")
            << "none" << false << "none" << false << "program";
        // Root may write the folder of an installed program; its data still go to the user's
        // folder, and a store someone left beside the program is not taken up.
        QTest::newRow("installed where its user may write")
            << "none" << true << "missing" << true << "user";
        QTest::newRow("installed, a store beside it")
            << "file" << true << "existing" << true << "user";
        QTest::newRow("installed, read-only, no home")
            << "none" << false << "none" << true << "program";
    }
    void choice()
    {
        // Root writes in any folder; a folder is read-only for it only as another user.
        if (geteuid() == 0)
            RR_RUN_AGAIN_AS_CHILD();
        QFETCH(QString, store);
        QFETCH(bool, writable);
        QFETCH(QString, userFolder);
        QFETCH(bool, installed);
        QFETCH(QString, chosen);

        QTemporaryDir top;
        QVERIFY(top.isValid());
        const QString program = top.filePath(QStringLiteral("program"));
        const QString home = top.filePath(QStringLiteral("home"));
        const QString user = home + QStringLiteral("/.local/share/Round Robin");
        QVERIFY(QDir().mkpath(program));
        const QString storePath = program + QStringLiteral("/data.mdb");
        if (store == QLatin1String("file"))
            QVERIFY(writeFile(storePath, "not yet checked"));
        if (store == QLatin1String("link"))
            QVERIFY(QFile::link(top.filePath(QStringLiteral("gone.mdb")), storePath));
        const QString earlierText = user + QStringLiteral("/Berger4.txt");
        if (userFolder == QLatin1String("existing")) {
            QVERIFY(QDir().mkpath(user));
            QVERIFY(writeFile(earlierText, "Round (1) 1-4 2-3 \r\n"));
        }
        if (userFolder == QLatin1String("unmakeable"))
            QVERIFY(writeFile(home, "a file where the home folder would be"));
        if (installed) {
            const QString menuEntry = DataFolder::installedMenuEntry(program);
            QVERIFY(menuEntry.startsWith(top.path() + u'/'));
            QVERIFY(QDir().mkpath(QFileInfo(menuEntry).path()));
            QVERIFY(writeFile(menuEntry, "[Desktop Entry]\n"));
        }
        QVERIFY(QFile::setPermissions(program, writable ? writableFolder : readOnlyFolder));
        const QStringList programBefore =
            QDir(program).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);

        const QString result =
            DataFolder::choose(program, userFolder == QLatin1String("none") ? QString() : user);

        QVERIFY(QFile::setPermissions(program, writableFolder));
        QCOMPARE(result, chosen == QLatin1String("program") ? program : user);
        QCOMPARE(QDir(program).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                 programBefore);
        if (userFolder == QLatin1String("missing")) {
            // Made only when chosen, and then for its user alone.
            QCOMPARE(QFileInfo(user).isDir(), chosen == QLatin1String("user"));
            if (chosen == QLatin1String("user")) {
                QCOMPARE(QFileInfo(user).permissions() & othersMayUse, QFile::Permissions());
                QVERIFY(QDir(user).isEmpty());
            } else {
                QVERIFY(!QFileInfo::exists(home));
            }
        }
        if (userFolder == QLatin1String("existing"))
            QVERIFY(QFileInfo(earlierText).isFile());
        if (userFolder == QLatin1String("unmakeable"))
            QVERIFY(QFileInfo(home).isFile());
    }

    // The user's data folder under XDG_DATA_HOME, or under the home folder when that is
    // missing, empty or relative: a relative one would put the data under whatever folder the
    // program was started in.
    void userFolder_data()
    {
        QTest::addColumn<QByteArray>("dataHome"); // empty: not set
        QTest::addColumn<QString>("folder");      // under the test's home folder
        QTest::addColumn<bool>("keptInEnvironment");
        QTest::newRow("absolute") << QByteArray("/srv/share") << "/srv/share/Round Robin" << true;
        QTest::newRow("not set") << QByteArray() << "~/.local/share/Round Robin" << false;
        QTest::newRow("empty") << QByteArray("") << "~/.local/share/Round Robin" << false;
        QTest::newRow("relative") << QByteArray("data") << "~/.local/share/Round Robin" << false;
        QTest::newRow("dot") << QByteArray(".") << "~/.local/share/Round Robin" << false;
        QTest::newRow("relative, upwards")
            << QByteArray("../share") << "~/.local/share/Round Robin" << false;
    }
    void userFolder()
    {
        QFETCH(QByteArray, dataHome);
        QFETCH(QString, folder);
        QFETCH(bool, keptInEnvironment);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        if (tag == u"not set")
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", dataHome);
        const QString home = QDir::homePath();
        QCOMPARE(DataFolder::userFolder(), folder.replace(u'~', home));
        QCOMPARE(qEnvironmentVariableIsSet("XDG_DATA_HOME"), keptInEnvironment);
    }
    void cleanup()
    {
        if (m_dataHome)
            qputenv("XDG_DATA_HOME", *m_dataHome);
        else
            qunsetenv("XDG_DATA_HOME");
    }
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Round Robin"));
        if (qEnvironmentVariableIsSet("XDG_DATA_HOME"))
            m_dataHome = qgetenv("XDG_DATA_HOME");
    }

private:
    std::optional<QByteArray> m_dataHome;
};

QTEST_GUILESS_MAIN(TestDataFolder)
#include "tst_datafolder.moc"
