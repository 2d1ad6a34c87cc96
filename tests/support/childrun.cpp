/*
 * Starts the running test program again for one test function and hands back its verdict and
 * output. runAgain marks the child through an environment variable, which isChild reads there, and
 * withPermissionsHeld turns the command into one that runs as nobody when the caller is root.
 */
#include "childrun.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

// Its presence alone counts, whatever its value; it keeps a child from starting a child of its
// own.
const char childVariable[] = "RR_FAULTS_CHILD";
constexpr int nobody = 65534;

} // namespace

namespace ChildRun {

bool isChild()
{
    return qEnvironmentVariableIsSet(childVariable);
}

Command withPermissionsHeld(const QString &program, const QStringList &arguments,
                            QProcessEnvironment environment)
{
    if (geteuid() != 0)
        return {program, arguments, environment};
    // Root's home and runtime folders would be closed to nobody.
    environment.insert(QStringLiteral("HOME"), QStringLiteral("/tmp"));
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    // The options must stand before the program, as what follows it is passed on to it. Clearing
    // the groups drops those inherited from root, which could still grant access.
    return {QStringLiteral("setpriv"),
            QStringList{QStringLiteral("--reuid=%1").arg(nobody),
                        QStringLiteral("--regid=%1").arg(nobody), QStringLiteral("--clear-groups"),
                        program} +
                arguments,
            environment};
}

bool runAgain(const char *function, const char *dataTag, QString *output)
{
    QString program = QCoreApplication::applicationFilePath();
    // Gives "function:tag", such as "readOnlyStoreIsShown:read-only file", or the bare function
    // name when the tag is null or empty.
    const QStringList arguments{
        QString::fromLatin1(function) +
        (dataTag && *dataTag ? QLatin1Char(':') + QString::fromUtf8(dataTag) : QString())};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(childVariable), QStringLiteral("1"));

    // Root's child runs from a copy of the program that nobody may run wherever the build
    // folder lies.
    QTemporaryDir copyFolder;
    if (geteuid() == 0) {
        const QString copy = copyFolder.filePath(QStringLiteral("child"));
        // QTemporaryDir makes its folder for the owner alone, so the folder must be opened to
        // others as well as the copy.
        if (!copyFolder.isValid() || !QFile::copy(program, copy) ||
            !QFile::setPermissions(copyFolder.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                          QFile::ExeOwner | QFile::ReadOther |
                                                          QFile::ExeOther) ||
            !QFile::setPermissions(copy, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                             QFile::ExeOther)) {
            *output = QStringLiteral("the test program could not be copied for the child");
            return false;
        }
        program = copy;
    }
    const Command command = withPermissionsHeld(program, arguments, environment);

    QProcess child;
    child.setProcessEnvironment(command.environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(command.program, command.arguments);
    // Waits up to four minutes.
    const bool ended = child.waitForFinished(240000);
    *output = QString::fromLocal8Bit(child.readAll());
    if (!ended) {
        child.kill();
        child.waitForFinished();
        *output += QStringLiteral("\n(the child did not end)");
        return false;
    }
    // A crash is no normal exit, and Qt Test's exit code is not zero when a check failed.
    return child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

} // namespace ChildRun
