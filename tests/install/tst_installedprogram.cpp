#include "childrun.h"
#include "filecontents.h"
#include "formats/legacyreaderprocess.h"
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

const QStringList linesOfSix{
    QStringLiteral("Round (1) 1-6 2-5 3-4 "), QStringLiteral("Round (2) 5-1 6-4 2-3 "),
    QStringLiteral("Round (3) 1-4 5-3 6-2 "), QStringLiteral("Round (4) 3-1 4-2 5-6 "),
    QStringLiteral("Round (5) 1-2 3-6 4-5 ")};

constexpr QFile::Permissions readOnlyFolder = QFile::ReadOwner | QFile::ExeOwner |
                                              QFile::ReadGroup | QFile::ExeGroup |
                                              QFile::ReadOther | QFile::ExeOther;
constexpr QFile::Permissions sharedFolder = readOnlyFolder | QFile::WriteOwner;
// A folder the program writes in, whichever user it runs as.
constexpr QFile::Permissions anyoneWrites = sharedFolder | QFile::WriteGroup | QFile::WriteOther;

const QString userFolderName = QStringLiteral("Round Robin");

QList<Game> gamesOf(const QStringList &lines)
{
    QList<Game> games;
    static const QRegularExpression game(QStringLiteral(" (\\d+)-(\\d+)(?= )"));
    for (int round = 0; round < lines.size(); ++round)
        for (const QRegularExpressionMatch &match : game.globalMatch(lines[round]))
            games << Game{round + 1, match.captured(1).toInt(), match.captured(2).toInt()};
    std::sort(games.begin(), games.end());
    return games;
}

// The games of system 6 in the store file, read without changing it.
QList<Game> storedGamesOfSix(const QString &path, QString *error)
{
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
    void initTestCase()
    {
        QVERIFY(m_top.isValid());
        // Everything here is read and run by nobody when the test runs as root.
        QVERIFY(QFile::setPermissions(m_top.path(), sharedFolder));
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral(CMAKE_COMMAND),
                      {QStringLiteral("--install"), QStringLiteral(BUILD_FOLDER),
                       QStringLiteral("--prefix"), prefix()});
        QVERIFY(install.waitForFinished(120000));
        QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
                 install.readAll().constData());
        QVERIFY(QFileInfo(installedProgram()).isExecutable());
        QVERIFY(QFile::setPermissions(binFolder(), readOnlyFolder));

        const QString plugins = m_top.filePath(QStringLiteral("plugins/generic"));
        QVERIFY(QDir().mkpath(plugins));
        QVERIFY(QFile::copy(QStringLiteral(SCRIPTED_USER_PLUGIN),
                            plugins + QLatin1Char('/') +
                                QFileInfo(QStringLiteral(SCRIPTED_USER_PLUGIN)).fileName()));
    }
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
        QVERIFY(lines.contains(QStringLiteral("Exec=roundrobin")));
        QVERIFY(lines.contains(QStringLiteral("Icon=") + id));
        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const QString icon =
                share +
                QStringLiteral("icons/hicolor/%1x%1/apps/%2.png").arg(QString::number(size), id);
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
        QVERIFY2(reader.startsWith(QFileInfo(programFolder).path() + u'/'), qPrintable(reader));
        LegacyReaderProcess::setProgram(reader);
        LegacyReaderProcess rows;
        QString error;
        QVERIFY2(rows.open(QStringLiteral(LEGACY_FIXTURE), &error), qPrintable(error));
        LegacyRows::Row row;
        int count = 0;
        LegacyRows::Read read;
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
    void keepsItsData()
    {
        QFETCH(bool, installed);
        QFETCH(QString, givenDataHome);
        const QString run = m_top.filePath(QString::fromLatin1(QTest::currentDataTag()));
        const QString home = run + QStringLiteral("/home");
        const QString dataHome = home + QStringLiteral("/.local/share");
        QVERIFY(QDir().mkpath(dataHome));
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
        const QStringList programFolderBefore = namesIn(programFolder);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QT_PLUGIN_PATH"),
                           m_top.filePath(QStringLiteral("plugins")));
        environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"),
                           QStringLiteral("scripteduser"));
        ChildRun::Command command = ChildRun::withPermissionsHeld(program, {}, environment);
        command.environment.insert(QStringLiteral("HOME"), home);
        command.environment.insert(QStringLiteral("XDG_DATA_HOME"),
                                   givenDataHome == u"default" ? dataHome : givenDataHome);

        QProcess process;
        process.setProcessEnvironment(command.environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setWorkingDirectory(run);
        process.start(command.program, command.arguments);
        QVERIFY(process.waitForStarted());
        const bool ended = process.waitForFinished(90000);
        if (!ended) {
            process.kill();
            process.waitForFinished();
        }
        const QString output = QString::fromLocal8Bit(process.readAll());
        QVERIFY2(ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
                 qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("steps: done")), qPrintable(output));

        const QString dataFolder =
            installed ? dataHome + QLatin1Char('/') + userFolderName : programFolder;
        // The one message is the text's. An installed program says under its sentence where
        // the file went, as the user reads the folder; a portable copy's file is beside it.
        const QStringList messages =
            output.split(u'\n').filter(QRegularExpression(QStringLiteral("^message: ")));
        QString saved = QStringLiteral("message: Saved to filename Berger6.txt");
        if (installed)
            saved += QStringLiteral("\\nin the folder ~/.local/share/") + userFolderName;
        QVERIFY2(messages == QStringList{saved}, qPrintable(output));

        QString error;
        QCOMPARE(storedGamesOfSix(dataFolder + QStringLiteral("/data.mdb"), &error),
                 gamesOf(linesOfSix));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QFile text(dataFolder + QStringLiteral("/Berger6.txt"));
        QVERIFY(text.open(QIODevice::ReadOnly));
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
            QVERIFY(!QFileInfo::exists(dataHome + QLatin1Char('/') + userFolderName));
        }
    }

private:
    QString prefix() const { return m_top.filePath(QStringLiteral("usr")); }
    QString binFolder() const { return prefix() + QStringLiteral("/bin"); }
    QString installedProgram() const { return binFolder() + QStringLiteral("/roundrobin"); }

    QTemporaryDir m_top;
};

QTEST_GUILESS_MAIN(TestInstalledProgram)
#include "tst_installedprogram.moc"
