#include "plaintextfile.h"

#include "schedulelistings.h"

#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <future>
#include <unistd.h>

namespace PlainTextFile {

namespace {

// Puts the folder's entries of path on the disk.
bool syncFolderOf(const QString &path)
{
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY);
    if (folder < 0)
        return false;
    const bool synced = ::fsync(folder) == 0;
    return ::close(folder) == 0 && synced;
}

} // namespace

const char *targetName(Target target)
{
    return target == Target::newFile ? "a new file" : "replacing one";
}

void prepare(const QString &path, Target target, int competitors)
{
    if (target == Target::newFile) {
        if ((QFile::exists(path) && !QFile::remove(path)) || !syncFolderOf(path))
            qFatal("%s could not be removed", qPrintable(path));
        return;
    }
    // Both the program and the floor leave their file on the disk, so either's will do.
    if (!QFile::exists(path) && !write(path, competitors))
        qFatal("the old file %s could not be made", qPrintable(path));
}

bool write(const QString &path, int competitors)
{
    QByteArray building = QFile::encodeName(path) + ".plain-XXXXXX";
    const int fd = ::mkostemp(building.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    // The lines come from the lists' own line making, whose floor bench_pairing measures; the
    // rest is the program's own overlap without its classes: a chunk is written on a thread of
    // its own while the next is made, and every 32 MB written go to the disk beside the writing,
    // so only the last stretch is synced at the end.
    constexpr qsizetype chunk = 1 << 20;
    constexpr std::size_t syncEvery = 32 << 20;
    std::future<bool> writing;
    std::future<bool> syncing;
    std::size_t unsynced = 0;
    const auto settled = [](std::future<bool> &work) { return !work.valid() || work.get(); };
    const auto writeChunk = [&](const char *data, std::size_t size) {
        if (::write(fd, data, size) != ssize_t(size))
            return false;
        unsynced += size;
        if (unsynced < syncEvery)
            return true;
        unsynced = 0;
        if (!settled(syncing))
            return false;
        syncing = std::async(std::launch::async, [fd] { return ::fdatasync(fd) == 0; });
        return true;
    };
    // Two chunks in turn: the one handed on stays as it is while the other is filled.
    std::array<QByteArray, 2> chunks;
    for (QByteArray &each : chunks)
        each.reserve(chunk + chunk / 4);
    std::size_t current = 0;
    const auto handOn = [&] {
        if (!settled(writing))
            return false;
        const QByteArray &full = chunks[current];
        writing =
            std::async(std::launch::async, writeChunk, full.constData(), std::size_t(full.size()));
        current ^= 1;
        chunks[current].resize(0);
        return true;
    };
    const ScheduleListings listings(competitors);
    const LineList &lines = listings.rounds;
    bool made = true;
    for (int row = 0; made && row < lines.lineCount(); ++row) {
        lines.appendLine(row, chunks[current]);
        chunks[current].append("\r\n", 2);
        if (chunks[current].size() >= chunk)
            made = handOn();
    }
    if (made) {
        chunks[current].append("\r\n\r\n\r\n", 6);
        made = handOn();
    }
    const bool written = settled(writing) && made && settled(syncing) && ::fdatasync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed ||
        ::rename(building.constData(), QFile::encodeName(path).constData()) != 0) {
        ::unlink(building.constData());
        return false;
    }
    return syncFolderOf(path);
}

bool sameBytes(const QString &one, const QString &other)
{
    QFile a(one);
    QFile b(other);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.size() != b.size())
        return false;
    while (!a.atEnd())
        if (a.read(1 << 20) != b.read(1 << 20))
            return false;
    return true;
}

} // namespace PlainTextFile
