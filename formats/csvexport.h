#pragma once

#include "core/progress.h"

#include <QByteArray>
#include <QString>

class CompetitorNames;

// The schedule as a CSV file for spreadsheets (RFC 4180, UTF-8, CR LF): the header
// "Round,Board,White,White name,Black,Black name", then one row a game, round by round in the
// order of the round lines. A name is empty where none is known, "bye" for the bye.
namespace CsvExport {

enum class Outcome { Made, Cancelled, Failed };

// "Berger" + competitors in decimal + ".csv".
QString fileName(int competitors);

// name as one field: quoted when it holds a quote or a comma, and with a "'" in front when a
// spreadsheet would take it for a formula (it begins with "=", "+", "-", "@" or a tab).
QByteArray field(const QString &name);

// Writes the file of the schedule of competitors (even, 2 … 9998) with names at path,
// replacing any old file only once the new one is complete, and only a regular file: a link
// there is never written through. Memory stays bounded however large the schedule. progress
// hears of the games written; when it returns false the writing stops and gives Cancelled. On
// Cancelled and Failed no file is left behind and an old one is as it was; on Failed *error is
// a sentence that names the file.
Outcome write(const QString &path, int competitors, const CompetitorNames &names,
              const CancellableProgress &progress, QString *error);

} // namespace CsvExport
