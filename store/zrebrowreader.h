#pragma once

#include "store/recordsource.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

class ZrebTable;
struct sqlite3_stmt;

// A long stretch of the rows of a record source, in display order, read straight from the
// engine a page at a time and handed over one by one as the engine holds them, for work that
// walks many rows at once (a copy of the grid's selection). Where the store's row counts can
// be relied on, the stretch's first row is found from them; every later page starts right
// after the last row of the page before it, along the index. No statement stays open
// between pages.
class ZrebRowReader
{
public:
    static constexpr int pageSize = 4096;

    // The row being handed over; valid only while it is.
    class Row
    {
    public:
        // Appends the field (a Schema::Field) as the grid shows it, in UTF-8: a whole number
        // in decimal, a real number in its shortest form, text as it is, bytes read as UTF-8,
        // nothing for an empty field.
        void appendText(int field, QByteArray *text) const;
        // The same for a field that holds a whole number, the common case, written at at
        // (room for wholeLength bytes): the end of what was written; nullptr for any other
        // field, which appendText() then takes.
        char *writeWhole(int field, char *at) const;
        static constexpr int wholeLength = 20;

    private:
        friend class ZrebRowReader;
        explicit Row(sqlite3_stmt *statement) : m_statement(statement) {}
        sqlite3_stmt *m_statement;
    };

    // Takes each row in turn; false stops the reading.
    using Visit = std::function<bool(const Row &)>;

    // The rows of source in table, read through its standing connection; the table must
    // outlive the reader.
    ZrebRowReader(const ZrebTable &table, const RecordSource &source);

    // Hands over the rows at positions first to first + count - 1 (from 0), fewer where the
    // table holds fewer now; how many were handed over. Nothing, and *error set to a
    // sentence that names the file, when they cannot be read.
    std::optional<qint64> read(qint64 first, qint64 count, const Visit &visit, QString *error);

private:
    std::optional<qint64> fail(QString *error) const;

    const ZrebTable &m_table;
    RecordSource m_source;
};
