#pragma once

#include "schedulerows.h"

#include <QSqlDatabase>
#include <QString>
#include <map>
#include <vector>

struct sqlite3;

// A look into a store file from outside the windows, opened the way the program opens it
// (the file checked, then a connection of the program's kind), so that opening it is itself
// part of what is looked at. Reads go through the engine directly, as a million rows must
// be read fast.
class StoreLook
{
public:
    explicit StoreLook(const QString &path);
    ~StoreLook();
    StoreLook(const StoreLook &) = delete;
    StoreLook &operator=(const StoreLook &) = delete;

    // Whether the file opened and every read so far succeeded; problem() says what failed.
    bool sound() const { return m_problem.isEmpty(); }
    const QString &problem() const { return m_problem; }

    // The number of rows of every stored system.
    std::map<int, qint64> systemCounts();
    // The rows of one system in the order they were written.
    std::vector<StoredGame> rowsOf(int system);
    // The rows of one system by their row identifiers.
    std::map<qint64, StoredGame> rowsById(int system);
    // Every row by its row identifier.
    std::map<qint64, StoredGame> allRows();
    // The engine's own check of the file: "ok" when it is sound.
    QString quickCheck();

private:
    bool failed(const char *what);

    QString m_name;
    QSqlDatabase m_database;
    sqlite3 *m_handle = nullptr;
    QString m_problem;
};
