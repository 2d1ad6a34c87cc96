#pragma once

#include "windows/programfiles.h"
#include "windows/standingsfiles.h"

#include <QCoreApplication>
#include <QString>
#include <memory>

class Competitors;
class LineList;
class Messages;
class ResultsWindow;
class SaveDialog;

// "Results…" of a round list: the Results window for the tournament whose schedule the list
// holds, with its names and plan as the "Competitors" dialog keeps them, and its results from
// the data folder. One window at a time: asking again brings it up, or replaces it by the
// window of another schedule.
class TournamentResults
{
    Q_DECLARE_TR_FUNCTIONS(TournamentResults)

public:
    // dataFolder: where the results are kept; firstSaveFolder: where the save dialogs open
    // until the user chooses a folder.
    TournamentResults(const QString &dataFolder, Messages &messages, SaveDialog &saveDialog,
                      const QString &firstSaveFolder, Competitors &competitors,
                      const ProgramFiles &programFiles);
    ~TournamentResults();
    TournamentResults(const TournamentResults &) = delete;
    TournamentResults &operator=(const TournamentResults &) = delete;

    void setProgramFiles(const ProgramFiles &programFiles)
    {
        m_files.setProgramFiles(programFiles);
    }

    // Opens the window for the tournament of the list of rounds: the names' count of
    // competitors, or without names the count the list was asked for (typed, when it was made
    // from that number typed, as the paper commands count). Results typed for another schedule
    // are kept aside only when the user says so; otherwise nothing opens and nothing changes.
    void open(const LineList &rounds, int typed = 0);

    // The open window, or null.
    ResultsWindow *window() const;

private:
    bool keepScoring(GamePoints points, const TieBreaks &tieBreaks);
    void show();

    QString m_dataFolder;
    Messages &m_messages;
    Competitors &m_competitors;
    StandingsFiles m_files;
    std::unique_ptr<ResultsWindow> m_window;
};
