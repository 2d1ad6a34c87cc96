#pragma once

#include "store/cellwrite.h"
#include "store/recordsource.h"
#include "store/zrebrowcounts.h"

#include <QString>

#include <memory>
#include <optional>
#include <utility>

class StoreConnection;

// The table Zreb of one store file as the data control's grid reads and changes it, over one
// standing connection: opened when first needed, opened anew for another file, closed with
// the table.
class ZrebTable
{
public:
    ZrebTable();
    ~ZrebTable();
    ZrebTable(const ZrebTable &) = delete;
    ZrebTable &operator=(const ZrebTable &) = delete;

    // Makes the store file at path ready (created when absent) and opens it, unless it is
    // open already. On failure sets *error to a sentence for the user that names the file.
    bool open(const QString &path, QString *error);
    void close();
    bool isOpen() const;
    // The file open now, or empty.
    const QString &path() const { return m_path; }
    // The standing connection, or null when closed.
    StoreConnection *connection() const { return m_connection.get(); }

    // How many rows the source selects; nothing, and *error set to a sentence naming the
    // file, when they cannot be counted. Every row is counted from the store's row counts
    // where it keeps counts that can be relied on, which are read anew each time, unless
    // they were found wrong: then every count is a plain one until trustCountsAgain().
    std::optional<int> count(const RecordSource &source, QString *error);
    // The row counts the last count of every row read; empty when it read none.
    const ZrebRowCounts &rowCounts() const { return m_rowCounts; }

    // The row counts were found wrong, by a count or by a page read from them: they are left
    // aside. Whether that happened since the last call, once.
    void distrustCounts();
    bool takeCountsFoundWrong() { return std::exchange(m_countsFoundWrong, false); }
    // The counts were made anew, and may be relied on again.
    void trustCountsAgain() { m_countsDistrusted = false; }

    // Sets one field of the row whose identifier is rowid, while it still holds what was
    // shown (see CellWrite::write).
    CellWrite::Outcome write(qint64 rowid, const std::array<QVariant, 4> &shown, int field,
                             qint16 value, QString *error);

private:
    QString m_path;
    std::unique_ptr<StoreConnection> m_connection;
    ZrebRowCounts m_rowCounts;
    bool m_countsDistrusted = false;
    bool m_countsFoundWrong = false;
};
