#pragma once

#include "store/storedgame.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

class StoreConnection;

// Makes a database file as another program makes it: the statements run on a new file, and
// nothing of the program's own; false (with a warning naming the statement) when the engine
// refused one.
bool makeDatabase(const QString &path, const QStringList &statements);

// A look into a store file from outside the windows, opened the way the program opens it
// (the file made ready, then a connection of the program's kind), so that opening it is
// itself part of what is looked at; or opened as the file is, so that the look changes
// nothing another program made. Reads go through the engine directly, as a million rows
// must be read fast; a test can also change the table behind the program's back.
class StoreLook
{
public:
    enum class Opening {
        Prepared, // made ready as the program makes it
        AsItIs,   // an existing file, neither made ready nor changed by the opening
        ReadOnly, // an existing file as it is, and nothing written to it
    };

    explicit StoreLook(const QString &path, Opening opening = Opening::Prepared);
    ~StoreLook();
    StoreLook(const StoreLook &) = delete;
    StoreLook &operator=(const StoreLook &) = delete;

    // Whether the file opened and every read so far succeeded; problem() says what failed.
    bool sound() const { return m_problem.isEmpty(); }
    const QString &problem() const { return m_problem; }

    // Runs a statement of the test's own; false (with a warning) when the engine refused.
    bool run(const QString &sql);
    // The rows a query of the test's own gives, every field read as a whole number.
    QList<QList<qint64>> numbers(const QString &sql);
    // The first field of every row a query of the test's own gives, read as text.
    QStringList names(const QString &sql);
    // Every field of every row a query of the test's own gives, read as text.
    QList<QStringList> texts(const QString &sql);
    // Adds the games in the order given, in one transaction.
    bool insert(const QList<StoredGame> &games);

    // The number of rows of every stored system.
    std::map<int, qint64> systemCounts();
    // The rows of one system in the order they were written.
    std::vector<StoredGame> rowsOf(int system);
    // The rows of one system by their row identifiers.
    std::map<qint64, StoredGame> rowsById(int system);
    // Every row by its row identifier.
    std::map<qint64, StoredGame> allRows();
    // Every row with its identifier, in the order of the identifiers.
    QList<StoredRecord> table();
    // The engine's own check of the file: "ok" when it is sound.
    QString quickCheck();
    // The definition of every table, index and trigger the file holds, in the order of their
    // names: two stores of one shape have the same.
    QStringList definitions();
    // The rows of every system as the store's row counts hold them.
    std::map<int, qint64> keptSystemCounts();

private:
    bool failed(const char *what);
    // The first field of every row the statement reads, as text; preparing and running name
    // the step that failed.
    QStringList firstFieldTexts(const char *sql, const char *preparing, const char *running);
    // The (system, rows) pairs a statement reads.
    std::map<int, qint64> countsBySystem(const char *sql, const char *what);

    std::unique_ptr<StoreConnection> m_connection;
    QString m_problem;
};
