#pragma once

#include "store/schema.h"
#include "store/storeconnection.h"

#include <sqlite3.h>

// A transaction that rolls back unless it was committed.
class WriteTransaction
{
public:
    explicit WriteTransaction(StoreConnection &connection) : m_connection(connection)
    {
        m_begun = connection.run(Schema::beginWriting);
    }
    ~WriteTransaction()
    {
        // Past the connection's record, so the failure that ended the command stays its problem.
        sqlite3 *const db = m_connection.handle();
        if (m_begun && db && !sqlite3_get_autocommit(db))
            sqlite3_exec(db, Schema::rollback, nullptr, nullptr, nullptr);
    }
    WriteTransaction(const WriteTransaction &) = delete;
    WriteTransaction &operator=(const WriteTransaction &) = delete;

    bool begun() const { return m_begun; }
    bool commit() { return m_connection.run(Schema::commit); }

private:
    StoreConnection &m_connection;
    bool m_begun = false;
};
