#include "store/schema.h"

namespace Schema {

namespace {

constexpr std::array<const char *, FieldCount> fieldNames{"Kolo", "Bijeli", "Crni", "System"};

} // namespace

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

QByteArray createTable()
{
    QByteArray columns;
    for (const char *name : fieldNames)
        columns += (columns.isEmpty() ? "" : ", ") + QByteArray(name) + " INTEGER";
    return "CREATE TABLE " + table() + " (" + columns + ") STRICT";
}

QByteArray createIndex()
{
    // Every view comes out in display order along it: system, round, white, black.
    return "CREATE INDEX " + table() + "DisplayOrder ON " + table() + " (" + fieldName(System) +
           ", " + fieldName(Round) + ", " + fieldName(White) + ", " + fieldName(Black) + ")";
}

QByteArray countTables()
{
    return "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = '" + table() +
           "' COLLATE NOCASE";
}

QByteArray selectRows()
{
    return "SELECT rowid, " + fieldList() + " FROM " + table();
}

QByteArray countRows()
{
    return "SELECT count(*) FROM " + table();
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
    QByteArray terms = "rowid = ?" + QByteArray::number(first);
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

} // namespace Schema
