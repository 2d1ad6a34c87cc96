#pragma once

#include "store/recordsource.h"
#include "store/statement.h"
#include "store/zrebrowcounts.h"

#include <QVariant>
#include <QtGlobal>

#include <memory>
#include <variant>
#include <vector>

class StoreConnection;

// Reads the rows of a record source a page at a time, in display order: a page opened from
// where it starts, then stepped through row by row. The grid's pages and a copy of its
// selection both read this way. Each statement is prepared once, when first needed, and
// reset when its page is closed or the next one opened, so none stays open between pages.
// Every row is the identifier, then Kolo, Bijeli, Crni and System (see columnOf()).
class ZrebPageCursor
{
public:
    // One order key's value (see RecordSource::orderKeys()): as read, or as the engine held it.
    using Key = std::variant<QVariant, Statement::KeptValue>;
    using Keys = std::vector<Key>;

    // Reads source through connection, which must outlive the cursor.
    ZrebPageCursor(StoreConnection &connection, const RecordSource &source);

    // Prepares every statement a page of the source may run, so that a long reading fails
    // before it hands over any row; false, the refusal recorded, where one cannot be.
    bool prepareAll();

    // Opens a page of at most rows rows: from the row at position first (from 0), from the
    // one fromEnd rows before the last (descending), right after or right before the row whose
    // order keys are given (before: descending), or from the row at place along the index,
    // across rounds and systems (place's system and round are whole numbers). False when the engine
    // refused, its refusal recorded on the connection.
    bool openCounted(qint64 first, qint64 rows);
    bool openCountedFromEnd(qint64 fromEnd, qint64 rows);
    bool openAfter(Keys keys, qint64 rows);
    bool openBefore(Keys keys, qint64 rows);
    bool openFromRound(const ZrebRowCounts::Place &place, qint64 rows);
    // The same, but only as far as place's round reaches.
    bool openInRound(const ZrebRowCounts::Place &place, qint64 rows);

    // Steps to the next row of the page: false at its end or when a step failed.
    bool next();
    // Whether the last step failed (rather than the page ending).
    bool stepFailed() const { return m_stepFailed; }
    // Ends the page, so that the statement holds nothing of the file until the next.
    void close();

    // The row stepped to; valid until the next step.
    const Statement &row() const { return *m_current; }
    // The order keys of that row, as the engine holds them; none where one is empty, since an
    // empty field compares with nothing.
    Keys keys() const;
    // Whether that row stands in the round of the system where the counts put place: both
    // fields whole numbers, and the same.
    bool standsAt(const ZrebRowCounts::Place &place) const;

    // The column of a row that holds an order key or field (a Schema::Field).
    static int columnOf(int key);

private:
    Statement &statement(const char *sql);
    // Opens sql, bound to before, the first keys of m_keys, then after.
    bool open(const char *sql, const QVariantList &before, std::size_t keys,
              const QVariantList &after);
    bool openPart();

    StoreConnection &m_connection;
    RecordSource m_source;
    std::vector<std::pair<const char *, std::unique_ptr<Statement>>> m_statements;
    Statement *m_current = nullptr;
    // A page after a row of every row is read in up to three parts, each a plain run along
    // the index: the rest of the row's round, the rest of its system, the systems after it.
    Keys m_keys;
    int m_part = 0;
    qint64 m_wanted = 0;
    qint64 m_read = 0;
    bool m_stepFailed = false;
};
