#pragma once

#include <QByteArray>

#include <array>

// The table the store keeps, what the program keeps beside it, and every statement the program
// runs on them, each written here whole as the engine runs it. The table and its fields keep
// the names the store file has always had: Zreb (Kolo, Bijeli, Crni, System).
//
// Beside Zreb the program keeps the row counts, so that the grid counts and finds rows without
// reading them: the rows of every system (ZrebSystemRows), of every round of a system
// (ZrebRoundRows), and of the rows these leave out (ZrebUncountedRows: a System or Kolo that
// is not a whole number). Triggers keep them in the transaction of every change, also one
// made by another program. The program's own saving and deleting of whole systems take the
// triggers out for the transaction and write the counts once (RowCountTriggersOff): merely
// invoking a trigger costs about as much per row as the row's own insert, which for a
// system of half a million rows is more than a second. The file's user_version names the
// definition of the counts, their triggers and the index (rowCountSchemaIsCurrent).
namespace Schema {

// The fields of a stored game, in the order the grid shows them and statements list them.
enum Field { Round, White, Black, System, FieldCount };

inline QByteArray table()
{
    return QByteArrayLiteral("Zreb");
}
// The fields' names in the table, in the order of Field; the old Access-format file names
// them the same.
inline constexpr std::array<const char *, FieldCount> fieldNames{"Kolo", "Bijeli", "Crni",
                                                                 "System"};

// A row is counted when its system and round are whole numbers: the triggers, the counting
// and the check of a row the program stored each ask it, of NEW., OLD. or the row a statement
// stands on, in the same words: typeof(System) = 'integer' AND typeof(Kolo) = 'integer'.

// ---- The file and its transactions ----------------------------------------------------

// Every connection that writes reads beside another that writes, in a write-ahead log, and
// commits to the disk before it goes on, so a finished save survives a power cut. A new
// store is built in a rollback journal, so that the one file holds everything once it is
// closed. Each pragma that sets a journal answers with the mode it set.
inline constexpr char useWriteAheadLog[] = R"(PRAGMA journal_mode=WAL)";
inline constexpr char useRollbackJournal[] = R"(PRAGMA journal_mode=DELETE)";
inline constexpr char commitToDisk[] = R"(PRAGMA synchronous=FULL)";
// Room for up to 256 MiB of pages while a new store is built from millions of rows, taken only
// as the pages come: the index is then sorted in memory rather than through the disk.
inline constexpr char roomToBuild[] = R"(PRAGMA cache_size=-262144)";
inline constexpr char begin[] = R"(BEGIN)";
// Takes the write lock at once, so that a busy file fails before any work is done.
inline constexpr char beginWriting[] = R"(BEGIN IMMEDIATE)";
inline constexpr char commit[] = R"(COMMIT)";
inline constexpr char rollback[] = R"(ROLLBACK)";

// ---- Making a store ---------------------------------------------------------------------

inline constexpr char createTable[] =
    R"(CREATE TABLE Zreb (Kolo INTEGER, Bijeli INTEGER, Crni INTEGER, System INTEGER) STRICT)";
// Every view comes out in display order along it: system, round, white, black. The file
// keeps the definition without IF NOT EXISTS, so a store made here and one given the index
// later hold the same.
inline constexpr char createIndex[] =
    R"(CREATE INDEX IF NOT EXISTS ZrebDisplayOrder ON Zreb (System, Kolo, Bijeli, Crni))";

inline constexpr char createSystemRows[] =
    R"(CREATE TABLE IF NOT EXISTS ZrebSystemRows (System INTEGER PRIMARY KEY, Rows INTEGER NOT NULL))";
inline constexpr char createRoundRows[] = R"(
CREATE TABLE IF NOT EXISTS ZrebRoundRows (
  System INTEGER NOT NULL, Kolo INTEGER NOT NULL, Rows INTEGER NOT NULL,
  PRIMARY KEY (System, Kolo)) WITHOUT ROWID
)";
inline constexpr char createUncountedRows[] =
    R"(CREATE TABLE IF NOT EXISTS ZrebUncountedRows (Rows INTEGER NOT NULL))";

