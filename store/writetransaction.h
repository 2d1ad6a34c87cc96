#pragma once

#include <sqlite3.h>

// A transaction that rolls back unless it was committed.
class WriteTransaction
{
public:
    explicit WriteTransaction(sqlite3 *db) : m_db(db)
    {
        // IMMEDIATE takes the write lock now, so a busy file fails before any work is done.
        m_begun = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~WriteTransaction()
    {
        if (m_begun && !sqlite3_get_autocommit(m_db))
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    WriteTransaction(const WriteTransaction &) = delete;
    WriteTransaction &operator=(const WriteTransaction &) = delete;

    bool begun() const { return m_begun; }
    bool commit() { return sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK; }

private:
    sqlite3 *m_db;
    bool m_begun = false;
};
