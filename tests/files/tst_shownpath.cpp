/*
 * Checks that `ShownPath::of` shortens a path under the home folder and gives other paths back
 * clean and absolute. The function takes the path alone, so each case sets the home folder through
 * the process's HOME variable first. That variable is shared by the whole test process, so it is
 * saved before each case and put back after it.
 */
#include "files/shownpath.h"

#include <QDir>
#include <QTest>

// A path as the user reads it in a message: "~" for the home folder, the rest as it stands.
class TestShownPath : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each data row as well, so no row sees the home folder of the row
    // before.
    void init() { m_home = qgetenv("HOME"); }
    void cleanup() { qputenv("HOME", m_home); }

    void paths_data()
    {
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("shown");
        QTest::newRow("the user's data folder") << "/home/ana"
                                                << "/home/ana/.local/share/Round Robin"
                                                << "~/.local/share/Round Robin";
        QTest::newRow("the home folder itself") << "/home/ana"
                                                << "/home/ana"
                                                << "~";
        QTest::newRow("home given with a slash at its end") << "/home/ana/"
                                                            << "/home/ana/Documents"
                                                            << "~/Documents";
        QTest::newRow("a path not yet clean") << "/home/ana"
                                              << "/home/ana/x/../Round Robin/"
                                              << "~/Round Robin";
        // As plain text "/home/anabel" begins with "/home/ana"; a bare prefix match would show
        // "~bel/Round Robin".
        QTest::newRow("a folder beside home whose name begins the same")
            << "/home/ana"
            << "/home/anabel/Round Robin"
            << "/home/anabel/Round Robin";
        QTest::newRow("outside home") << "/home/ana"
                                      << "/opt/roundrobin"
                                      << "/opt/roundrobin";
        // With "/" as home each absolute path lies under it, yet the path is expected without "~".
        QTest::newRow("home at the root") << "/"
                                          << "/srv/Round Robin"
                                          << "/srv/Round Robin";
    }
    void paths()
    {
        QFETCH(QString, home);
        QFETCH(QString, path);
        QFETCH(QString, shown);
        qputenv("HOME", home.toLocal8Bit());
        QCOMPARE(ShownPath::of(path), shown);
    }

    // A relative path is read from the current folder.
    void relativePath()
    {
        // A home folder that doesn't hold the current folder keeps "~" out of the result.
        qputenv("HOME", "/nonexistent-home");
        QCOMPARE(ShownPath::of(QStringLiteral("Round Robin")),
                 QDir::toNativeSeparators(QDir::current().absoluteFilePath("Round Robin")));
    }

private:
    QByteArray m_home;
};

QTEST_GUILESS_MAIN(TestShownPath)
#include "tst_shownpath.moc"
