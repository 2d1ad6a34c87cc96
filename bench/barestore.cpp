#include "barestore.h"

#include "barestoreconnection.h"

#include "core/schedule.h"
#include "scratchfolder.h"
#include "store/storefile.h"

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

void removeStore(const QString &path)
{
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
}

// A fresh, empty store file with the table and its index.
QString freshStore(const QString &name)
{
    const QString path = scratchFolder().filePath(name);
    removeStore(path);
    if (StoreFile::prepare(path, nullptr) != StoreFile::Preparation::Ready)
        qFatal("the store file %s could not be prepared", qPrintable(path));
    return path;
}

// Copies a store file and puts the copy on the disk, so no timed commit flushes it.
void copyDurably(const QString &from, const QString &to)
{
    removeStore(to);
    if (!QFile::copy(from, to))
        qFatal("%s could not be copied", qPrintable(from));
    const int fd = ::open(QFile::encodeName(to).constData(), O_RDONLY);
    if (fd < 0 || ::fsync(fd) != 0)
        qFatal("%s could not be synced", qPrintable(to));
    ::close(fd);
}

// The rows of a system, Kolo, Bijeli, Crni, made before the bare insert is timed.
std::vector<std::array<int, 3>> rowsOf(int competitors)
{
    const Schedule schedule(competitors);
    std::vector<std::array<int, 3>> rows;
    rows.reserve(std::size_t(schedule.rounds()) * std::size_t(schedule.gamesPerRound()));
    for (int k = 1; k <= schedule.rounds(); ++k)
        for (int g = 0; g < schedule.gamesPerRound(); ++g) {
            const Game game = schedule.game(k, g);
            rows.push_back({k, game.white, game.black});
        }
    return rows;
}

void bareInsert(const QString &path, int system, const std::vector<std::array<int, 3>> &rows)
{
    BareStoreConnection(path).insert(system, rows);
}

void bareDelete(const QString &path, int system)
{
    BareStoreConnection(path).remove(system);
}
