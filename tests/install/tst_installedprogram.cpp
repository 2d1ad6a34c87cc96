/*
 * Installs the built program under a temporary prefix and examines the result from outside, as
 * files on disk and as child processes. The setup must come first: it fills the tree under m_top,
 * closes the program's folder to writing and puts the scripted user's plug-in where Qt can find
 * it. The tests then share that tree through the path helpers at the end of the class. One of them
 * plays a whole session and compares the store and the text file it leaves with the schedule
 * written out below; the others check installed files, the reader of old files and the answers to
 * command lines.
 */
#include "childrun.h"
#include "conversion/legacyreaderprocess.h"
#include "filecontents.h"
#include "storelook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <tuple>

namespace {

using Game = std::tuple<int, int, int>; // round, white, black

// The trailing space of each line matters twice: gamesOf() finds a pair only when a space follows
// it, and the saved text file is compared with these lines byte for byte.
const QStringList linesOfSix{
    QStringLiteral("Round (1) 1-6 2-5 3-4 "), QStringLiteral("Round (2) 5-1 6-4 2-3 "),
    QStringLiteral("Round (3) 1-4 5-3 6-2 "), QStringLiteral("Round (4) 3-1 4-2 5-6 "),
    QStringLiteral("Round (5) 1-2 3-6 4-5 ")};

// On a folder the execute bits allow entering it, so the program inside can still be started while
// no new file can be made beside it.
constexpr QFile::Permissions readOnlyFolder = QFile::ReadOwner | QFile::ExeOwner |
                                              QFile::ReadGroup | QFile::ExeGroup |
                                              QFile::ReadOther | QFile::ExeOther;
// The owner can add and delete files here; others can only look and enter.
constexpr QFile::Permissions sharedFolder = readOnlyFolder | QFile::WriteOwner;
// A folder the program writes in, whichever user it runs as.
constexpr QFile::Permissions anyoneWrites = sharedFolder | QFile::WriteGroup | QFile::WriteOther;

const QString userFolderName = QStringLiteral("Round Robin");

// Turns schedule lines into games that can be compared with the rows of a store. The round is the
// line's position in the list, not the number printed in it, so the lines must be complete and in
// order.
QList<Game> gamesOf(const QStringList &lines)
{
    QList<Game> games;
    // The space after a pair is looked at but not consumed, because it is also the space before
    // the next pair. In " 1-6 2-5 3-4 " a consumed space would make the search skip 2-5. The "(1)"
    // of the heading has no dash and never matches.
    static const QRegularExpression game(QStringLiteral(" (\\d+)-(\\d+)(?= )"));
    for (int round = 0; round < lines.size(); ++round)
        for (const QRegularExpressionMatch &match : game.globalMatch(lines[round]))
            games << Game{round + 1, match.captured(1).toInt(), match.captured(2).toInt()};
    // Tuples sort by round, then white, then black. storedGamesOfSix() sorts the same way, so the
    // order of games within a round does not affect the comparison.
    std::sort(games.begin(), games.end());
    return games;
}

// The games of system 6 in the store file, read without changing it.
QList<Game> storedGamesOfSix(const QString &path, QString *error)
{
    // The problem is fetched after the rows are read, so that it can also tell of a failure while
    // reading. The caller's error is overwritten either way and is expected to be empty on
    // success.
    StoreLook look(path, StoreLook::Opening::ReadOnly);
    QList<Game> games;
    for (const StoredGame &game : look.rowsOf(6))
        games << Game{game.round, game.white, game.black};
    std::sort(games.begin(), games.end());
    *error = look.problem();
    return games;
}

} // namespace

