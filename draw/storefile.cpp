#include "storefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>

namespace StoreFile {

namespace {

constexpr int busyTimeoutMs = 5000;
const QByteArray sqliteHeader("SQLite format 3\0", 16);

QString tr(const char *text)
{
    return QCoreApplication::translate("StoreFile", text);
}

// A connection that lives for one look or one creation and is removed afterwards.
class ScratchConnection
{
public:
    ScratchConnection(const QString &uri, const QString &options)
        : m_name(QStringLiteral("storefile-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(uri);
        db.setConnectOptions(options);
        m_opened = db.open();
        if (!m_opened)
            m_error = db.lastError().text();
    }
    ~ScratchConnection()
    {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    bool opened() const { return m_opened; }
    const QString &error() const { return m_error; }
    QSqlDatabase database() const { return QSqlDatabase::database(m_name, false); }

private:
    QString m_name;
    bool m_opened = false;
    QString m_error;
};

// The file as an SQLite URI that never creates a missing file.
QString uriFor(const QString &path, const char *mode)
{
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded) +
           QStringLiteral("?mode=") + QLatin1String(mode);
}

Status foreign(const QString &path, const QString &why)
{
    return {false, tr("The file %1 is not a database of this program (%2). It was left as it is.")
                       .arg(QDir::toNativeSeparators(path), why)};
}

Status checkTable(const QString &path)
{
    ScratchConnection look(uriFor(path, "ro"),
                           QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY;"
                                          "QSQLITE_BUSY_TIMEOUT=%1")
                               .arg(busyTimeoutMs));
    if (!look.opened())
        return {false, tr("The database %1 cannot be opened: %2")
                           .arg(QDir::toNativeSeparators(path), look.error())};
    QSqlQuery query(look.database());
    if (!query.exec(QStringLiteral("PRAGMA table_info(Zreb)")))
        return foreign(path, query.lastError().text());
    QSet<QString> fields;
    while (query.next())
        fields << query.value(1).toString().toLower();
    for (const char *field : {"kolo", "bijeli", "crni", "system"})
        if (!fields.contains(QLatin1String(field)))
            return foreign(path, tr("it has no table Zreb with the fields Kolo, Bijeli, Crni and "
                                    "System"));
    return {true, {}};
}

// Builds the new store beside its final name and moves it there whole, so that a
// half-made store never stands under the store's name.
Status create(const QString &path)
{
    const QString building = path + QStringLiteral(".new");
    QFile::remove(building);
    {
        ScratchConnection make(uriFor(building, "rwc"), QStringLiteral("QSQLITE_OPEN_URI"));
        if (!make.opened())
            return {false, tr("The database %1 cannot be created: %2")
                               .arg(QDir::toNativeSeparators(path), make.error())};
        QSqlQuery query(make.database());
        for (const char *statement :
             {"CREATE TABLE Zreb (Kolo INTEGER, Bijeli INTEGER, Crni INTEGER, System INTEGER) "
              "STRICT",
              "CREATE INDEX ZrebDisplayOrder ON Zreb (System, Kolo, Bijeli, Crni)",
              "PRAGMA journal_mode=WAL"}) {
            if (!query.exec(QLatin1String(statement))) {
                const QString why = query.lastError().text();
                query.finish();
                return {false, tr("The database %1 cannot be created: %2")
                                   .arg(QDir::toNativeSeparators(path), why)};
            }
        }
    }
    if (!QFile::rename(building, path)) {
        QFile::remove(building);
        if (QFileInfo::exists(path))
            return prepare(path);
        return {false, tr("The database %1 cannot be created in its folder.")
                           .arg(QDir::toNativeSeparators(path))};
    }
    return {true, {}};
}

} // namespace

QString fileName()
{
    return QStringLiteral("data.mdb");
}

QString pathIn(const QString &programFolder)
{
    return QDir(programFolder).filePath(fileName());
}

Status prepare(const QString &path)
{
    if (!QFileInfo::exists(path))
        return create(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {false, tr("The database %1 cannot be read: %2")
                           .arg(QDir::toNativeSeparators(path), file.errorString())};
    if (file.read(sqliteHeader.size()) != sqliteHeader)
        return foreign(path, tr("it is not an SQLite database"));
    file.close();
    return checkTable(path);
}

QSqlDatabase open(const QString &path, const QString &connectionName, QString *error)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    db.setDatabaseName(uriFor(path, "rw"));
    db.setConnectOptions(
        QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
    if (!db.open()) {
        if (error)
            *error = tr("The database %1 cannot be opened: %2")
                         .arg(QDir::toNativeSeparators(path), db.lastError().text());
        return db;
    }
    QSqlQuery pragmas(db);
    // WAL lets the grid read while a command writes; FULL makes a finished save survive a
    // power cut. A file that cannot take WAL (read-only) still serves reading.
    pragmas.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    pragmas.exec(QStringLiteral("PRAGMA synchronous=FULL"));
    return db;
}

} // namespace StoreFile
