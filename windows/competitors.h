#pragma once

#include "core/competitornames.h"
#include "core/tournamentplan.h"
#include "formats/resultsschedule.h"
#include "windows/competitorsdialog.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRandomGenerator>
#include <QString>
#include <functional>

class Messages;
class ResultsFile;
class QWidget;

// The competitors' names, the tournament's title and its plan the program hands out with the
// schedule: kept in the data folder across runs, edited in the "Competitors" dialog. OK with a list
// whose count (raised to even) is not the pairing window's schedule has that count paired, as if it
// had been typed there.
class Competitors
{
    Q_DECLARE_TR_FUNCTIONS(Competitors)

public:
    // The competitors of the pairing window's schedule, 0 before its first run.
    using PairedCompetitors = std::function<int()>;
    // Types count into the pairing window and presses "Create Pairings".
    using Pairing = std::function<void(int count)>;

    Competitors(const QString &dataFolder, Messages &messages, PairedCompetitors paired,
                Pairing pair);
    ~Competitors();
    Competitors(const Competitors &) = delete;
    Competitors &operator=(const Competitors &) = delete;

    // Reads the names kept in the data folder; says so when they cannot be read, and then
    // starts without names.
    void load();

    const CompetitorNames &names() const { return m_names; }
    // How the tournament is played: its pairing table, cycles, dates, venue and scoring.
    const TournamentPlan &plan() const { return m_plan; }
    // Keeps plan with the names as they are, as keep() does; false when it was not kept.
    bool keepPlan(const TournamentPlan &plan);

    // Opens the dialog over parent's window, modal for the program, and returns at once; one
    // dialog at a time. The lots are drawn from the generator the test seeds, if any.
    void edit(QWidget *parent);

    // The open dialog, or null.
    CompetitorsDialog *dialog() const
    {
        return m_dialog && m_dialog->isVisible() ? m_dialog.data() : nullptr;
    }

    // The generator "Draw lots" uses from now on.
    void setLots(const QRandomGenerator &lots) { m_lots = lots; }

    // Called when new settings make the tournament another schedule, before results typed for
    // the old one are kept aside: whatever still writes results of the old schedule lets go.
    void setScheduleChanging(std::function<void()> changing)
    {
        m_scheduleChanging = std::move(changing);
    }

private:
    // Keeps names and plan together in the data folder, complete or not at all, once results
    // typed for the schedule before, if it changes, are kept aside as the user agrees; false,
    // having said why, when nothing was kept.
    bool keep(const CompetitorNames &names, const TournamentPlan &plan);
    // What results are typed for with names and plan.
    ResultsSchedule scheduleOf(const CompetitorNames &names, const TournamentPlan &plan) const;
    // Whether the results may go on; asks before results typed for another schedule than
    // schedule are kept aside, then *keepAside says to.
    bool resultsAllow(const ResultsSchedule &schedule, ResultsFile &results, bool *keepAside);
    void pairIfNeeded();

    QString m_dataFolder;
    Messages &m_messages;
    PairedCompetitors m_paired;
    std::function<void()> m_scheduleChanging;
    Pairing m_pair;
    CompetitorNames m_names;
    TournamentPlan m_plan;
    QRandomGenerator m_lots;
    QPointer<CompetitorsDialog> m_dialog;
};