// The triggers that keep the counts. Another program's saving and deleting go through the
// first four: each runs only where it has work, so a stored game costs two small updates
// beside its row.
inline constexpr char createRowAdded[] =
    R"(CREATE TRIGGER ZrebRowAdded AFTER INSERT ON Zreb WHEN typeof(NEW.System) = 'integer' AND typeof(NEW.Kolo) = 'integer' BEGIN
  INSERT INTO ZrebSystemRows (System, Rows) SELECT NEW.System, 1 WHERE true
    ON CONFLICT (System) DO UPDATE SET Rows = Rows + 1;
  INSERT INTO ZrebRoundRows (System, Kolo, Rows) SELECT NEW.System, NEW.Kolo, 1 WHERE true
    ON CONFLICT (System, Kolo) DO UPDATE SET Rows = Rows + 1;
END)";
inline constexpr char createUncountedRowAdded[] =
    R"(CREATE TRIGGER ZrebUncountedRowAdded AFTER INSERT ON Zreb WHEN NOT (typeof(NEW.System) = 'integer' AND typeof(NEW.Kolo) = 'integer') BEGIN
  UPDATE ZrebUncountedRows SET Rows = Rows + 1;
END)";
inline constexpr char createRowRemoved[] =
    R"(CREATE TRIGGER ZrebRowRemoved AFTER DELETE ON Zreb WHEN typeof(OLD.System) = 'integer' AND typeof(OLD.Kolo) = 'integer' BEGIN
  UPDATE ZrebSystemRows SET Rows = Rows - 1 WHERE System = OLD.System;
  UPDATE ZrebRoundRows SET Rows = Rows - 1 WHERE System = OLD.System AND Kolo = OLD.Kolo;
END)";
inline constexpr char createUncountedRowRemoved[] =
    R"(CREATE TRIGGER ZrebUncountedRowRemoved AFTER DELETE ON Zreb WHEN NOT (typeof(OLD.System) = 'integer' AND typeof(OLD.Kolo) = 'integer') BEGIN
  UPDATE ZrebUncountedRows SET Rows = Rows - 1;
END)";
inline constexpr char createRowMoved[] =
    R"(CREATE TRIGGER ZrebRowMoved AFTER UPDATE OF System, Kolo ON Zreb BEGIN
  UPDATE ZrebSystemRows SET Rows = Rows - 1 WHERE typeof(OLD.System) = 'integer' AND typeof(OLD.Kolo) = 'integer' AND System = OLD.System;
  UPDATE ZrebRoundRows SET Rows = Rows - 1 WHERE typeof(OLD.System) = 'integer' AND typeof(OLD.Kolo) = 'integer' AND System = OLD.System AND Kolo = OLD.Kolo;
  UPDATE ZrebUncountedRows SET Rows = Rows - 1 WHERE NOT (typeof(OLD.System) = 'integer' AND typeof(OLD.Kolo) = 'integer');
  INSERT INTO ZrebSystemRows (System, Rows) SELECT NEW.System, 1 WHERE typeof(NEW.System) = 'integer' AND typeof(NEW.Kolo) = 'integer'
    ON CONFLICT (System) DO UPDATE SET Rows = Rows + 1;
  INSERT INTO ZrebRoundRows (System, Kolo, Rows) SELECT NEW.System, NEW.Kolo, 1 WHERE typeof(NEW.System) = 'integer' AND typeof(NEW.Kolo) = 'integer'
    ON CONFLICT (System, Kolo) DO UPDATE SET Rows = Rows + 1;
  UPDATE ZrebUncountedRows SET Rows = Rows + 1 WHERE NOT (typeof(NEW.System) = 'integer' AND typeof(NEW.Kolo) = 'integer');
END)";
inline constexpr std::array<const char *, 5> createRowCountTriggers{
    createRowAdded, createUncountedRowAdded, createRowRemoved, createUncountedRowRemoved,
    createRowMoved};
