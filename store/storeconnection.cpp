#include "store/storeconnection.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QVariant>

#include <atomic>

namespace {

QString uniqueName(const char *purpose)
{
    static std::atomic<quint64> made{0};
    return QStringLiteral("store-%1-%2").arg(QLatin1String(purpose)).arg(++made);
}

sqlite3 *engineHandle(const QSqlDatabase &database)
{
    const QVariant handle = database.driver()->handle();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        return *static_cast<sqlite3 *const *>(handle.constData());
    return nullptr;
}

} // namespace

StoreConnection::StoreConnection(const QString &databaseName, const QString &connectOptions,
                                 const char *purpose)
    : m_name(uniqueName(purpose))
{
    m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    m_database.setDatabaseName(databaseName);
    m_database.setConnectOptions(connectOptions);
    if (m_database.open())
        m_handle = engineHandle(m_database);
}

StoreConnection::~StoreConnection()
{
    close();
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

QString StoreConnection::lastError() const
{
    return m_database.lastError().text();
}

void StoreConnection::close()
{
    m_handle = nullptr;
    m_database.close();
}
