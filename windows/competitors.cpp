#include "windows/competitors.h"

#include "core/competitorlist.h"
#include "core/evencount.h"
#include "core/messages.h"
#include "formats/namesfile.h"
#include "formats/resultsfile.h"
#include "windows/competitorsdialog.h"

#include <QFile>
#include <QWidget>

Competitors::Competitors(const QString &dataFolder, Messages &messages, PairedCompetitors paired,
                         Pairing pair)
    : m_dataFolder(dataFolder), m_messages(messages), m_paired(std::move(paired)),
      m_pair(std::move(pair)), m_lots(QRandomGenerator::securelySeeded())
{
}

Competitors::~Competitors()
{
    delete m_dialog;
}

void Competitors::load()
{
    QString error;
    if (const auto kept = NamesFile::read(m_dataFolder, &error)) {
        m_names = kept->names;
        m_plan = kept->plan;
    } else
        m_messages.inform(error);
}

void Competitors::edit(QWidget *parent)
{
    // A dialog just closed is deleted only later.
    if (m_dialog && m_dialog->isVisible()) {
        m_dialog->raise();
        m_dialog->activateWindow();
        return;
    }
    m_dialog = new CompetitorsDialog(
        m_names, m_plan, m_lots,
        [this](const CompetitorNames &names, const TournamentPlan &plan) {
            return keep(names, plan);
        },
        m_messages, parent ? parent->window() : nullptr);
    m_dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_dialog->setWindowModality(Qt::ApplicationModal);
    QObject::connect(m_dialog, &QDialog::accepted, m_dialog, [this] { pairIfNeeded(); });
    m_dialog->show();
}

bool Competitors::keepPlan(const TournamentPlan &plan)
{
    return keep(m_names, plan);
}

bool Competitors::keep(const CompetitorNames &names, const TournamentPlan &plan)
{
    if (names.count() > CompetitorList::largest) {
        m_messages.inform(tr("There are %n names; a schedule takes at most %2 competitors.",
                             nullptr, int(names.count()))
                              .arg(CompetitorList::largest));
        return false;
    }
    const ResultsSchedule schedule = scheduleOf(names, plan);
    const bool scheduleChanged = !(schedule == scheduleOf(m_names, m_plan));
    ResultsFile results(m_dataFolder);
    bool keepAside = false;
    if (scheduleChanged && !resultsAllow(schedule, results, &keepAside))
        return false;
    QString error;
    if (!NamesFile::write(m_dataFolder, names, plan, &error)) {
        m_messages.inform(error);
        return false;
    }
    m_names = names;
    m_plan = plan;
    if (scheduleChanged && m_scheduleChanging)
        m_scheduleChanging();
    // The new settings are kept either way: results that could not be kept aside stay where
    // they were, for the schedule they were typed for.
    if (keepAside && !results.keepAsideAndStartNew(&error))
        m_messages.inform(error);
    return true;
}

ResultsSchedule Competitors::scheduleOf(const CompetitorNames &names,
                                        const TournamentPlan &plan) const
{
    // Without names the schedule is the pairing window's.
    return {plan.table, names.count() > 0 ? names.count() : m_paired(), plan.cycles};
}

bool Competitors::resultsAllow(const ResultsSchedule &schedule, ResultsFile &results,
                               bool *keepAside)
{
    // A schedule without games has no results, nor has a folder without the file.
    if (schedule.competitors < 2 || !QFile::exists(results.path()))
        return true;
    switch (results.open(schedule)) {
    case ResultsFile::Opening::opened:
        return true;
    case ResultsFile::Opening::otherSchedule:
        if (results.typedForOtherSchedule() == 0)
            return true;
        if (!m_messages.confirm(results.keepAsideQuestion()))
            return false;
        *keepAside = true;
        return true;
    case ResultsFile::Opening::setAside:
    case ResultsFile::Opening::failed:
        // Nothing is lost: a damaged file has been set aside, one that cannot be read stays.
        m_messages.inform(results.message());
        return true;
    }
    return true;
}

void Competitors::pairIfNeeded()
{
    const int count = m_names.count();
    if (count > 0 && EvenCount::of(count) != m_paired())
        m_pair(count);
}
