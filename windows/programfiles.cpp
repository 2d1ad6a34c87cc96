#include "windows/programfiles.h"

#include "conversion/legacyreaderprocess.h"
#include "files/buildingfile.h"
#include "files/buildingrecord.h"
#include "files/shownpath.h"
#include "formats/namesfile.h"
#include "formats/resultsfile.h"
#include "store/storefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

// Whether both paths name one existing folder: by device and inode, so that a link to it, a way
// through "..", another mount of it all count as the folder itself.
bool sameFolder(const QString &a, const QString &b)
{
    struct stat first;
    struct stat second;
    return ::stat(QFile::encodeName(a).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &second) == 0 && S_ISDIR(first.st_mode) &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

enum class Naming { none, file, building };

// How target names file, existing or not: as the file itself, as a name it is built under (its
// name, a dot and more), or not at all. Names are compared without regard to case: on a file
// system that ignores it, "DATA.MDB" is the store, and elsewhere refusing that name costs the
// user nothing.
Naming naming(const QString &target, const QString &file)
{
    const QFileInfo targetInfo(target);
    const QFileInfo fileInfo(file);
    const QString targetName = targetInfo.fileName();
    const QString fileName = fileInfo.fileName();
    Naming found = Naming::none;
    if (targetName.compare(fileName, Qt::CaseInsensitive) == 0)
        found = Naming::file;
    else if (targetName.startsWith(fileName + QLatin1Char('.'), Qt::CaseInsensitive))
        found = Naming::building;
    if (found == Naming::none || !sameFolder(targetInfo.absolutePath(), fileInfo.absolutePath()))
        return Naming::none;
    return found;
}

} // namespace

ProgramFiles::ProgramFiles(const QString &dataFolder, const QString &programFolder)
{
    const QString store = StoreFile::pathIn(dataFolder);
    m_files.append({store, QT_TR_NOOP("is the program's database, which keeps the stored systems"),
                    QT_TR_NOOP("is a name the program builds its database under")});
    for (const QLatin1String &suffix : BuildingFile::engineSuffixes())
        m_files.append({store + suffix,
                        QT_TR_NOOP("is a file the database engine keeps beside the program's "
                                   "database"),
                        nullptr});
    m_files.append({NamesFile::pathIn(dataFolder), QT_TR_NOOP("keeps the competitors' names"),
                    QT_TR_NOOP("is a name the program builds the competitors' names under")});
    m_files.append({QDir(dataFolder).filePath(ResultsFile::fileName()),
                    QT_TR_NOOP("keeps the tournament's results"),
                    QT_TR_NOOP("is a name the program builds the tournament's results under")});
    m_files.append({QDir(dataFolder).filePath(BuildingRecord::bookName()),
                    QT_TR_NOOP("is the program's note of the files it is building"), nullptr});
    const QString executable = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    m_files.append(
        {QDir(programFolder).filePath(executable), QT_TR_NOOP("is the program itself"), nullptr});
    m_files.append({LegacyReaderProcess::programFor(programFolder),
                    QT_TR_NOOP("is the program's reader of old database files"), nullptr});
}

QString ProgramFiles::refusal(const QString &target) const
{
    for (const File &file : m_files) {
        const Naming found = naming(target, file.path);
        const char *what = found == Naming::file       ? file.what
                           : found == Naming::building ? file.building
                                                       : nullptr;
        if (what)
            return tr("\"%1\" %2, so nothing was saved there. Choose another name or folder.")
                .arg(ShownPath::of(target), tr(what));
    }
    return QString();
}
