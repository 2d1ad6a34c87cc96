#include "windows/resultswindow.h"

#include "core/keptresults.h"
#include "core/livestandings.h"
#include "core/messages.h"
#include "core/resulttable.h"
#include "windows/resultchange.h"
#include "windows/resultsgamesview.h"
#include "windows/roundgamesmodel.h"
#include "windows/standingscount.h"
#include "windows/standingsfiles.h"
#include "windows/standingsmodel.h"
#include "windows/tiebreakchooser.h"
#include "windows/windowicons.h"

#include <QAction>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// The points boxes count in points, the plan in half-points.
double pointsOf(int halfPoints)
{
    return halfPoints / 2.0;
}

int halfPointsOf(double points)
{
    return int(std::lround(points * 2));
}

// A column wide enough for text in the view's font, and for its caption.
int widthFor(const QTableView *view, const QString &text, int column = -1)
{
    int width = view->fontMetrics().horizontalAdvance(text);
    if (column >= 0)
        width = std::max(width, view->horizontalHeader()->fontMetrics().horizontalAdvance(
                                    view->model()->headerData(column, Qt::Horizontal).toString()));
    return width + 16;
}

} // namespace

ResultsWindow::ResultsWindow(ResultsTournament tournament, std::unique_ptr<KeptResults> file,
                             GamePoints points, const TieBreaks &tieBreaks, Messages &messages,
                             StandingsFiles &files, KeepScoring keepScoring, QWidget *parent)
    : QWidget(parent, Qt::Window), m_tournament(std::move(tournament)), m_file(std::move(file)),
      m_points(points), m_tieBreaks(tieBreaks), m_messages(messages), m_files(files),
      m_keepScoring(std::move(keepScoring))
{
    setObjectName(QStringLiteral("ResultsWindow"));
    const QString title = m_tournament.names.tournament();
    setWindowTitle(title.isEmpty() ? tr("Results") : tr("Results: %1").arg(title));
    setAccessibleName(windowTitle());
    setWindowIcon(WindowIcons::draw());
    m_games = new RoundGamesModel(m_tournament.rounds, m_tournament.names, m_file->results(), this);
    m_standings = new StandingsModel(m_tournament.names, this);
    m_count = new StandingsCount(this);
    buildControls();
    connect(m_count, &StandingsCount::counted, this, &ResultsWindow::takeCounted);
    showScoring();
    recount();
    fitColumns();
    resize(1120, 640);
}

ResultsWindow::~ResultsWindow()
{
    // A count under way ends before the standings it would hand over.
    delete m_count;
    // The history's commands keep through this window: they go first.
    m_history.clear();
}

ResultsSchedule ResultsWindow::schedule() const
{
    return {m_tournament.rounds.table(), m_tournament.rounds.competitors(),
            m_tournament.rounds.cycles()};
}

void ResultsWindow::buildControls()
{
    auto *splitter = new QSplitter(this);
    splitter->setObjectName(QStringLiteral("resultsSplitter"));
    splitter->addWidget(buildGamesSide());
    splitter->addWidget(buildStandingsSide());
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(splitter);

    QAction *undo = m_history.createUndoAction(this, tr("Undo"));
    undo->setObjectName(QStringLiteral("undoAction"));
    undo->setShortcut(QKeySequence(tr("Ctrl+Z")));
    undo->setShortcutContext(Qt::WindowShortcut);
    addAction(undo);
    QAction *redo = m_history.createRedoAction(this, tr("Redo"));
    redo->setObjectName(QStringLiteral("redoAction"));
    redo->setShortcut(QKeySequence(tr("Ctrl+Shift+Z")));
    redo->setShortcutContext(Qt::WindowShortcut);
    addAction(redo);

    setTabOrder(m_roundBox, m_gamesView);
    m_gamesView->setFocus();
}

QWidget *ResultsWindow::buildGamesSide()
{
    auto *side = new QWidget;
    auto *roundLabel = new QLabel(tr("&Round"), side);
    m_roundBox = new QSpinBox(side);
    m_roundBox->setObjectName(QStringLiteral("roundBox"));
    m_roundBox->setRange(1, m_tournament.rounds.rounds());
    m_roundBox->setAccessibleName(tr("Round"));
    roundLabel->setBuddy(m_roundBox);
    m_roundOf = new QLabel(side);
    m_roundOf->setObjectName(QStringLiteral("roundOf"));
    const int cycles = m_tournament.rounds.cycles();
    m_roundOf->setText(cycles == 1
                           ? tr("of %1").arg(m_tournament.rounds.rounds())
                           : tr("of %1, %2 cycles").arg(m_tournament.rounds.rounds()).arg(cycles));
    auto *roundRow = new QHBoxLayout;
    roundRow->addWidget(roundLabel);
    roundRow->addWidget(m_roundBox);
    roundRow->addWidget(m_roundOf);
    roundRow->addStretch();

    m_gamesView = new ResultsGamesView(side);
    m_gamesView->setObjectName(QStringLiteral("gamesView"));
    m_gamesView->setAccessibleName(tr("Games of the round"));
    m_gamesView->setAccessibleDescription(
        tr("1 white wins, 0 black wins, = a draw, + and - a win by forfeit, x both forfeit, "
           "Delete clears; Page Up and Page Down turn the round"));
    m_gamesView->setModel(m_games);

    auto *hint = new QLabel(tr("Type 1, 0, = (or 5, ½), +, −, x; Delete clears. "
                               "Page Up/Down: round. Ctrl+Z: undo."),
                            side);
    hint->setObjectName(QStringLiteral("typingHint"));
    hint->setWordWrap(true);

    auto *layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(roundRow);
    layout->addWidget(m_gamesView, 1);
    layout->addWidget(hint);

    connect(m_roundBox, &QSpinBox::valueChanged, this, [this](int round) {
        if (round != m_games->round())
            showRound(round);
    });
    connect(m_gamesView, &ResultsGamesView::resultTyped, this, &ResultsWindow::typeResult);
    connect(m_gamesView, &ResultsGamesView::roundStepped, this, [this](int step) {
        const int to = round() + step;
        if (to >= 1 && to <= m_tournament.rounds.rounds())
            showRound(to);
        else
            QApplication::beep();
    });
    return side;
}