// The program as it is installed: from a folder its user cannot write it keeps the store and
// the text files in the user's data folder, while a portable copy in a folder of its own keeps
// them beside itself. A scripted user inside the real program saves system 6 and its text.
class TestInstalledProgram : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before the other tests and skips them when it fails, so they can rely on
    // the installed tree being there.
    void initTestCase()
    {
        QVERIFY(m_top.isValid());
        // Everything here is read and run by nobody when the test runs as root.
        QVERIFY(QFile::setPermissions(m_top.path(), sharedFolder));
        // The prefix given here replaces the configured one, which keeps the installation inside
        // the temporary folder. Both output channels are merged so that a failure shows whatever
        // CMake printed.
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral(CMAKE_COMMAND),
                      {QStringLiteral("--install"), QStringLiteral(BUILD_FOLDER),
                       QStringLiteral("--prefix"), prefix()});
        QVERIFY(install.waitForFinished(120000));
        QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
                 install.readAll().constData());
        QVERIFY(QFileInfo(installedProgram()).isExecutable());
        // This has to wait until the installation has written its files. From here on the program
        // cannot write beside itself, which is the condition the installed rows of keepsItsData()
        // depend on.
        QVERIFY(QFile::setPermissions(binFolder(), readOnlyFolder));

        // Qt looks for generic plug-ins in a subfolder named "generic" of each plug-in path, so
        // QT_PLUGIN_PATH later names the parent, "plugins".
        const QString plugins = m_top.filePath(QStringLiteral("plugins/generic"));
        QVERIFY(QDir().mkpath(plugins));
        QVERIFY(QFile::copy(QStringLiteral(SCRIPTED_USER_PLUGIN),
                            plugins + QLatin1Char('/') +
                                QFileInfo(QStringLiteral(SCRIPTED_USER_PLUGIN)).fileName()));
    }
    // Files in a folder without write permission cannot be deleted by an ordinary user, so the
    // permission must be back before m_top removes its tree.
    void cleanupTestCase() { QFile::setPermissions(binFolder(), sharedFolder); }

    // The installed files name one another: the menu entry the program and its icon, the
    // description the menu entry.
    void installedFilesFitTogether()
    {
        const QString id = QStringLiteral(RR_APPLICATION_ID);
        const QString share = prefix() + QStringLiteral("/share/");
        QFile entry(share + QStringLiteral("applications/") + id + QStringLiteral(".desktop"));
        QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(entry.readAll()).split(u'\n');
        // The list is searched for a whole line, so an Exec entry with further arguments would not
        // count.
        QVERIFY(lines.contains(QStringLiteral("Exec=roundrobin")));
        QVERIFY(lines.contains(QStringLiteral("Icon=") + id));
        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const QString icon =
                share +
                QStringLiteral("icons/hicolor/%1x%1/apps/%2.png").arg(QString::number(size), id);
            // A missing or unreadable file gives a null image, whose size is 0 by 0, so the size
            // comparison also catches an icon that was not installed.
            QImage image(icon);
            QCOMPARE(image.size(), QSize(size, size));
            // A drawing in the middle, transparent at the corners.
            QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
            QVERIFY(image.pixelColor(size / 2, size / 2).alpha() == 255);
        }
        QFile metainfo(share + QStringLiteral("metainfo/") + id + QStringLiteral(".metainfo.xml"));
        QVERIFY(metainfo.open(QIODevice::ReadOnly));
        const QByteArray description = metainfo.readAll();
        QVERIFY(description.contains("<id>" + id.toUtf8() + "</id>"));
        QVERIFY(description.contains("<launchable type=\"desktop-id\">" + id.toUtf8() +
                                     ".desktop</launchable>"));
    }

    // The program finds its reader of old Access-format files, both in the build folder and
    // installed, and the reader found reads every row of the old fixture.
    void findsItsReaderOfOldFiles_data()
    {
        QTest::addColumn<QString>("programFolder");
        QTest::newRow("build folder") << QStringLiteral(BUILD_FOLDER "/app");
        QTest::newRow("installed") << binFolder();
    }
    void findsItsReaderOfOldFiles()
    {
        QFETCH(QString, programFolder);
        const QString reader = LegacyReaderProcess::programFor(programFolder);
        QVERIFY2(QFileInfo(reader).isExecutable(), qPrintable(reader));
        // The reader must lie under the parent of the program's folder. For ".../usr/bin" that is
        // ".../usr/", so an installed program that found the reader of the build folder would fail
        // here. The slash keeps a sibling such as ".../usr2" from matching.
        QVERIFY2(reader.startsWith(QFileInfo(programFolder).path() + u'/'), qPrintable(reader));
        // The program is set for the class, not for one object, so it must be set before the
        // reader is opened, and each data row sets its own.
        LegacyReaderProcess::setProgram(reader);
        LegacyReaderProcess rows;
        QString error;
        QVERIFY2(rows.open(QStringLiteral(LEGACY_FIXTURE), &error), qPrintable(error));
        LegacyRows::Row row;
        int count = 0;
        LegacyRows::Read read;
        // The loop stops at the end of the rows as well as at a failure, so the last result is
        // checked afterwards to tell the two apart.
        while ((read = rows.readRow(&row, &error)) == LegacyRows::Read::row)
            ++count;
        QVERIFY2(read == LegacyRows::Read::end, qPrintable(error));
        QCOMPARE(count, 21);
    }

    void keepsItsData_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("givenDataHome"); // XDG_DATA_HOME; "default" for the default
        QTest::newRow("installed, its folder read-only") << true << "default";
        QTest::newRow("portable copy in a writable folder") << false << "default";
        // The desktop's rules ignore a base folder that is no absolute path, as a missing one.
        QTest::newRow("installed, a relative XDG_DATA_HOME") << true << "relative/data";
    }
    // Each row gets a home of its own, runs the program once with the scripted user inside, and
    // then checks in turn how it ended, what it said, what it stored and which folders it left
    // untouched.
    void keepsItsData()
    {
        QFETCH(bool, installed);
        QFETCH(QString, givenDataHome);
        // The row's name serves as the folder name, so the runs cannot find one another's files.
        const QString run = m_top.filePath(QString::fromLatin1(QTest::currentDataTag()));
        const QString home = run + QStringLiteral("/home");
        const QString dataHome = home + QStringLiteral("/.local/share");
        QVERIFY(QDir().mkpath(dataHome));
        // Setting permissions does not reach into subfolders, and mkpath() makes the folders
        // between with default ones, so every level is named.
        for (const QString &folder : {run, home, home + QStringLiteral("/.local"), dataHome})
            QVERIFY(QFile::setPermissions(folder, anyoneWrites));
        QString program = installedProgram();
        if (!installed) {
            const QString copyFolder = run + QStringLiteral("/portable");
            QVERIFY(QDir().mkpath(copyFolder));
            QVERIFY(QFile::setPermissions(copyFolder, anyoneWrites));
            program = copyFolder + QStringLiteral("/roundrobin");
            QVERIFY(QFile::copy(installedProgram(), program));
        }
        const QString programFolder = QFileInfo(program).path();
        // Taken before the run, to show afterwards that an installed program added nothing to its
        // own folder.
        const QStringList programFolderBefore = namesIn(programFolder);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QT_PLUGIN_PATH"),
                           m_top.filePath(QStringLiteral("plugins")));
        environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"),
                           QStringLiteral("scripteduser"));
        ChildRun::Command command = ChildRun::withPermissionsHeld(program, {}, environment);
        // These two are set on the environment the command came back with, so they hold whatever
        // was in it before. The user's real home is thereby kept out of the test.
        command.environment.insert(QStringLiteral("HOME"), home);
        // The row with a relative path passes it on as it is, yet the files are still expected in
        // dataHome, the default place under HOME.
        command.environment.insert(QStringLiteral("XDG_DATA_HOME"),
                                   givenDataHome == u"default" ? dataHome : givenDataHome);

        QProcess process;
        process.setProcessEnvironment(command.environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        // A relative data path taken literally would be created under this folder, where the
        // comparison of its names further down would reveal it.
        process.setWorkingDirectory(run);
        process.start(command.program, command.arguments);
        QVERIFY(process.waitForStarted());
        const bool ended = process.waitForFinished(90000);
        // The killed process is waited for, so that its output up to then can be read and shown in
        // the failure.
        if (!ended) {
            process.kill();
            process.waitForFinished();
        }
        const QString output = QString::fromLocal8Bit(process.readAll());
        QVERIFY2(ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
                 qPrintable(output));
        // An exit status of 0 alone would not prove that the scripted user got through all its
        // steps.
        QVERIFY2(output.contains(QStringLiteral("steps: done")), qPrintable(output));

        const QString dataFolder =
            installed ? dataHome + QLatin1Char('/') + userFolderName : programFolder;
        // The one message is the text's. An installed program says under its sentence where
        // the file went, as the user reads the folder; a portable copy's file is beside it.
        const QStringList messages =
            output.split(u'\n').filter(QRegularExpression(QStringLiteral("^message: ")));
        // The line break inside the message is expected as a backslash and an n, which keeps each
        // message on one line of output for the filter above.
        QString saved = QStringLiteral("message: Saved to filename Berger6.txt");
        if (installed)
            saved += QStringLiteral("\\nin the folder ~/.local/share/") + userFolderName;
        // Comparing the whole list also fails on any further message box, such as one reporting an
        // error.
        QVERIFY2(messages == QStringList{saved}, qPrintable(output));

        QString error;
        QCOMPARE(storedGamesOfSix(dataFolder + QStringLiteral("/data.mdb"), &error),
                 gamesOf(linesOfSix));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QFile text(dataFolder + QStringLiteral("/Berger6.txt"));
        QVERIFY(text.open(QIODevice::ReadOnly));
        // The file is opened without text translation, so the line ends are compared too. Of the
        // four at the end, the first closes the last round and the other three make empty lines.
        QCOMPARE(text.readAll(),
                 (linesOfSix.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n\r\n\r\n\r\n"))
                     .toLatin1());

        // Nothing lands under the folder the program was started in.
        QStringList runFolder{QStringLiteral("home")};
        if (!installed)
            runFolder << QStringLiteral("portable");
        QCOMPARE(namesIn(run), runFolder);
        if (installed) {
            QCOMPARE(namesIn(programFolder), programFolderBefore);
        } else {
            QVERIFY(namesIn(programFolder).contains(QStringLiteral("data.mdb")));
            // A portable copy must not even create the folder in the user's data home.
            QVERIFY(!QFileInfo::exists(dataHome + QLatin1Char('/') + userFolderName));
        }
    }

    // The command line asks for the version or the help, which are printed, or is refused on
    // standard error with status 2; either way the program ends by itself without a window.
    // The version and the help need no display to answer on.
    void answersItsCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("display");
        QTest::addColumn<int>("exitStatus");
        QTest::addColumn<QString>("output");      // all of standard output, as a pattern
        QTest::addColumn<QString>("errorOutput"); // all of standard error, as a pattern
        // Escaped so that the dots of the version match only dots.
        const QString version = QRegularExpression::escape(QStringLiteral(PROJECT_VERSION));
        const QString versionLine =
            QStringLiteral("^Round Robin ") + version + QStringLiteral("\n$");
        // The groups of whole lines let the help grow without breaking the test: fixed are the
        // usage line at the start, some line with --version, and the manual page named at the very
        // end.
        const QString help = QStringLiteral(
            "^Usage: roundrobin \\[--help \\| --version\\]\n(.*\n)*.*--version.*\n(.*\n)*"
            ".*man roundrobin\n$");
        const QString nothing = QStringLiteral("^$");
        // Each row fills in %1 with the rejected text as it is quoted: a stray argument in double
        // quotes, an unknown option in single quotes and without its dashes.
        const QString refused = QStringLiteral("^roundrobin: .*%1.*\nUsage: roundrobin .*\n$");
        QTest::newRow("--version")
            << QStringList{"--version"} << true << 0 << versionLine << nothing;
        QTest::newRow("-v") << QStringList{"-v"} << true << 0 << versionLine << nothing;
        QTest::newRow("--version without a display")
            << QStringList{"--version"} << false << 0 << versionLine << nothing;
        QTest::newRow("--help") << QStringList{"--help"} << true << 0 << help << nothing;
        QTest::newRow("-h without a display") << QStringList{"-h"} << false << 0 << help << nothing;
        // QGuiApplication takes -platform and its value out of the arguments, so the program's own
        // parsing should see --version alone.
        QTest::newRow("Qt's own option, then --version")
            << QStringList{"-platform", "offscreen", "--version"} << true << 0 << versionLine
            << nothing;
        QTest::newRow("a file name")
            << QStringList{"Berger6.txt"} << true << 2 << nothing << refused.arg("\"Berger6.txt\"");
        QTest::newRow("a file name without a display") << QStringList{"Berger6.txt"} << false << 2
                                                       << nothing << refused.arg("\"Berger6.txt\"");
        QTest::newRow("an unknown option")
            << QStringList{"--pairings"} << true << 2 << nothing << refused.arg("'pairings'");
        QTest::newRow("the version and more")
            << QStringList{"--version", "10"} << true << 2 << nothing << refused.arg("\"10\"");
        // Qt's command line parser adds --help-all along with its standard help option, so
        // refusing it is a behaviour of the program worth pinning down.
        QTest::newRow("--help-all is no option of its")
            << QStringList{"--help-all"} << true << 2 << nothing << refused.arg("'help-all'");
    }
    void answersItsCommandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, display);
        QFETCH(int, exitStatus);
        QFETCH(QString, output);
        QFETCH(QString, errorOutput);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // On the offscreen platform the windows would open as well; without a display the
        // window system's plug-in cannot start.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                           display ? QStringLiteral("offscreen") : QStringLiteral("xcb"));
        // Removed in both cases, so that the child cannot reach the screen of whoever runs the
        // test.
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // Qt's remarks on the environment are not the program's answer.
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*=false"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_top.path());
        // Unlike in keepsItsData(), the channels stay separate, because each is matched against a
        // pattern of its own.
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(m_top.path());
        process.start(installedProgram(), arguments);
        QVERIFY(process.waitForStarted());
        const bool ended = process.waitForFinished(20000);
        if (!ended) {
            process.kill();
            process.waitForFinished();
        }
        const QString printed = QString::fromLocal8Bit(process.readAllStandardOutput());
        const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
        QVERIFY2(ended, "the program still ran: it opened its windows");
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QVERIFY2(process.exitCode() == exitStatus, qPrintable(printed + errors));
        QVERIFY2(QRegularExpression(output).match(printed).hasMatch(), qPrintable(printed));
        QVERIFY2(QRegularExpression(errorOutput).match(errors).hasMatch(), qPrintable(errors));
    }

    // The version the program gives is the one its AppStream description's release and its
    // manual page name.
    void releaseIsTheProgramsVersion()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(installedProgram(), {QStringLiteral("--version")});
        QVERIFY(process.waitForFinished(20000));
        const QRegularExpressionMatch given =
            QRegularExpression(QStringLiteral("^Round Robin (\\S+)\n$"))
                .match(QString::fromLocal8Bit(process.readAllStandardOutput()));
        QVERIFY(given.hasMatch());
        QFile metainfo(prefix() + QStringLiteral("/share/metainfo/") +
                       QStringLiteral(RR_APPLICATION_ID) + QStringLiteral(".metainfo.xml"));
        QVERIFY(metainfo.open(QIODevice::ReadOnly));
        // The search stops at the first release element, so the current version must be listed
        // before older ones.
        const QRegularExpressionMatch release =
            QRegularExpression(QStringLiteral("<release version=\"([^\"]*)\""))
                .match(QString::fromUtf8(metainfo.readAll()));
        QVERIFY(release.hasMatch());
        QCOMPARE(given.captured(1), release.captured(1));

        QProcess manual;
        // With -c gzip writes the page to standard output and leaves the installed file as it is.
        manual.start(
            QStringLiteral("gzip"),
            {QStringLiteral("-dc"), prefix() + QStringLiteral("/share/man/man1/roundrobin.1.gz")});
        QVERIFY(manual.waitForFinished(20000));
        QCOMPARE(manual.exitCode(), 0);
        // The multiline option lets the heading stand at the start of any line, so comments may
        // come before it. The first quoted field is skipped whatever it holds.
        const QRegularExpressionMatch heading =
            QRegularExpression(QStringLiteral("^\\.TH ROUNDROBIN 1 \"[^\"]*\" \"Round Robin "
                                              "([^\"]*)\""),
                               QRegularExpression::MultilineOption)
                .match(QString::fromUtf8(manual.readAllStandardOutput()));
        QVERIFY(heading.hasMatch());
        QCOMPARE(heading.captured(1), given.captured(1));
    }

private:
    QString prefix() const { return m_top.filePath(QStringLiteral("usr")); }
    QString binFolder() const { return prefix() + QStringLiteral("/bin"); }
    QString installedProgram() const { return binFolder() + QStringLiteral("/roundrobin"); }

    // Holds the installed tree, the plug-in and the folders of all runs, and deletes them when the
    // test object is destroyed.
    QTemporaryDir m_top;
};

// The test itself opens no window and needs no display; the windows belong to the child processes.
QTEST_GUILESS_MAIN(TestInstalledProgram)
#include "tst_installedprogram.moc"
