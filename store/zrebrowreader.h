#pragma once

#include "store/recordsource.h"
#include "store/zrebpages.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

class Statement;
class ZrebTable;

// A long stretch of the rows of a record source, in display order, read straight from the
// engine a page at a time and handed over one by one as the engine holds them, for work that
// walks many rows at once (a copy of the grid's selection). The stretch is the one the grid
// showed: it is read from its first row as shown, found by its order keys, and along the index
// every later page starts right after the last row of the page before it. It is handed over
// only while the store holds it as shown: the same first and last row, as many rows between,
// and, where the grid's rows are placed by the store's row counts, every row in the round the
// counts put it in, as the grid's own pages check. No statement stays open between pages.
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
        explicit Row(const Statement &statement) : m_statement(statement) {}
        const Statement &m_statement;
    };

    // Takes each row in turn; false stops the reading.
    using Visit = std::function<bool(const Row &)>;

    // A stretch of rows as the grid showed it: the position of its first row (from 0), how
    // many rows it has, and its first and last row as shown, none where the grid could not
    // show them.
    struct Shown
    {
        qint64 first = 0;
        qint64 count = 0;
        std::optional<ZrebPages::Row> firstRow;
        std::optional<ZrebPages::Row> lastRow;
    };

    enum class Reading {
        Read,    // every row shown was handed over, or the visit stopped the reading
        Changed, // the store no longer holds the rows as shown; some may have been handed over
        Failed,  // the rows could not be read
    };

    // The rows of source in table, read through its standing connection; the table must
    // outlive the reader.
    ZrebRowReader(const ZrebTable &table, const RecordSource &source);

    // Hands over the rows of the stretch shown, in display order. Failed, and *error set to a
    // sentence that names the file, when they cannot be read.
    Reading read(const Shown &shown, const Visit &visit, QString *error);

    // Whether the last read found the store's row counts wrong, so that the grid is to leave
    // them aside.
    bool countsFoundWrong() const { return m_countsFoundWrong; }

private:
    class PageHandOver;

    Reading fail(QString *error) const;

    const ZrebTable &m_table;
    RecordSource m_source;
    bool m_countsFoundWrong = false;
};