inline constexpr std::array<const char *, 5> dropRowCountTriggers{
    "DROP TRIGGER IF EXISTS ZrebRowAdded", "DROP TRIGGER IF EXISTS ZrebUncountedRowAdded",
    "DROP TRIGGER IF EXISTS ZrebRowRemoved", "DROP TRIGGER IF EXISTS ZrebUncountedRowRemoved",
    "DROP TRIGGER IF EXISTS ZrebRowMoved"};

// The counting: every round's rows, counted and not, in one pass along the index into a
// table of the connection's own, from which the counts are then written. Where System and
// Kolo are declared whole numbers (INTEGER affinity), the engine turns every value that is a
// whole number into one as it is stored, so the rows that compare equal in both are all of
// one type, and one row of each round tells whether the round's rows are counted; any other
// Zreb may hold 1 and 1.0 in one round, and each row is looked at.
inline constexpr char fieldsHoldWholeNumbers[] = R"(
SELECT count(*) = 2 FROM pragma_table_info('Zreb')
 WHERE (name = 'System' COLLATE NOCASE OR name = 'Kolo' COLLATE NOCASE)
   AND instr(upper(type), 'INT') > 0
)";
inline constexpr char countEveryRound[] = R"(
CREATE TEMP TABLE ZrebRoundCounting AS
SELECT System, Kolo, count(*) AS Rows, (typeof(System) = 'integer' AND typeof(Kolo) = 'integer') * count(*) AS Counted
  FROM Zreb GROUP BY System, Kolo
)";
inline constexpr char countEveryRoundByRow[] = R"(
CREATE TEMP TABLE ZrebRoundCounting AS
SELECT System, Kolo, count(*) AS Rows, sum(typeof(System) = 'integer' AND typeof(Kolo) = 'integer') AS Counted
  FROM Zreb GROUP BY System, Kolo
)";
inline constexpr char keepCountedRounds[] = R"(
INSERT INTO ZrebRoundRows (System, Kolo, Rows)
SELECT System, Kolo, Counted FROM temp.ZrebRoundCounting WHERE Counted > 0
)";
inline constexpr char countSystems[] =
    R"(INSERT INTO ZrebSystemRows (System, Rows) SELECT System, sum(Rows) FROM ZrebRoundRows GROUP BY System)";
inline constexpr char countUncountedRows[] = R"(
INSERT INTO ZrebUncountedRows (Rows)
SELECT coalesce(sum(Rows - Counted), 0) FROM temp.ZrebRoundCounting
)";
inline constexpr char forgetRoundCounting[] = R"(DROP TABLE temp.ZrebRoundCounting)";

// Whether the file holds the row-count schema whole, as this version of
// the program defines it, then whether it has an index that serves display order: 1 or 0
// each. The file's user_version names the definition the counts' tables, their triggers and
// the index were made by, and is set in the transaction that makes them, so one number tells
// a store of this definition from one of an earlier or later; each part is looked for by its
// name, so that one another program dropped is made again. Any index on Zreb whose keys begin
// with System, Kolo, Bijeli and Crni, ascending and compared as bytes, not partial and not
// unique (whose rows are in no order where keys are equal), serves display order as well as
// the program's own.
inline constexpr char rowCountSchemaIsCurrent[] = R"(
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
// Whether the figure of the rows left out of the counts holds: it is one row, and where it
// is not none, as many rows are left out as it says. Where it says some are, the grid counts
// every row the plain way (see ZrebRowCounts), so a figure that no longer holds would keep it
// doing so for good; there, and only there, the rows left out are counted. CASE reads each
// part only once the one before has left the answer open.
inline constexpr char uncountedRowsAgree[] = R"(
SELECT CASE WHEN (SELECT count(*) FROM ZrebUncountedRows) <> 1 THEN 0
            WHEN (SELECT Rows FROM ZrebUncountedRows) = 0 THEN 1
            ELSE (SELECT Rows FROM ZrebUncountedRows) =
                 (SELECT count(*) FROM Zreb WHERE NOT (typeof(System) = 'integer' AND typeof(Kolo) = 'integer'))
       END
)";
// Sets the version rowCountSchemaIsCurrent looks for.
inline constexpr char setRowCountSchemaVersion[] = R"(PRAGMA user_version = 1)";

