#pragma once

#include "core/competitornames.h"
#include "core/tournamentplan.h"

#include <QByteArray>
#include <QString>
#include <optional>

// The file in the data folder that keeps the competitors' names, the tournament's title and its
// plan across runs, apart from the store and the text files, in UTF-8 a person can read and
// edit: the line "Round Robin tournament", one setting a line ("Cycles: 2"), the line
// "Names:", then one name a line, every line ended by LF. A file written before the plan was
// kept, the line "Round Robin competitors", the title, then the names, reads with the default
// plan.
namespace NamesFile {

// What the file keeps.
struct Contents
{
    CompetitorNames names;
    TournamentPlan plan;

    friend bool operator==(const Contents &, const Contents &) = default;
};

// "competitors.txt".
QString fileName();

QString pathIn(const QString &folder);

// The file's bytes for names and plan.
QByteArray bytes(const CompetitorNames &names, const TournamentPlan &plan);

// What the bytes hold, or none when they are not such a file, a setting is damaged or they break
// a list's bounds: more names than a schedule takes, a name, the title or the venue past the name
// limit, more bytes than a list within those bounds takes (*problem says why, naming the line).
std::optional<Contents> fromBytes(const QByteArray &bytes, QString *problem);

// What is kept in folder: no names and the default plan when there is no file. On failure none,
// and *error is a sentence that names the file.
std::optional<Contents> read(const QString &folder, QString *error);

// Keeps names and plan in folder, complete or not at all, never through a link; no names with
// the default plan removes the file, and what would not read back is refused. A file in its place
// that is not such a list is the user's: neither replaced nor removed. On failure false, *error
// is a sentence that names the file, and the old file is as it was.
bool write(const QString &folder, const CompetitorNames &names, const TournamentPlan &plan,
           QString *error);
// The same with the default plan.
bool write(const QString &folder, const CompetitorNames &names, QString *error);

} // namespace NamesFile
