#pragma once

#include "core/tiebreak.h"

#include <QByteArray>
#include <QString>

#include <vector>

class CompetitorNames;
struct StandingsRow;

// The standings as a CSV file for spreadsheets (RFC 4180, UTF-8, CR LF): the header
// "Place,Number,Name,Points,Games" and a column for each chosen tie-break in the order chosen
// ("Sonneborn-Berger", "Wins", "Direct encounter", "Koya"), then one row a competitor in order
// of place. Points and tie-breaks are decimal numbers ("2.5", Sonneborn-Berger "6.25"); a
// shared place is "3–4"; a direct encounter that ranked nobody is empty. Names are fields as
// the schedule's CSV writes them.
namespace StandingsCsv {

// The file's bytes.
QByteArray bytes(const std::vector<StandingsRow> &rows, const TieBreaks &tieBreaks,
                 const CompetitorNames &names);

// Writes bytes(…) at path, replacing any old file only once the new one is complete, and only a
// regular file. On failure false, no file is left behind, an old one is as it was, and *error is
// a sentence that names the file.
bool write(const QString &path, const std::vector<StandingsRow> &rows, const TieBreaks &tieBreaks,
           const CompetitorNames &names, QString *error);

} // namespace StandingsCsv
