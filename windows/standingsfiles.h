#pragma once

#include "core/gamepoints.h"
#include "core/standingsrow.h"
#include "core/tiebreak.h"
#include "windows/savechooser.h"

#include <QCoreApplication>
#include <QString>
#include <vector>

class Messages;
class ResultTable;
class SaveDialog;
struct ResultsTournament;
struct TournamentPlan;
class QWidget;

// The results handed on as files: "Save as TRF…", FIDE's tournament report for the rating
// officer, and "Save as CSV…" of the standings, each proposing the tournament's title as the
// name and opening in the folder last used for its kind of file.
class StandingsFiles
{
    Q_DECLARE_TR_FUNCTIONS(StandingsFiles)

public:
    // plan: how the tournament is played (venue, dates), read at each save.
    StandingsFiles(Messages &messages, SaveDialog &saveDialog, const QString &firstSaveFolder,
                   const ProgramFiles &programFiles, const TournamentPlan &plan);

    void setProgramFiles(const ProgramFiles &programFiles)
    {
        m_chooser.setProgramFiles(programFiles);
    }

    // Asks where to save the report ("Spring Open 2027.trf", else "Berger<N>.trf") and writes
    // it; says only why it was not written.
    void saveAsTrf(const ResultsTournament &tournament, const ResultTable &results,
                   GamePoints points, const TieBreaks &tieBreaks, QWidget *parent);

    // The same for the standings as CSV ("Spring Open 2027 standings.csv", else
    // "Berger<N> standings.csv").
    void saveAsCsv(const ResultsTournament &tournament, const std::vector<StandingsRow> &rows,
                   const TieBreaks &tieBreaks, QWidget *parent);

private:
    // The title with what follows it and the extension as a file name, else the system's name.
    static QString proposedName(const ResultsTournament &tournament, const QString &after,
                                QLatin1String extension);

    Messages &m_messages;
    SaveChooser m_chooser;
    const TournamentPlan &m_plan;
    QString m_trfFolder;
    QString m_csvFolder;
};