// Makes the counts' tables and triggers where they are missing, counts what is stored and
// sets the row-count schema's version: run in one transaction, beginRowCounts, then one way
// of counting every round, then endRowCounts, after createIndex where rowCountSchemaIsCurrent
// finds no index that serves display order. Triggers of an earlier definition go first, so that the
// store ends with the current.
inline constexpr std::array<const char *, 11> beginRowCounts{
    dropRowCountTriggers[0],
    dropRowCountTriggers[1],
    dropRowCountTriggers[2],
    dropRowCountTriggers[3],
    dropRowCountTriggers[4],
    createSystemRows,
    createRoundRows,
    createUncountedRows,
    "DELETE FROM ZrebSystemRows",
    "DELETE FROM ZrebRoundRows",
    "DELETE FROM ZrebUncountedRows",
};
inline constexpr std::array<const char *, 10> endRowCounts{
    keepCountedRounds,  countSystems,
    countUncountedRows, forgetRoundCounting,
    createRowAdded,     createUncountedRowAdded,
    createRowRemoved,   createUncountedRowRemoved,
    createRowMoved,     setRowCountSchemaVersion,
};

// ---- Checking a present store -----------------------------------------------------------

// Whether the table is there at all: one count of the tables of that name.
inline constexpr char countTables[] =
    R"(SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'Zreb' COLLATE NOCASE)";
// Preparing it names every field the grid reads; a missing one fails.
inline constexpr char readsEveryField[] =
    R"(SELECT rowid, Kolo, Bijeli, Crni, System FROM Zreb LIMIT 0)";
// How many of the table's fields are named as the rows' identifier, in any case.
inline constexpr char countRowidFields[] =
    R"(SELECT count(*) FROM pragma_table_xinfo('Zreb') WHERE name = 'rowid' COLLATE NOCASE)";

// ---- The grid's rows --------------------------------------------------------------------

// Kolo and System are whole-number fields: "=" selects exactly the rows whose decimal text
// is the number's, which is what a digit-only pattern match would select.
inline constexpr char countAllRows[] = R"(SELECT count(*) FROM Zreb)";
inline constexpr char countOneRound[] =
    R"(SELECT count(*) FROM Zreb WHERE Kolo = ? AND System = ?)";

// One page of rows in display order, the rows' identifier and the four fields: a number of
// rows from the first (or the last, descending), or right after or right before the row
// whose order keys are bound. Bound in order: the selection's values (round, system), then
// for After and Before one value per order key, then how many rows and how many to pass
// over. Every row, ordered by System, Kolo, Bijeli, Crni, rowid (the rows after a row are
// read as restOfRound, restOfSystem and laterSystems below):
inline constexpr char allRowsCounted[] =
    R"(SELECT rowid, Kolo, Bijeli, Crni, System FROM Zreb ORDER BY System, Kolo, Bijeli, Crni, rowid LIMIT ? OFFSET ?)";
inline constexpr char allRowsCountedFromEnd[] =
    R"(SELECT rowid, Kolo, Bijeli, Crni, System FROM Zreb ORDER BY System DESC, Kolo DESC, Bijeli DESC, Crni DESC, rowid DESC LIMIT ? OFFSET ?)";
