#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>

// The table the store keeps and the statements the program runs on it. The table and its
// fields keep the names the store file has always had; every statement is written here.
namespace Schema {

// The fields of a stored game, in the order the grid shows them and statements list them.
enum Field { Round, White, Black, System, FieldCount };

// "Zreb".
QByteArray table();
// The fields' names in the table, in the order of Field; the old Access-format file names
// them the same.
inline constexpr std::array<const char *, FieldCount> fieldNames{"Kolo", "Bijeli", "Crni",
                                                                 "System"};
// The field's name in the table: Kolo, Bijeli, Crni or System.
QByteArray fieldName(int field);
// "Kolo, Bijeli, Crni, System".
QByteArray fieldList();
// "rowid": what tells rows apart, the last of the keys that order them and what a cell edit
// finds its row by.
QByteArray rowIdentifier();

// Making a new store: the table, and the index where it is missing.
QByteArray createTable();
QByteArray createIndex();
// Everything a new store is made of, the table, its index and the row counts (declared
// below): run in one transaction, in this order, before any row is stored.
QList<QByteArray> createStore();

// Whether the table is there at all: one count of the tables of that name.
QByteArray countTables();
// How many of the table's fields are named as the rows' identifier, in any case.
QByteArray countRowidFields();
// The rows' identifier and the four fields, every row; a WHERE or ORDER BY may follow.
QByteArray selectRows();
// Counts rows; a WHERE may follow.
QByteArray countRows();
// " WHERE …" selecting the rows of one round (?) of one system (?).
QByteArray oneRoundWhere();

// Where a page of rows starts along its order keys: a number of rows from the first, or
// right after or right before the row whose keys are bound.
enum class PageStart { Counted, After, Before };
// One page of the rows that where selects (oneRoundWhere(), or empty for every row), ordered
// by keys, all of them descending when asked. Bound in order: where's values, then for After
// and Before one value per key, then how many rows and how many rows to pass over.
QByteArray selectPage(const QByteArray &where, const QList<QByteArray> &keys, PageStart start,
                      bool descending);

// ?1 Kolo, ?2 Bijeli, ?3 Crni, ?4 System.
QByteArray insertRow();
// Whether a system (?1) has a row.
QByteArray findSystem();
// The rows of a system (?1), and its lowest and highest round.
QByteArray countSystem();
QByteArray lowestRound();
QByteArray highestRound();
// The rows of a system (?1) up to a round (?2), and every row of a system (?1).
QByteArray deleteRoundsUpTo();
QByteArray deleteSystem();
QByteArray deleteAll();

// Sets one field (?1) of the row whose identifier is ?2 and whose four fields still hold ?3,
// ?4, ?5 and ?6 (an empty field matches an empty one).
QByteArray updateShownRow(int field);
// Whether the row whose identifier is ?1 holds ?2, ?3, ?4 and ?5.
QByteArray findShownRow();

// The row counts kept beside Zreb, so that the grid counts and finds rows without reading
// them: the rows of every system, of every round of a system, and of the rows these leave
// out (a System or Kolo that is not a whole number), kept by triggers in the transaction of
// every change, also one made by another program; the program's own saving and deleting of
// whole systems write them once instead (CommandCounts).
QByteArray systemRowsTable();
QByteArray roundRowsTable();
QByteArray uncountedRowsTable();
// Makes the tables and triggers where they are missing, counts what is stored and sets the
// kept shape's version: run in one transaction, in this order, after createIndex() where
// keptShapeInPlace finds no index that serves display order.
QList<QByteArray> addRowCounts();
// The counting in addRowCounts(): every round's rows, counted and not, in one pass along the
// index into a table of the connection's own, from which the counts are then written.
inline constexpr char countEveryRound[] = R"(
CREATE TEMP TABLE ZrebRoundCounting AS
SELECT System, Kolo, count(*) AS Rows,
       sum(typeof(System) = 'integer' AND typeof(Kolo) = 'integer') AS Counted
  FROM Zreb GROUP BY System, Kolo
)";
inline constexpr char keepCountedRounds[] = R"(
INSERT INTO ZrebRoundRows (System, Kolo, Rows)
SELECT System, Kolo, Counted FROM temp.ZrebRoundCounting WHERE Counted > 0
)";
inline constexpr char countSystems[] = R"(
INSERT INTO ZrebSystemRows (System, Rows) SELECT System, sum(Rows) FROM ZrebRoundRows GROUP BY System
)";
inline constexpr char countUncountedRows[] = R"(
INSERT INTO ZrebUncountedRows (Rows) SELECT coalesce(sum(Rows - Counted), 0) FROM temp.ZrebRoundCounting
)";
inline constexpr char forgetRoundCounting[] = R"(DROP TABLE temp.ZrebRoundCounting)";

