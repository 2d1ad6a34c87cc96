#pragma once

#include "store/storefile.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <tuple>

// Kolo, Bijeli, Crni, System.
using StoredRow = std::tuple<int, int, int, int>;

// A store file in a folder of its own, prepared as the program prepares it, and a
// connection of the test's own to fill it and to look into it behind the grid's back.
class StoreFixture
{
public:
    StoreFixture() : m_path(StoreFile::pathIn(m_folder.path()))
    {
        m_problem = StoreFile::prepare(m_path).problem;
        QString error;
        m_check = StoreFile::open(m_path, m_checkName, &error);
        if (!error.isEmpty())
            m_problem = error;
    }
    ~StoreFixture()
    {
        m_check.close();
        m_check = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_checkName);
    }
    StoreFixture(const StoreFixture &) = delete;
    StoreFixture &operator=(const StoreFixture &) = delete;

    // Empty when the file is ready and the look-in connection open.
    const QString &problem() const { return m_problem; }
    const QString &path() const { return m_path; }
    QString folder() const { return m_folder.path(); }

    bool run(const QString &sql)
    {
        QSqlQuery query(m_check);
        if (query.exec(sql))
            return true;
        qWarning() << sql << query.lastError().text();
        return false;
    }

    // Adds the rows in the order given, in one transaction.
    bool insert(const QList<StoredRow> &rows)
    {
        if (!m_check.transaction())
            return false;
        QSqlQuery query(m_check);
        query.prepare(QStringLiteral("INSERT INTO Zreb (Kolo, Bijeli, Crni, System) "
                                     "VALUES (?, ?, ?, ?)"));
        for (const auto &[kolo, bijeli, crni, system] : rows) {
            query.addBindValue(kolo);
            query.addBindValue(bijeli);
            query.addBindValue(crni);
            query.addBindValue(system);
            if (!query.exec()) {
                qWarning() << query.lastError().text();
                m_check.rollback();
                return false;
            }
        }
        return m_check.commit();
    }

    // Every row with its rowid, in the order of rowid.
    QList<std::pair<qint64, StoredRow>> table()
    {
        QList<std::pair<qint64, StoredRow>> found;
        QSqlQuery query(QStringLiteral("SELECT rowid, Kolo, Bijeli, Crni, System FROM Zreb "
                                       "ORDER BY rowid"),
                        m_check);
        while (query.next())
            found.append({query.value(0).toLongLong(),
                          {query.value(1).toInt(), query.value(2).toInt(), query.value(3).toInt(),
                           query.value(4).toInt()}});
        return found;
    }

private:
    static QString uniqueName()
    {
        static int made = 0;
        return QStringLiteral("fixture-check-%1").arg(++made);
    }

    QTemporaryDir m_folder;
    QString m_path;
    QString m_problem;
    const QString m_checkName = uniqueName();
    QSqlDatabase m_check;
};

// The file's bytes, to show that a refused file stays exactly as it was.
inline QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The names in a folder, to show that nothing was left beside a file.
inline QStringList namesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}
