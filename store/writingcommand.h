#pragma once

#include "store/commandcounts.h"
#include "store/rowcounttriggersoff.h"
#include "store/storeconnection.h"
#include "store/writetransaction.h"

#include <QString>

#include <memory>
#include <optional>

// What every writing command of the program's own (saving a system, deleting one, "Delete
// All") begins and ends with: the store opened, a write transaction begun on it and the
// row-count triggers off for it, with the counts in the command's hands; then the triggers
// on again and the transaction committed. Gone without commit(), the transaction rolls back,
// the triggers with it.
class WritingCommand
{
public:
    explicit WritingCommand(const QString &storePath);
    WritingCommand(const WritingCommand &) = delete;
    WritingCommand &operator=(const WritingCommand &) = delete;

    // Whether the command may begin; when not, or when a step or commit() failed, problem()
    // says why, in the program's words.
    bool ready() const { return m_ready; }
    QString problem() const;

    StoreConnection &connection() { return *m_connection; }
    CommandCounts &counts() { return *m_counts; }

    // Puts the counting triggers back and commits.
    bool commit();

private:
    QString m_opening; // why the store did not open; before the connection, which reports into it
    std::unique_ptr<StoreConnection> m_connection;
    std::optional<WriteTransaction> m_transaction;
    std::optional<RowCountTriggersOff> m_triggersOff;
    std::optional<CommandCounts> m_counts;
    bool m_ready = false;
};
