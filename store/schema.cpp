#include "store/schema.h"

namespace Schema {

QByteArray table()
{
    return QByteArrayLiteral("Zreb");
}

QByteArray fieldName(int field)
{
    return QByteArray(fieldNames.at(std::size_t(field)));
}

QByteArray fieldList()
{
    QByteArray list;
    for (const char *name : fieldNames)
        list += (list.isEmpty() ? "" : ", ") + QByteArray(name);
    return list;
}

QByteArray rowIdentifier()
{
    return QByteArrayLiteral("rowid");
}

QByteArray createTable()
{
    QByteArray columns;
    for (const char *name : fieldNames)
        columns += (columns.isEmpty() ? "" : ", ") + QByteArray(name) + " INTEGER";
    return "CREATE TABLE " + table() + " (" + columns + ") STRICT";
}

QByteArray createIndex()
{
    // Every view comes out in display order along it: system, round, white, black. The file
    // keeps the definition without IF NOT EXISTS, so a store made here and one given the
    // index later hold the same.
    return "CREATE INDEX IF NOT EXISTS " + table() + "DisplayOrder ON " + table() + " (" +
           fieldName(System) + ", " + fieldName(Round) + ", " + fieldName(White) + ", " +
           fieldName(Black) + ")";
}

QList<QByteArray> createStore()
{
    return QList<QByteArray>{createTable(), createIndex()} + addRowCounts();
}

QByteArray countTables()
{
    return "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = '" + table() +
           "' COLLATE NOCASE";
}

QByteArray countRowidFields()
{
    return "SELECT count(*) FROM pragma_table_xinfo('" + table() + "') WHERE name = '" +
           rowIdentifier() + "' COLLATE NOCASE";
}

QByteArray selectRows()
{
    return "SELECT " + rowIdentifier() + ", " + fieldList() + " FROM " + table();
}

QByteArray countRows()
{
    return "SELECT count(*) FROM " + table();
}

QByteArray oneRoundWhere()
{
    // Kolo and System are whole-number fields: "=" selects exactly the rows whose decimal
    // text is the number's, which is what a digit-only pattern match would select.
    return " WHERE " + fieldName(Round) + " = ? AND " + fieldName(System) + " = ?";
}

QByteArray selectPage(const QByteArray &where, const QList<QByteArray> &keys, PageStart start,
                      bool descending)
{
    QByteArray sql = selectRows() + where;
    if (start != PageStart::Counted) {
        QByteArray placeholders;
        for (qsizetype key = 0; key < keys.size(); ++key)
            placeholders += key == 0 ? "?" : ", ?";
        sql += (where.isEmpty() ? " WHERE (" : " AND (") + keys.join(", ") +
               (start == PageStart::After ? ") > (" : ") < (") + placeholders + ")";
    }
    QByteArray order;
    for (const QByteArray &key : keys)
        order += (order.isEmpty() ? "" : ", ") + key + (descending ? " DESC" : "");
    return sql + " ORDER BY " + order + " LIMIT ? OFFSET ?";
}

QByteArray insertRow()
{
    return "INSERT INTO " + table() + " (" + fieldList() + ") VALUES (?1, ?2, ?3, ?4)";
}

QByteArray findSystem()
{
    return "SELECT 1 FROM " + table() + " WHERE " + fieldName(System) + " = ?1 LIMIT 1";
}

QByteArray countSystem()
{
    return countRows() + " WHERE " + fieldName(System) + " = ?1";
}

QByteArray lowestRound()
{
    return "SELECT " + fieldName(Round) + " FROM " + table() + " WHERE " + fieldName(System) +
           " = ?1 AND " + fieldName(Round) + " IS NOT NULL ORDER BY " + fieldName(Round) +
           " LIMIT 1";
}

QByteArray highestRound()
{
    return "SELECT " + fieldName(Round) + " FROM " + table() + " WHERE " + fieldName(System) +
           " = ?1 AND " + fieldName(Round) + " IS NOT NULL ORDER BY " + fieldName(Round) +
           " DESC LIMIT 1";
}

QByteArray deleteRoundsUpTo()
{
    return "DELETE FROM " + table() + " WHERE " + fieldName(System) + " = ?1 AND " +
           fieldName(Round) + " <= ?2";
}

QByteArray deleteSystem()
{
    return "DELETE FROM " + table() + " WHERE " + fieldName(System) + " = ?1";
}

QByteArray deleteAll()
{
    return "DELETE FROM " + table();
}

namespace {

// The identifier at ?first and the four fields from ?first + 1 on; IS, so that an empty
// field matches only an empty one.
QByteArray matchingRow(int first)
{
    QByteArray terms = rowIdentifier() + " = ?" + QByteArray::number(first);
    for (int field = 0; field < FieldCount; ++field)
        terms += " AND " + fieldName(field) + " IS ?" + QByteArray::number(first + 1 + field);
    return terms;
}

} // namespace

QByteArray updateShownRow(int field)
{
    return "UPDATE " + table() + " SET " + fieldName(field) + " = ?1 WHERE " + matchingRow(2);
}

QByteArray findShownRow()
{
    return "SELECT 1 FROM " + table() + " WHERE " + matchingRow(1);
}

namespace {

// A row is counted when its system and round are whole numbers; row names NEW or OLD.
QByteArray counted(const char *row)
{
    return "typeof(" + QByteArray(row) + "." + fieldName(System) + ") = 'integer' AND typeof(" +
           QByteArray(row) + "." + fieldName(Round) + ") = 'integer'";
}

// The counts' changes for a row (NEW or OLD) coming in or going, where the row is counted
// (when) or where it is not.
QByteArray countedIn(const char *row, const QByteArray &when)
{
    const QByteArray system = QByteArray(row) + "." + fieldName(System);
    const QByteArray round = QByteArray(row) + "." + fieldName(Round);
    return "INSERT INTO " + systemRowsTable() + " (System, Rows) SELECT " + system + ", 1 WHERE " +
           when + " ON CONFLICT (System) DO UPDATE SET Rows = Rows + 1; " + "INSERT INTO " +
           roundRowsTable() + " (System, Kolo, Rows) SELECT " + system + ", " + round +
           ", 1 WHERE " + when + " ON CONFLICT (System, Kolo) DO UPDATE SET Rows = " + "Rows + 1; ";
}

QByteArray countedOut(const char *row, const QByteArray &when)
{
    const QByteArray system = QByteArray(row) + "." + fieldName(System);
    const QByteArray round = QByteArray(row) + "." + fieldName(Round);
    return "UPDATE " + systemRowsTable() + " SET Rows = Rows - 1 WHERE " + when +
           " AND System = " + system + "; UPDATE " + roundRowsTable() +
           " SET Rows = Rows - 1 WHERE " + when + " AND System = " + system +
           " AND Kolo = " + round + "; ";
}

QByteArray uncounted(int step, const QByteArray &when)
{
    return "UPDATE " + uncountedRowsTable() + " SET Rows = Rows " + (step > 0 ? "+" : "-") +
           " 1 WHERE " + when + "; ";
}

const char *const triggerNames[] = {"RowAdded", "UncountedRowAdded", "RowRemoved",
                                    "UncountedRowRemoved", "RowMoved"};
constexpr int triggerCount = int(std::size(triggerNames));

QByteArray triggerName(int name)
{
    return table() + triggerNames[name];
}

} // namespace

// Another program's saving and deleting go through the first four: each runs only where it
// has work, so a stored game costs two small updates beside its row. The file keeps each
// definition as written here, so the text also tells whether a store has the current ones.
QList<QByteArray> createRowCountTriggers()
{
    const auto trigger = [](int name, const QByteArray &event, const QByteArray &when,
                            const QByteArray &body) {
        return "CREATE TRIGGER " + triggerName(name) + " AFTER " + event + " ON " + table() +
               (when.isEmpty() ? QByteArray() : " WHEN " + when) + " BEGIN " + body + "END";
    };
    const QByteArray newCounted = counted("NEW");
    const QByteArray oldCounted = counted("OLD");
    const QByteArray always = "1";
    return {
        trigger(0, "INSERT", newCounted, countedIn("NEW", always)),
        trigger(1, "INSERT", "NOT (" + newCounted + ")", uncounted(1, always)),
        trigger(2, "DELETE", oldCounted, countedOut("OLD", always)),
        trigger(3, "DELETE", "NOT (" + oldCounted + ")", uncounted(-1, always)),
        trigger(4, "UPDATE OF " + fieldName(System) + ", " + fieldName(Round), {},
                countedOut("OLD", oldCounted) + uncounted(-1, "NOT (" + oldCounted + ")") +
                    countedIn("NEW", newCounted) + uncounted(1, "NOT (" + newCounted + ")")),
    };
}

QList<QByteArray> dropRowCountTriggers()
{
    QList<QByteArray> statements;
    for (int name = 0; name < triggerCount; ++name)
        statements << "DROP TRIGGER IF EXISTS " + triggerName(name);
    return statements;
}

namespace {

QByteArray countedInTable()
{
    return "typeof(" + fieldName(System) + ") = 'integer' AND typeof(" + fieldName(Round) +
           ") = 'integer'";
}

} // namespace

QByteArray systemRowsTable()
{
    return table() + "SystemRows";
}

QByteArray roundRowsTable()
{
    return table() + "RoundRows";
}

QByteArray uncountedRowsTable()
{
    return table() + "UncountedRows";
}

QList<QByteArray> addRowCounts()
{
    // Triggers of an earlier definition go first, so that the store ends with the current.
    QList<QByteArray> statements = dropRowCountTriggers();
    statements += {
        "CREATE TABLE IF NOT EXISTS " + systemRowsTable() +
            " (System INTEGER PRIMARY KEY, Rows INTEGER NOT NULL)",
        "CREATE TABLE IF NOT EXISTS " + roundRowsTable() +
            " (System INTEGER NOT NULL, Kolo INTEGER NOT NULL, Rows INTEGER NOT NULL, "
            "PRIMARY KEY (System, Kolo)) WITHOUT ROWID",
        "CREATE TABLE IF NOT EXISTS " + uncountedRowsTable() + " (Rows INTEGER NOT NULL)",
        "DELETE FROM " + systemRowsTable(),
        "DELETE FROM " + roundRowsTable(),
        "DELETE FROM " + uncountedRowsTable(),
    };
    statements += countEveryRound;
    statements += keepCountedRounds;
    statements += countSystems;
    statements += countUncountedRows;
    statements += forgetRoundCounting;
    statements += createRowCountTriggers();
    statements += setKeptShapeVersion;
    return statements;
}

QByteArray highestRowid()
{
    return "SELECT max(" + rowIdentifier() + ") FROM " + table();
}

QByteArray uncountedRows()
{
    return "SELECT Rows FROM " + uncountedRowsTable();
}

QByteArray systemRows()
{
    return "SELECT System, Rows FROM " + systemRowsTable() + " WHERE Rows > 0 ORDER BY System";
}

QByteArray roundRows()
{
    return "SELECT Kolo, Rows FROM " + roundRowsTable() + " WHERE System = ?1 ORDER BY Kolo";
}

QByteArray roundPage()
{
    return selectRows() + " WHERE " + fieldName(System) + " = ?1 AND " + fieldName(Round) +
           " = ?2 ORDER BY " + fieldName(White) + ", " + fieldName(Black) + ", " + rowIdentifier() +
           " LIMIT ?3 OFFSET ?4";
}

QByteArray restOfRound()
{
    return R"(SELECT rowid, Kolo, Bijeli, Crni, System FROM Zreb WHERE System = ?1 AND Kolo = ?2 AND (Bijeli, Crni, rowid) > (?3, ?4, ?5) ORDER BY System, Kolo, Bijeli, Crni, rowid LIMIT ?6)";
}

QByteArray restOfSystem()
{
    return R"(SELECT rowid, Kolo, Bijeli, Crni, System FROM Zreb WHERE System = ?1 AND Kolo > ?2 ORDER BY System, Kolo, Bijeli, Crni, rowid LIMIT ?3)";
}

QByteArray laterSystems()
{
    return R"(SELECT rowid, Kolo, Bijeli, Crni, System FROM Zreb WHERE System > ?1 ORDER BY System, Kolo, Bijeli, Crni, rowid LIMIT ?2)";
}

QByteArray isRowCounted()
{
    return "SELECT " + countedInTable() + " FROM " + table() + " WHERE " + rowIdentifier() +
           " = ?1";
}

QByteArray addRoundRows()
{
    return "INSERT INTO " + roundRowsTable() +
           " (System, Kolo, Rows) VALUES (?1, ?2, ?3) ON CONFLICT (System, Kolo) DO UPDATE SET "
           "Rows = Rows + excluded.Rows";
}

QByteArray addSystemRows()
{
    return "INSERT INTO " + systemRowsTable() +
           " (System, Rows) VALUES (?1, ?2) ON CONFLICT (System) DO UPDATE SET Rows = Rows + "
           "excluded.Rows";
}

QByteArray addUncountedRows()
{
    return "UPDATE " + uncountedRowsTable() + " SET Rows = Rows + ?1";
}

QByteArray subtractUncountedRows()
{
    return "UPDATE " + uncountedRowsTable() + " SET Rows = Rows - (?2 - coalesce((SELECT Rows " +
           "FROM " + systemRowsTable() + " WHERE System = ?1), 0))";
}

QList<QByteArray> removeSystemCounts()
{
    return {"DELETE FROM " + roundRowsTable() + " WHERE System = ?1",
            "DELETE FROM " + systemRowsTable() + " WHERE System = ?1"};
}

QList<QByteArray> emptyRowCounts()
{
    return {"DELETE FROM " + systemRowsTable(), "DELETE FROM " + roundRowsTable(),
            "UPDATE " + uncountedRowsTable() + " SET Rows = 0"};
}

} // namespace Schema
