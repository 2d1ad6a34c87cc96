#pragma once

#include "store/batchedinsert.h"
#include "store/storedgame.h"

#include <QString>

#include <memory>
#include <optional>

class StoreConnection;

// A new store written into an empty file in one transaction, from games handed in one by one:
// the table first, then the games, many to a statement, then the index and the row counts
// made once over all of them, as one sort and one count cost far less than keeping both up to
// date row by row. It uses a rollback journal
// rather than a write-ahead log, so that once the builder is gone the one file holds
// everything and can be renamed on its own. Nothing is kept unless finish() succeeds.
class StoreBuilder
{
public:
    // Opens the file, makes the store's table and begins the transaction; ready() says
    // whether that went through, and problem() why not.
    explicit StoreBuilder(const QString &path);
    // Rolls back whatever was not finished, then closes the file.
    ~StoreBuilder();
    StoreBuilder(const StoreBuilder &) = delete;
    StoreBuilder &operator=(const StoreBuilder &) = delete;

    bool ready() const { return m_ready; }
    // Why the last step failed, as the engine's refusal in the program's words.
    const QString &problem() const { return m_problem; }

    // Adds one game; false when the engine refused it (or the games before it, which go to
    // the engine many at a time).
    bool add(const StoredGame &game);
    // Keeps every game added; false (and nothing kept) when the engine refused.
    bool finish();

private:
    // Takes the connection's record of the refusal as problem(); false, for returning.
    bool recordRefusal();

    std::unique_ptr<StoreConnection> m_connection;
    std::optional<BatchedInsert> m_insert; // made once the table is there
    QString m_problem;
    bool m_ready = false;
    bool m_finished = false;
};
