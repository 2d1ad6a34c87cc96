#include "windows/tournamentresults.h"

#include "core/askedcount.h"
#include "core/linelist.h"
#include "core/messages.h"
#include "formats/resultsfile.h"
#include "windows/competitors.h"
#include "windows/resultswindow.h"

TournamentResults::TournamentResults(const QString &dataFolder, Messages &messages,
                                     SaveDialog &saveDialog, const QString &firstSaveFolder,
                                     Competitors &competitors, const ProgramFiles &programFiles)
    : m_dataFolder(dataFolder), m_messages(messages), m_competitors(competitors),
      m_files(messages, saveDialog, firstSaveFolder, programFiles, competitors.plan())
{
    // The window's results belong to the schedule it was opened for; every result is on the
    // disk already, so it closes before they can be kept aside.
    competitors.setScheduleChanging([this] { m_window.reset(); });
}

TournamentResults::~TournamentResults()
{
    m_competitors.setScheduleChanging({});
}

ResultsWindow *TournamentResults::window() const
{
    return m_window && m_window->isVisible() ? m_window.get() : nullptr;
}

void TournamentResults::open(const LineList &rounds, int typed)
{
    const CompetitorNames &names = m_competitors.names();
    const TournamentPlan &plan = m_competitors.plan();
    const int listed = rounds.lineCount() > 0 ? rounds.lineCount() + 1 : 0;
    const int competitors = names.count() > 0 ? names.count() : AskedCount::of(listed, typed);
    if (competitors < 2) {
        m_messages.inform(tr("There is no schedule in this list yet."));
        return;
    }
    const ResultsSchedule schedule{plan.table, competitors, plan.cycles};
    if (m_window && m_window->schedule() == schedule && m_window->tournament().names == names) {
        show();
        return;
    }
    // The window open for the same schedule keeps nothing the file lacks: it makes way.
    if (m_window && m_window->schedule() == schedule)
        m_window.reset();

    auto file = std::make_unique<ResultsFile>(m_dataFolder);
    switch (file->open(schedule)) {
    case ResultsFile::Opening::opened:
        break;
    case ResultsFile::Opening::setAside:
        m_messages.inform(file->message());
        break;
    case ResultsFile::Opening::failed:
        m_messages.inform(file->message());
        return;
    case ResultsFile::Opening::otherSchedule: {
        if (!m_messages.confirm(file->keepAsideQuestion()))
            return;
        // The window of the other schedule writes to the file about to be kept aside.
        m_window.reset();
        QString error;
        if (!file->keepAsideAndStartNew(&error)) {
            m_messages.inform(error);
            return;
        }
        break;
    }
    }
    m_window.reset();
    m_window = std::make_unique<ResultsWindow>(
        ResultsTournament{names, TournamentRounds(plan.table, competitors, plan.cycles)},
        std::move(file), plan.points, plan.tieBreaks, m_messages, m_files,
        [this](GamePoints points, const TieBreaks &tieBreaks) {
            return keepScoring(points, tieBreaks);
        });
    show();
}

void TournamentResults::show()
{
    m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

bool TournamentResults::keepScoring(GamePoints points, const TieBreaks &tieBreaks)
{
    TournamentPlan plan = m_competitors.plan();
    plan.points = points;
    plan.tieBreaks = tieBreaks;
    return m_competitors.keepPlan(plan);
}