// Whether the file holds what the program keeps beside Zreb as a whole, as this version of
// the program defines it, then whether it has an index that serves display order: 1 or 0
// each. The file's user_version names the definition the counts'
// tables, their triggers and the index were made by, and is set in the transaction that
// makes them, so one number tells a store of this definition from one of an earlier or
// later; each part is looked for by its name, so that one another program dropped is made
// again. Any index on Zreb whose keys begin with System, Kolo, Bijeli and Crni, ascending and
// compared as bytes, serves the display order as well as the program's own.
inline constexpr char keptShapeInPlace[] = R"(
WITH served (indexed) AS (
SELECT EXISTS (SELECT 1 FROM pragma_index_list('Zreb') AS ix
                WHERE ix.partial = 0 AND ix."unique" = 0
                  AND (SELECT count(*) FROM pragma_index_xinfo(ix.name) AS col
                        WHERE col.key = 1 AND col.desc = 0 AND col.coll = 'BINARY'
                          AND ((col.seqno = 0 AND col.name = 'System' COLLATE NOCASE)
                            OR (col.seqno = 1 AND col.name = 'Kolo' COLLATE NOCASE)
                            OR (col.seqno = 2 AND col.name = 'Bijeli' COLLATE NOCASE)
                            OR (col.seqno = 3 AND col.name = 'Crni' COLLATE NOCASE))) = 4))
SELECT (SELECT user_version FROM pragma_user_version) = 1
   AND (SELECT count(*) FROM sqlite_schema
         WHERE (type, name) IN (VALUES ('table', 'ZrebSystemRows'), ('table', 'ZrebRoundRows'),
                                       ('table', 'ZrebUncountedRows'),
                                       ('trigger', 'ZrebRowAdded'),
                                       ('trigger', 'ZrebUncountedRowAdded'),
                                       ('trigger', 'ZrebRowRemoved'),
                                       ('trigger', 'ZrebUncountedRowRemoved'),
                                       ('trigger', 'ZrebRowMoved'))) = 8
   AND indexed,
       indexed
  FROM served
)";
// Sets the version keptShapeInPlace looks for.
inline constexpr char setKeptShapeVersion[] = R"(PRAGMA user_version = 1)";
// The triggers, made anew, and taken out where they are.
QList<QByteArray> createRowCountTriggers();
QList<QByteArray> dropRowCountTriggers();
// The highest row identifier, about the number of rows, found without reading them.
QByteArray highestRowid();
// The rows left out of the counts.
QByteArray uncountedRows();
// Every system with its rows, in display order.
QByteArray systemRows();
// Every system the counts name, with its rows, in display order, also those held at none
// or fewer: what the counts are checked by.
inline constexpr char keptSystemRows[] =
    R"(SELECT System, Rows FROM ZrebSystemRows ORDER BY System)";
// As many rows as Zreb could hold at most: its row identifiers are distinct whole numbers,
// so no more than span from the lowest to the highest. Found without reading the rows.
inline constexpr char rowidSpan[] =
    R"(SELECT coalesce((SELECT max(rowid) FROM Zreb) - (SELECT min(rowid) FROM Zreb) + 1, 0))";
// The system and round of the first and of the last row in display order, along the index,
// and whether that row is counted (1 or 0); no row when Zreb is empty.
inline constexpr char firstPlace[] =
    R"(SELECT System, Kolo, typeof(System) = 'integer' AND typeof(Kolo) = 'integer' FROM Zreb ORDER BY System, Kolo LIMIT 1)";
inline constexpr char lastPlace[] =
    R"(SELECT System, Kolo, typeof(System) = 'integer' AND typeof(Kolo) = 'integer' FROM Zreb ORDER BY System DESC, Kolo DESC LIMIT 1)";
// The rows in display order from round ?2 of system ?1 on, along the index: ?3 rows from the
// ?4th row of that round on. Read this way, each row shows whether the counts put it where
// it is.
inline constexpr char pageFromRound[] =
    R"(SELECT rowid, Kolo, Bijeli, Crni, System FROM Zreb WHERE (System, Kolo) >= (?1, ?2) ORDER BY System, Kolo, Bijeli, Crni, rowid LIMIT ?3 OFFSET ?4)";
// Every round (with its rows) of a system ?1, in display order, also those held at none.
QByteArray roundRows();
// The rows of round ?2 of system ?1, in display order: ?3 rows from the ?4th on.
QByteArray roundPage();
// What a long reading of every row takes up after the last row it has read, in display
// order and at most the number bound last: the rest of its round (?1 system, ?2 round, after
// ?3 Bijeli, ?4 Crni, ?5 rowid; ?6 rows), then the rest of its system (?1 system, after round
// ?2; ?3 rows), then the systems after it (after ?1; ?2 rows). Each is a plain run along the
// index from where it starts.
QByteArray restOfRound();
QByteArray restOfSystem();
QByteArray laterSystems();
// Empties the counts, with the table, in "Delete All".
QList<QByteArray> emptyRowCounts();

// What a command of the program's own writes in place of the triggers. Whether the row whose
// identifier is ?1 is counted: 1 or 0.
QByteArray isRowCounted();
// Adds ?3 rows to round ?2 of system ?1; ?2 rows to system ?1; ?1 rows left out of the counts.
QByteArray addRoundRows();
QByteArray addSystemRows();
QByteArray addUncountedRows();
// After every row of system ?1 was deleted, ?2 of them: those the counts did not hold go
// from the rows left out, then the system's counts go. Run in this order.
QByteArray subtractUncountedRows();
QList<QByteArray> removeSystemCounts();

} // namespace Schema