QWidget *ResultsWindow::buildStandingsSide()
{
    auto *side = new QWidget;
    auto *standingsLabel = new QLabel(tr("Standings"), side);
    standingsLabel->setObjectName(QStringLiteral("standingsLabel"));
    m_standingsLabel = standingsLabel;
    m_standingsView = new QTableView(side);
    m_standingsView->setObjectName(QStringLiteral("standingsView"));
    m_standingsView->setAccessibleName(tr("Standings"));
    m_standingsView->setModel(m_standings);
    m_standingsView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_standingsView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_standingsView->setWordWrap(false);
    m_standingsView->verticalHeader()->hide();
    m_standingsView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    standingsLabel->setBuddy(m_standingsView);

    auto *tieBreakBox = new QGroupBox(tr("Tie-breaks, in order"), side);
    m_tieBreakChooser = new TieBreakChooser(tieBreakBox);
    m_tieBreakChooser->setObjectName(QStringLiteral("tieBreakChooser"));
    (new QVBoxLayout(tieBreakBox))->addWidget(m_tieBreakChooser);

    auto *pointsBox = new QGroupBox(tr("Points"), side);
    m_winPoints = new QDoubleSpinBox(pointsBox);
    m_winPoints->setObjectName(QStringLiteral("winPoints"));
    m_winPoints->setAccessibleName(tr("Points for a win"));
    m_winPoints->setDecimals(1);
    m_winPoints->setSingleStep(0.5);
    m_winPoints->setRange(0.5, pointsOf(GamePoints::largestWin));
    m_drawPoints = new QDoubleSpinBox(pointsBox);
    m_drawPoints->setObjectName(QStringLiteral("drawPoints"));
    m_drawPoints->setAccessibleName(tr("Points for a draw"));
    m_drawPoints->setDecimals(1);
    m_drawPoints->setSingleStep(0.5);
    m_drawPoints->setRange(0, pointsOf(GamePoints::largestWin));
    auto *pointsForm = new QFormLayout(pointsBox);
    pointsForm->addRow(tr("&Win"), m_winPoints);
    pointsForm->addRow(tr("&Draw"), m_drawPoints);

    auto *choices = new QHBoxLayout;
    choices->addWidget(tieBreakBox, 2);
    choices->addWidget(pointsBox, 1);

    m_saveTrf = new QPushButton(tr("Save as &TRF…"), side);
    m_saveTrf->setObjectName(QStringLiteral("saveTrfButton"));
    m_saveCsv = new QPushButton(tr("Save as &CSV…"), side);
    m_saveCsv->setObjectName(QStringLiteral("saveCsvButton"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_saveTrf);
    buttons->addWidget(m_saveCsv);

    auto *layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(standingsLabel);
    layout->addWidget(m_standingsView, 1);
    layout->addLayout(choices);
    layout->addLayout(buttons);

    connect(m_tieBreakChooser, &TieBreakChooser::changed, this, &ResultsWindow::scoringEdited);
    connect(m_winPoints, &QDoubleSpinBox::valueChanged, this, &ResultsWindow::scoringEdited);
    connect(m_drawPoints, &QDoubleSpinBox::valueChanged, this, &ResultsWindow::scoringEdited);
    connect(m_saveTrf, &QPushButton::clicked, this, [this] {
        m_files.saveAsTrf(m_tournament, m_file->results(), m_points, m_tieBreaks, this);
    });
    connect(m_saveCsv, &QPushButton::clicked, this,
            [this] { m_files.saveAsCsv(m_tournament, m_standings->rows(), m_tieBreaks, this); });
    return side;
}

void ResultsWindow::fitColumns()
{
    // Measured from the widest number, never from the rows: a round of 6550 has 3275 of them.
    const QString number = QString::number(m_tournament.rounds.competitors() + 1);
    const int numberWidth = widthFor(m_gamesView, number);
    QHeaderView *games = m_gamesView->horizontalHeader();
    games->setMinimumSectionSize(numberWidth);
    for (const int column : {int(RoundGamesModel::boardColumn), int(RoundGamesModel::whiteColumn),
                             int(RoundGamesModel::blackColumn), int(RoundGamesModel::resultColumn)})
        m_gamesView->setColumnWidth(column, widthFor(m_gamesView, number, column));
    games->setSectionResizeMode(RoundGamesModel::whiteNameColumn, QHeaderView::Stretch);
    games->setSectionResizeMode(RoundGamesModel::blackNameColumn, QHeaderView::Stretch);
    QHeaderView *standings = m_standingsView->horizontalHeader();
    standings->setMinimumSectionSize(numberWidth);
    standings->setDefaultSectionSize(widthFor(m_standingsView, tr("Points") + u'0'));
    standings->setSectionResizeMode(StandingsModel::nameColumn, QHeaderView::Stretch);
}

int ResultsWindow::round() const
{
    return m_games->round();
}

void ResultsWindow::showRound(int round)
{
    const int row = m_gamesView->currentIndex().isValid() ? m_gamesView->currentIndex().row() : 0;
    m_games->showRound(round);
    m_roundBox->setValue(round);
    if (m_games->rowCount() > 0)
        m_gamesView->setCurrentIndex(
            m_games->index(std::min(row, m_games->rowCount() - 1), RoundGamesModel::resultColumn));
}

void ResultsWindow::selectBoard(int board)
{
    m_gamesView->setCurrentIndex(m_games->index(board - 1, RoundGamesModel::resultColumn));
}

void ResultsWindow::typeResult(int row, GameResult result)
{
    // The bye's line and a round without games take no result.
    if (row < 0 || row >= m_games->boards()) {
        QApplication::beep();
        return;
    }
    const int round = m_games->round();
    const int board = row + 1;
    const GameResult before = m_file->results().result(round, board);
    if (result != before) {
        if (!keepResult(round, board, result))
            return;
        m_history.push(new ResultChange(round, board, before, result,
                                        [this](int atRound, int atBoard, GameResult kept) {
                                            return keepResult(atRound, atBoard, kept);
                                        }));
    }
    if (board < m_games->boards())
        selectBoard(board + 1);
}

bool ResultsWindow::keepResult(int round, int board, GameResult result)
{
    QString error;
    if (!m_file->keep(round, board, result, &error)) {
        m_messages.inform(error);
        return false;
    }
    if (round != m_games->round())
        showRound(round);
    m_games->resultChanged(round, board);
    selectBoard(board);
    if (m_live) {
        m_live->change(round, board, result);
        showLive();
    } else {
        m_typedMeanwhile.emplace_back(round, board);
    }
    return true;
}

bool ResultsWindow::counting() const
{
    return !m_live;
}

void ResultsWindow::recount()
{
    m_live.reset();
    m_typedMeanwhile.clear();
    const ResultTable &results = m_file->results();
    if (results.games() < m_countedBesideFrom) {
        m_live =
            std::make_unique<LiveStandings>(m_tournament.rounds, results, m_points, m_tieBreaks);
        showLive();
        return;
    }
    m_standingsLabel->setText(tr("Standings (counting…)"));
    // The count works on a copy of the results as they are now; what is typed meanwhile is
    // given to the standings once they are handed over.
    m_count->ask([results, rounds = m_tournament.rounds, points = m_points,
                  tieBreaks = m_tieBreaks]() mutable {
        return std::make_unique<LiveStandings>(rounds, std::move(results), points, tieBreaks);
    });
}

void ResultsWindow::takeCounted()
{
    std::unique_ptr<LiveStandings> counted = m_count->take();
    // A newer count, for other points or tie-breaks, follows.
    if (m_count->busy() || !counted)
        return;
    for (const auto &[round, board] : m_typedMeanwhile)
        counted->change(round, board, m_file->results().result(round, board));
    m_typedMeanwhile.clear();
    m_live = std::move(counted);
    m_standingsLabel->setText(tr("Standings"));
    showLive();
}

void ResultsWindow::showLive()
{
    m_standings->show(m_live->rows(), m_tieBreaks);
}

void ResultsWindow::showScoring()
{
    m_showingScoring = true;
    m_winPoints->setValue(pointsOf(m_points.win));
    m_drawPoints->setValue(pointsOf(m_points.draw));
    m_tieBreakChooser->setChosen(m_tieBreaks);
    m_showingScoring = false;
}

void ResultsWindow::scoringEdited()
{
    if (m_showingScoring)
        return;
    const GamePoints points{halfPointsOf(m_winPoints->value()),
                            halfPointsOf(m_drawPoints->value())};
    const TieBreaks tieBreaks = m_tieBreakChooser->chosen();
    if (!points.valid()) {
        m_messages.inform(tr("A draw cannot bring more points than a win."));
        showScoring();
        return;
    }
    if (points == m_points && tieBreaks == m_tieBreaks)
        return;
    if (!m_keepScoring(points, tieBreaks)) {
        showScoring();
        return;
    }
    m_points = points;
    m_tieBreaks = tieBreaks;
    recount();
}
