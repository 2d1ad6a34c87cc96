/*
 * Opens, uses and closes one SQLite handle, copying the engine's error into m_problem when a step
 * fails. m_db is null after a failed open or after close(), and g_open counts the handles held in
 * between across all instances. readStart() stands apart: it needs no connection and reads raw
 * bytes through the engine's default file layer.
 */
#include "store/storeconnection.h"

#include "store/engineproblem.h"
#include "store/schema.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <sqlite3.h>
#include <vector>

namespace {

std::atomic<int> g_open{0};

} // namespace

StoreConnection::StoreConnection(const QString &file, int openFlags, int busyTimeoutMs)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, openFlags, nullptr) !=
        SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the reason and must be closed.
        // The reason is read first, as closing frees it; a null handle means there was no memory
        // for one.
        m_problem = db ? EngineProblem::of(db)
                       : QCoreApplication::translate(
                             "StoreConnection", "The database engine could not make a connection.");
        sqlite3_close(db);
        return;
    }
    m_db = db;
    ++g_open;
    if (busyTimeoutMs > 0)
        sqlite3_busy_timeout(m_db, busyTimeoutMs);
}

StoreConnection::~StoreConnection()
{
    close();
}

bool StoreConnection::recordRefusal()
{
    m_problem = EngineProblem::of(m_db);
    return false;
}

bool StoreConnection::run(const char *sql)
{
    return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK || recordRefusal();
}

void StoreConnection::rollbackKeepingProblem()
{
    // Autocommit is off only inside a transaction. Some errors, such as a full disk, can make the
    // engine roll back by itself, and another rollback would then fail. The result here is
    // ignored, so m_problem stays as it was.
    if (m_db && !sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, Schema::rollback, nullptr, nullptr, nullptr);
}

qint64 StoreConnection::changes() const
{
    return sqlite3_changes64(m_db);
}

qint64 StoreConnection::lastInsertedRowid() const
{
    return sqlite3_last_insert_rowid(m_db);
}

bool StoreConnection::isReadOnly() const
{
    return sqlite3_db_readonly(m_db, "main") == 1;
}

bool StoreConnection::foundNoDatabase() const
{
    return EngineProblem::isNoDatabase(m_db);
}

void StoreConnection::setProgressReport(int steps, int (*report)(void *), void *context)
{
    sqlite3_progress_handler(m_db, report ? steps : 0, report, context);
}

bool StoreConnection::run(std::span<const char *const> statements)
{
    for (const char *statement : statements)
        if (!run(statement))
            return false;
    return true;
}

void StoreConnection::close()
{
    if (!m_db)
        return;
    // Every statement is finalized by then; a close that the engine refused would leave the
    // file's locks held, so it is closed as soon as the last one goes.
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    --g_open;
}

int StoreConnection::openCount()
{
    return g_open;
}

StoreConnection::StartRead StoreConnection::readStart(const QString &path, char *start, int size)
{
    sqlite3_vfs *const vfs = sqlite3_vfs_find(nullptr);
    if (!vfs)
        return {StartRead::NoFileLayer};
    // The layer reads parameters after the name, so the name ends in several zeros; it must
    // live until the file is closed.
    const QByteArray name =
        QFile::encodeName(QFileInfo(path).absoluteFilePath()) + QByteArray(4, '\0');
    // The division rounds down, so one element is added: 120 bytes in units of 16 give 7 + 1 = 8
    // units, or 128 bytes. The element type keeps the buffer aligned for the layer's file
    // structure.
    std::vector<std::max_align_t> space(std::size_t(vfs->szOsFile) / sizeof(std::max_align_t) + 1);
    auto *file = reinterpret_cast<sqlite3_file *>(space.data());
    int flags = 0;
    if (vfs->xOpen(vfs, name.constData(), file, SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_READONLY,
                   &flags) != SQLITE_OK) {
        // errno is taken before xClose() can change it. A failed open may still have set pMethods,
        // and the file must then be closed all the same.
        const int error = errno;
        if (file->pMethods)
            file->pMethods->xClose(file);
        return {StartRead::Unopened, error};
    }
    const int read = file->pMethods->xRead(file, start, size, 0);
    file->pMethods->xClose(file);
    if (read == SQLITE_IOERR_SHORT_READ)
        return {StartRead::Short};
    return {read == SQLITE_OK ? StartRead::Read : StartRead::Unreadable};
}
