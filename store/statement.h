#pragma once

#include <QByteArray>
#include <QVariant>
#include <QtGlobal>

struct sqlite3;
struct sqlite3_stmt;

// One prepared statement of the engine, finalized when it goes out of scope so that its
// connection can close.
class Statement
{
public:
    Statement(sqlite3 *db, const QByteArray &sql);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    bool prepared() const { return m_statement != nullptr; }
    sqlite3_stmt *get() const { return m_statement; }

    // Binds a whole number to the placeholder ?index (from 1); false when the engine refused.
    bool bind(int index, qint64 value);
    // Binds a value as it was read: empty, a whole number, a real number, text or bytes.
    bool bind(int index, const QVariant &value);
    // One step: SQLITE_ROW, SQLITE_DONE or the engine's error code.
    int step();
    // Runs the statement to its end, ready to run again; false on any error.
    bool run();
    void reset();

    qint64 columnInt64(int column) const;
    int columnInt(int column) const;

private:
    sqlite3_stmt *m_statement = nullptr;
};
