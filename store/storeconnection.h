#pragma once

#include <QString>
#include <QtGlobal>

#include <span>

struct sqlite3;

// One connection of the engine to one database file, owning its sqlite3*: opened when made,
// closed when it goes out of scope. Every read and write goes through a Statement on it (or
// run()); the first failure of each is recorded here at once, in the program's words, so
// that what finalizing a statement or a later call does to the engine's error never hides
// it. Statements on it must be gone before it closes.
class StoreConnection
{
public:
    // Opens file (a path, or an SQLite URI where flags hold SQLITE_OPEN_URI) with the engine's
    // open flags; a busy timeout in milliseconds, when above none, makes a statement wait that
    // long for another program's lock before it fails as busy.
    StoreConnection(const QString &file, int openFlags, int busyTimeoutMs = 0);
    ~StoreConnection();
    StoreConnection(const StoreConnection &) = delete;
    StoreConnection &operator=(const StoreConnection &) = delete;

    bool isOpen() const { return m_db != nullptr; }
    sqlite3 *handle() const { return m_db; }

    // Why opening, or the last step that failed, failed: EngineProblem's sentence, read when
    // it failed.
    const QString &problem() const { return m_problem; }
    // Records the engine's last refusal as problem(); false, for returning.
    bool recordRefusal();

    // Runs one statement, or several, without rows; false (and problem() set) on a refusal.
    bool run(const char *sql);
    // Rolls back the transaction open on the connection, if one is, past the record of
    // problem(): the failure that ended the command stays the problem told.
    void rollbackKeepingProblem();

    // The rows the last INSERT, UPDATE or DELETE changed, triggers' rows left out.
    qint64 changes() const;
    // The row identifier the last INSERT on the connection gave.
    qint64 lastInsertedRowid() const;
    // Whether the file is open for reading only, by its permissions or its folder's.
    bool isReadOnly() const;
    // Whether the last step failed because the file is no database at all.
    bool foundNoDatabase() const;
    // Calls report(context) every steps of the engine's steps while a statement runs, which
    // stops the statement when report returns non-zero; a null report calls nothing.
    void setProgressReport(int steps, int (*report)(void *), void *context);
    // Runs the statements in order up to the first refusal; false (and problem() set) there.
    bool run(std::span<const char *const> statements);

    // Closes the connection before it goes out of scope, so its file can be renamed.
    void close();

    // How many connections of the program are open now.
    static int openCount();

    // How reading the start of a file went (see readStart()); error is the system's errno
    // where the file could not be opened.
    struct StartRead
    {
        enum Outcome { Read, Short, NoFileLayer, Unopened, Unreadable } outcome = Read;
        int error = 0;
    };
    // Reads the first size bytes of the file into start through the engine's own file layer,
    // never by opening and closing the file directly: locks on a file belong to the whole
    // process, and closing any handle on it would drop those of this process's connections,
    // after which another program leaving the store would take their log away from under
    // them. The engine keeps such a handle open until they let go.
    static StartRead readStart(const QString &path, char *start, int size);

private:
    sqlite3 *m_db = nullptr;
    QString m_problem;
};
