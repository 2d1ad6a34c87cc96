#pragma once

#include "conversion/legacyrows.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

// How the reader process hands the old store's rows to the program: one line each, plain
// ASCII. First "table <rows the table counts>" or "failed <why>"; then "row" and the four
// values; then "end". A value is "=" and its text percent-encoded, so no value can end a line
// or move the others.
namespace LegacyRowStream {

// A line's longest length; anything longer is no line of the reader.
constexpr qsizetype longestLine = 64 * 1024;

QByteArray tableLine(quint32 rows);
QByteArray rowLine(const LegacyRows::Row &row);
QByteArray endLine();
QByteArray failedLine(const QString &why);

struct Line
{
    enum class Kind { table, row, end, failed, malformed };
    Kind kind = Kind::malformed;
    quint32 rows = 0;    // of a table line
    LegacyRows::Row row; // of a row line
    QString why;         // of a failed line
};

// What one line (without its line end) says; malformed for anything the reader never writes.
Line parse(QByteArrayView line);
// The same into *line, whose texts keep their room from one line to the next, as a reading
// of millions of rows wants; only the fields of what the line says are set.
void parse(QByteArrayView text, Line *line);

} // namespace LegacyRowStream