inline constexpr char allRowsBefore[] = R"(
SELECT rowid, Kolo, Bijeli, Crni, System FROM Zreb
 WHERE (System, Kolo, Bijeli, Crni, rowid) < (?, ?, ?, ?, ?)
 ORDER BY System DESC, Kolo DESC, Bijeli DESC, Crni DESC, rowid DESC LIMIT ? OFFSET ?
)";
// The rows of one round of one system, ordered by Bijeli, Crni, rowid: within it the
// display-order index is already narrowed to them.
inline constexpr char oneRoundCounted[] = R"(
SELECT rowid, Kolo, Bijeli, Crni, System FROM Zreb WHERE Kolo = ? AND System = ?
 ORDER BY Bijeli, Crni, rowid LIMIT ? OFFSET ?
)";
inline constexpr char oneRoundCountedFromEnd[] = R"(
SELECT rowid, Kolo, Bijeli, Crni, System FROM Zreb WHERE Kolo = ? AND System = ?
 ORDER BY Bijeli DESC, Crni DESC, rowid DESC LIMIT ? OFFSET ?
)";
inline constexpr char oneRoundAfter[] = R"(
SELECT rowid, Kolo, Bijeli, Crni, System FROM Zreb WHERE Kolo = ? AND System = ?
   AND (Bijeli, Crni, rowid) > (?, ?, ?)
 ORDER BY Bijeli, Crni, rowid LIMIT ? OFFSET ?
)";
inline constexpr char oneRoundBefore[] = R"(
SELECT rowid, Kolo, Bijeli, Crni, System FROM Zreb WHERE Kolo = ? AND System = ?
   AND (Bijeli, Crni, rowid) < (?, ?, ?)
 ORDER BY Bijeli DESC, Crni DESC, rowid DESC LIMIT ? OFFSET ?
)";

// The rows in display order from round ?2 of system ?1 on, along the index: ?3 rows from the
// ?4th row of that round on. Read this way, each row shows whether the counts put it where
// it is.
inline constexpr char pageFromRound[] = R"(
SELECT rowid, Kolo, Bijeli, Crni, System FROM Zreb WHERE (System, Kolo) >= (?1, ?2)
 ORDER BY System, Kolo, Bijeli, Crni, rowid LIMIT ?3 OFFSET ?4
)";

// The rows of round ?2 of system ?1, in display order: ?3 rows from the ?4th on.
inline constexpr char roundPage[] = R"(
SELECT rowid, Kolo, Bijeli, Crni, System FROM Zreb WHERE System = ?1 AND Kolo = ?2
 ORDER BY Bijeli, Crni, rowid LIMIT ?3 OFFSET ?4
)";
// What a long reading of every row takes up after the last row it has read, in display
// order and at most the number bound last: the rest of its round (?1 system, ?2 round, after
// ?3 Bijeli, ?4 Crni, ?5 rowid; ?6 rows), then the rest of its system (?1 system, after round
// ?2; ?3 rows), then the systems after it (after ?1; ?2 rows). Each is a plain run along the
// index from where it starts.
inline constexpr char restOfRound[] = R"(
SELECT rowid, Kolo, Bijeli, Crni, System FROM Zreb
 WHERE System = ?1 AND Kolo = ?2 AND (Bijeli, Crni, rowid) > (?3, ?4, ?5)
 ORDER BY System, Kolo, Bijeli, Crni, rowid LIMIT ?6
)";
inline constexpr char restOfSystem[] = R"(
SELECT rowid, Kolo, Bijeli, Crni, System FROM Zreb WHERE System = ?1 AND Kolo > ?2
 ORDER BY System, Kolo, Bijeli, Crni, rowid LIMIT ?3
)";
inline constexpr char laterSystems[] = R"(
SELECT rowid, Kolo, Bijeli, Crni, System FROM Zreb WHERE System > ?1
 ORDER BY System, Kolo, Bijeli, Crni, rowid LIMIT ?2
)";

// ---- Reading the counts -----------------------------------------------------------------

// The rows left out of the counts.
inline constexpr char uncountedRows[] = R"(SELECT Rows FROM ZrebUncountedRows)";
// Every system the counts name, with its rows, in display order, also those held at none or
// fewer: what the counts are checked by.
inline constexpr char keptSystemRows[] =
    R"(SELECT System, Rows FROM ZrebSystemRows ORDER BY System)";
