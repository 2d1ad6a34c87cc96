#pragma once

#include <QString>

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
    bool failed();

    // Runs one statement, or several, without rows; false (and problem() set) on a refusal.
    bool run(const char *sql);
    // Runs the statements in order up to the first refusal; false (and problem() set) there.
    bool run(std::span<const char *const> statements);

    // Closes the connection before it goes out of scope, so its file can be renamed.
    void close();

    // How many connections of the program are open now.
    static int openCount();

private:
    sqlite3 *m_db = nullptr;
    QString m_problem;
};
