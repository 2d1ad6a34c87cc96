#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// A test function of the running test program run again in a child process, so that it can
// drop privileges or limit itself without touching the test program: as the unprivileged user
// nobody when the test runs as root, whose writes no file permission would stop.
namespace ChildRun {

// Whether this process is such a child.
bool isChild();

// Runs the test function (and data tag, when not empty) in a child and waits for its end.
// True when every check in it passed; *output holds what it wrote.
bool runAgain(const char *function, const char *dataTag, QString *output);

// A program started so that file permissions hold for it: as it is, or as nobody when this
// process runs as root. Such a program must lie where nobody may read and run it.
struct Command
{
    QString program;
    QStringList arguments;
    QProcessEnvironment environment;
};
Command withPermissionsHeld(const QString &program, const QStringList &arguments,
                            QProcessEnvironment environment);

} // namespace ChildRun

// The prologue of a test function whose checks need file permissions to hold: in the test
// program it runs the function (with its data tag) again as a child and ends here with the
// child's verdict; in the child it does nothing, and the function goes on.
#define RR_RUN_AGAIN_AS_CHILD()                                                                    \
    do {                                                                                           \
        if (!ChildRun::isChild()) {                                                                \
            QString childOutput;                                                                   \
            QVERIFY2(ChildRun::runAgain(QTest::currentTestFunction(), QTest::currentDataTag(),     \
                                        &childOutput),                                             \
                     qPrintable(childOutput));                                                     \
            return;                                                                                \
        }                                                                                          \
    } while (false)