// Every round (with its rows) of a system ?1, in display order, also those held at none.
inline constexpr char roundRows[] =
    R"(SELECT Kolo, Rows FROM ZrebRoundRows WHERE System = ?1 ORDER BY Kolo)";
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
// The highest row identifier, about the number of rows, found without reading them.
inline constexpr char highestRowid[] = R"(SELECT max(rowid) FROM Zreb)";

// ---- The commands -----------------------------------------------------------------------

inline constexpr char insertRow[] =
    R"(INSERT INTO Zreb (Kolo, Bijeli, Crni, System) VALUES (?1, ?2, ?3, ?4))";
// Sixty-four rows at once, each Kolo, Bijeli, Crni, System, for many rows stored together:
// one statement of many rows costs a fraction of as many statements of one, and it is at
// sixty-four that saving the largest system comes close to the engine's own pace; sixteen
// left it about a fifth slower, and 256 were no faster.
inline constexpr int rowsOfInsertSixtyFourRows = 64;
inline constexpr char insertSixtyFourRows[] = R"(
INSERT INTO Zreb (Kolo, Bijeli, Crni, System) VALUES
  (?, ?, ?, ?), (?, ?, ?, ?), (?, ?, ?, ?), (?, ?, ?, ?),
  (?, ?, ?, ?), (?, ?, ?, ?), (?, ?, ?, ?), (?, ?, ?, ?),
  (?, ?, ?, ?), (?, ?, ?, ?), (?, ?, ?, ?), (?, ?, ?, ?),
  (?, ?, ?, ?), (?, ?, ?, ?), (?, ?, ?, ?), (?, ?, ?, ?),
  (?, ?, ?, ?), (?, ?, ?, ?), (?, ?, ?, ?), (?, ?, ?, ?),
  (?, ?, ?, ?), (?, ?, ?, ?), (?, ?, ?, ?), (?, ?, ?, ?),
  (?, ?, ?, ?), (?, ?, ?, ?), (?, ?, ?, ?), (?, ?, ?, ?),
  (?, ?, ?, ?), (?, ?, ?, ?), (?, ?, ?, ?), (?, ?, ?, ?),
  (?, ?, ?, ?), (?, ?, ?, ?), (?, ?, ?, ?), (?, ?, ?, ?),
  (?, ?, ?, ?), (?, ?, ?, ?), (?, ?, ?, ?), (?, ?, ?, ?),
  (?, ?, ?, ?), (?, ?, ?, ?), (?, ?, ?, ?), (?, ?, ?, ?),
  (?, ?, ?, ?), (?, ?, ?, ?), (?, ?, ?, ?), (?, ?, ?, ?),
  (?, ?, ?, ?), (?, ?, ?, ?), (?, ?, ?, ?), (?, ?, ?, ?),
  (?, ?, ?, ?), (?, ?, ?, ?), (?, ?, ?, ?), (?, ?, ?, ?),
  (?, ?, ?, ?), (?, ?, ?, ?), (?, ?, ?, ?), (?, ?, ?, ?),
  (?, ?, ?, ?), (?, ?, ?, ?), (?, ?, ?, ?), (?, ?, ?, ?)
)";
// Whether a system (?1) has a row.
inline constexpr char findSystem[] = R"(SELECT 1 FROM Zreb WHERE System = ?1 LIMIT 1)";
// The rows of a system (?1), and its lowest and highest round.
inline constexpr char countSystem[] = R"(SELECT count(*) FROM Zreb WHERE System = ?1)";
inline constexpr char lowestRound[] =
    R"(SELECT Kolo FROM Zreb WHERE System = ?1 AND Kolo IS NOT NULL ORDER BY Kolo LIMIT 1)";
inline constexpr char highestRound[] =
    R"(SELECT Kolo FROM Zreb WHERE System = ?1 AND Kolo IS NOT NULL ORDER BY Kolo DESC LIMIT 1)";
