#include "app/datafolder.h"

#include "store/storefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace {

bool holdsStore(const QString &folder)
{
    // A dangling link by that name still makes it the store's place: the load reports it.
    return QFileInfo(StoreFile::pathIn(folder)).isSymLink() ||
           QFileInfo::exists(StoreFile::pathIn(folder));
}

bool canWriteIn(const QString &folder)
{
    return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

// Made with its parents; the folder itself private to its user, as the desktop's base
// folders ask of a folder a program makes there.
void make(const QString &folder)
{
    if (QFileInfo(folder).isDir())
        return;
    const QFileInfo info(folder);
    QDir().mkpath(info.absolutePath());
    QDir().mkdir(info.absoluteFilePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

namespace DataFolder {

QString installedMenuEntry(const QString &programFolder)
{
    return QDir::cleanPath(
        QDir(programFolder).filePath(QStringLiteral(RR_MENU_ENTRY_FROM_PROGRAM)));
}

QString choose(const QString &programFolder, const QString &userFolder)
{
    if (userFolder.isEmpty())
        return programFolder;
    const bool installed = QFileInfo(installedMenuEntry(programFolder)).isFile();
    if (!installed && (holdsStore(programFolder) || canWriteIn(programFolder)))
        return programFolder;
    make(userFolder);
    return userFolder;
}

QString userFolder()
{
    const char dataHome[] = "XDG_DATA_HOME";
    if (qEnvironmentVariableIsSet(dataHome) &&
        !QDir::isAbsolutePath(qEnvironmentVariable(dataHome)))
        qunsetenv(dataHome);
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

} // namespace DataFolder
