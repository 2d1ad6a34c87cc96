#pragma once

#include "core/gamepoints.h"
#include "core/gameresult.h"
#include "core/tiebreak.h"
#include "formats/resultsschedule.h"
#include "windows/resultstournament.h"

#include <QUndoStack>
#include <QWidget>
#include <functional>
#include <memory>

class Messages;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableView;
class KeptResults;
class LiveStandings;
class ResultsGamesView;
class RoundGamesModel;
class StandingsCount;
class StandingsFiles;
class StandingsModel;
class TieBreakChooser;

// The results of a tournament as they come in: a round's games, each result typed on its line
// and kept on the disk at once, with undo and redo, and beside them the standings, scored and
// ranked as the organiser chooses in the window.
class ResultsWindow final : public QWidget
{
    Q_OBJECT

public:
    // Keeps the organiser's choice of points and tie-breaks in the tournament's plan; false
    // when it could not be kept (the user was told why).
    using KeepScoring = std::function<bool(GamePoints points, const TieBreaks &tieBreaks)>;

    // file: the results typed so far for the tournament's schedule, where new ones are kept.
    ResultsWindow(ResultsTournament tournament, std::unique_ptr<KeptResults> file,
                  GamePoints points, const TieBreaks &tieBreaks, Messages &messages,
                  StandingsFiles &files, KeepScoring keepScoring, QWidget *parent = nullptr);
    ~ResultsWindow() override;

    const ResultsTournament &tournament() const { return m_tournament; }
    ResultsSchedule schedule() const;

    // The round shown, from 1; showRound keeps the cursor's board where the round has it.
    int round() const;
    void showRound(int round);

    // From this many games on the first full count of the standings (and the one after a change
    // of points or tie-breaks) is made beside the window (StandingsCount): the round's games are
    // shown at once, the standings once counted, and each result after that follows at once.
    static constexpr qsizetype countedBesideFrom = 1'000'000;
    // Another bound, for tests.
    void setCountedBesideFrom(qsizetype games) { m_countedBesideFrom = games; }
    // Whether standings are being counted beside the window.
    bool counting() const;

    RoundGamesModel &games() const { return *m_games; }
    StandingsModel &standings() const { return *m_standings; }
    QUndoStack &history() { return m_history; }

private:
    void buildControls();
    QWidget *buildGamesSide();
    QWidget *buildStandingsSide();
    void fitColumns();
    void typeResult(int row, GameResult result);
    // Keeps result for board of round on the disk and shows it; false, with a message, when it
    // could not be kept, and the result kept before stays.
    bool keepResult(int round, int board, GameResult result);
    void selectBoard(int board);
    // Counts the standings afresh, as after a change of points or tie-breaks.
    void recount();
    void showLive();
    void takeCounted();
    void scoringEdited();
    void showScoring();

    ResultsTournament m_tournament;
    std::unique_ptr<KeptResults> m_file;
    GamePoints m_points;
    TieBreaks m_tieBreaks;
    Messages &m_messages;
    StandingsFiles &m_files;
    KeepScoring m_keepScoring;
    QUndoStack m_history;
    bool m_showingScoring = false;
    qsizetype m_countedBesideFrom = countedBesideFrom;
    StandingsCount *m_count = nullptr;
    // The standings, once counted; until then, the games typed meanwhile.
    std::unique_ptr<LiveStandings> m_live;
    std::vector<std::pair<int, int>> m_typedMeanwhile;
    QLabel *m_standingsLabel = nullptr;

    RoundGamesModel *m_games = nullptr;
    StandingsModel *m_standings = nullptr;
    QSpinBox *m_roundBox = nullptr;
    QLabel *m_roundOf = nullptr;
    ResultsGamesView *m_gamesView = nullptr;
    QTableView *m_standingsView = nullptr;
    TieBreakChooser *m_tieBreakChooser = nullptr;
    QDoubleSpinBox *m_winPoints = nullptr;
    QDoubleSpinBox *m_drawPoints = nullptr;
    QPushButton *m_saveTrf = nullptr;
    QPushButton *m_saveCsv = nullptr;
};