// The rows of a system (?1) up to a round (?2), and every row of a system (?1).
inline constexpr char deleteRoundsUpTo[] = R"(DELETE FROM Zreb WHERE System = ?1 AND Kolo <= ?2)";
inline constexpr char deleteSystem[] = R"(DELETE FROM Zreb WHERE System = ?1)";
inline constexpr char deleteAll[] = R"(DELETE FROM Zreb)";

// Sets one field (?1, the field of the index in Field) of the row whose identifier is ?2 and
// whose four fields still hold ?3, ?4, ?5 and ?6; IS, so that an empty field matches only an
// empty one.
inline constexpr std::array<const char *, FieldCount> updateShownRow{
    R"(UPDATE Zreb SET Kolo = ?1 WHERE rowid = ?2 AND Kolo IS ?3 AND Bijeli IS ?4 AND Crni IS ?5 AND System IS ?6)",
    R"(UPDATE Zreb SET Bijeli = ?1 WHERE rowid = ?2 AND Kolo IS ?3 AND Bijeli IS ?4 AND Crni IS ?5 AND System IS ?6)",
    R"(UPDATE Zreb SET Crni = ?1 WHERE rowid = ?2 AND Kolo IS ?3 AND Bijeli IS ?4 AND Crni IS ?5 AND System IS ?6)",
    R"(UPDATE Zreb SET System = ?1 WHERE rowid = ?2 AND Kolo IS ?3 AND Bijeli IS ?4 AND Crni IS ?5 AND System IS ?6)",
};
// Whether the row whose identifier is ?1 holds ?2, ?3, ?4 and ?5.
inline constexpr char findShownRow[] =
    R"(SELECT 1 FROM Zreb WHERE rowid = ?1 AND Kolo IS ?2 AND Bijeli IS ?3 AND Crni IS ?4 AND System IS ?5)";

// What a command of the program's own writes in place of the triggers. Whether the row whose
// identifier is ?1 is counted: 1 or 0.
inline constexpr char isRowCounted[] =
    R"(SELECT typeof(System) = 'integer' AND typeof(Kolo) = 'integer' FROM Zreb WHERE rowid = ?1)";
// The rows of a system (?1) the counts leave out, to be taken from their figure when the
// system goes: none where the figure says none are, as in a store only the program writes,
// so that then no row is read; a row another program stored untold, which the figure never
// held, goes with the system.
inline constexpr char countUncountedRowsOfSystem[] = R"(
SELECT CASE WHEN (SELECT Rows FROM ZrebUncountedRows) = 0 THEN 0
            ELSE (SELECT count(*) FROM Zreb WHERE System = ?1 AND NOT (typeof(System) = 'integer' AND typeof(Kolo) = 'integer'))
       END
)";
// Adds ?3 rows to round ?2 of system ?1; ?2 rows to system ?1; ?1 rows, also fewer than
// none, to those left out of the counts.
inline constexpr char addRoundRows[] = R"(
INSERT INTO ZrebRoundRows (System, Kolo, Rows) VALUES (?1, ?2, ?3)
    ON CONFLICT (System, Kolo) DO UPDATE SET Rows = Rows + excluded.Rows
)";
inline constexpr char addSystemRows[] = R"(
INSERT INTO ZrebSystemRows (System, Rows) VALUES (?1, ?2)
    ON CONFLICT (System) DO UPDATE SET Rows = Rows + excluded.Rows
)";
inline constexpr char addUncountedRows[] = R"(UPDATE ZrebUncountedRows SET Rows = Rows + ?1)";
// After every row of system ?1 was deleted, the system's counts go.
inline constexpr std::array<const char *, 2> removeSystemCounts{
    R"(DELETE FROM ZrebRoundRows WHERE System = ?1)",
    R"(DELETE FROM ZrebSystemRows WHERE System = ?1)"};
// Empties the counts, with the table, in "Delete All".
inline constexpr std::array<const char *, 3> emptyRowCounts{
    R"(DELETE FROM ZrebSystemRows)", R"(DELETE FROM ZrebRoundRows)",
    R"(UPDATE ZrebUncountedRows SET Rows = 0)"};

} // namespace Schema
