#pragma once

#include <QSqlDatabase>
#include <QString>

struct sqlite3;

// A connection of its own to one database file, made under a name no other connection of the
// process uses, and closed and removed again when it goes out of scope. Queries and
// statements on it must be gone before then.
class StoreConnection
{
public:
    // Opens databaseName (a path, or an SQLite URI when the options allow one) with the
    // driver's connect options; purpose becomes part of the connection's name.
    StoreConnection(const QString &databaseName, const QString &connectOptions,
                    const char *purpose);
    ~StoreConnection();
    StoreConnection(const StoreConnection &) = delete;
    StoreConnection &operator=(const StoreConnection &) = delete;

    bool isOpen() const { return m_database.isOpen(); }
    // Why opening or the last statement failed, as the driver says it.
    QString lastError() const;

    const QString &name() const { return m_name; }
    QSqlDatabase &database() { return m_database; }
    // The engine's own handle, for work the driver does not offer; null when not open.
    sqlite3 *handle() const { return m_handle; }

    // Closes the connection before it goes out of scope, so its file can be renamed.
    void close();

private:
    QString m_name;
    QSqlDatabase m_database;
    sqlite3 *m_handle = nullptr;
};
