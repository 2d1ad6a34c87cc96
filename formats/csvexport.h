#pragma once

#include "core/progress.h"

#include <QByteArray>
#include <QString>

class CompetitorNames;
class ResultTable;
class TournamentRounds;
struct TournamentPlan;

// The tournament's rounds as a CSV file for spreadsheets (RFC 4180, UTF-8, CR LF): the header
// "Round,Board,White,White name,Black,Black name", then one row a game, round by round and
// board by board, and after a round's boards the row of the one who sits it out, with no
// board and "bye" for the opponent's name. When the rounds have dates, "Date" and "Time"
// (ISO 8601) follow "Round". A name is empty where none is known. Once results are handed in, a
// last column "Result" gives each game's as FIDE writes it: "1-0", "0-1", "1/2-1/2", and for
// forfeits "'+/-", "'-/+" and "'-/-" (the "'" keeps a spreadsheet from taking them for
// formulas, as for names); empty for a game without one and for the bye.
namespace CsvExport {

enum class Outcome { Made, Cancelled, Failed };

// "Berger" + competitors in decimal + ".csv".
QString fileName(int competitors);

// name as one field: quoted when it holds a quote or a comma, and with a "'" in front when a
// spreadsheet would take it for a formula (it begins with "=", "+", "-", "@" or a tab).
QByteArray field(const QString &name);

// Writes the file of rounds with names, the dates and time from plan, and the results when
// results is given (a table of the rounds' games), at path,
// replacing any old file only once the new one is complete, and only a regular file: a link
// there is never written through. Memory stays bounded however large the schedule. progress
// hears of the games written; when it returns false the writing stops and gives Cancelled. On
// Cancelled and Failed no file is left behind and an old one is as it was; on Failed *error is
// a sentence that names the file.
Outcome write(const QString &path, const TournamentRounds &rounds, const CompetitorNames &names,
              const TournamentPlan &plan, const CancellableProgress &progress, QString *error,
              const ResultTable *results = nullptr);

} // namespace CsvExport
