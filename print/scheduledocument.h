#pragma once

#include "core/competitornames.h"
#include "core/progress.h"
#include "core/resulttable.h"
#include "core/tournamentplan.h"
#include "print/roundchoice.h"

#include <QString>

#include <optional>

class QPagedPaintDevice;
class QPaintDevice;
struct PageMetrics;

// The schedule on paper, the same pages for a PDF and for a printer: a title, every round chosen
// as a heading over a table of its games (board, white, black) as the tournament's pairing
// table and cycles give them, then, for the whole schedule of up to 40 competitors, a crosstable
// page; "page x of y" at the foot of every page. With an odd number of competitors the one who
// sits a round out is on no board but named on a line under it. With dates, each heading says
// when its round is played and the tournament's days and venue head the first page. With the
// competitors' names, the tournament goes above the title and every competitor is shown by
// number and name, numbers without a name by number alone. With results, each round's table
// ends in a column of its games' results, the standings follow the rounds, and the crosstable
// holds the results with each row's points, tie-breaks and place.
// It is drawn as a stream: one page's content at a time, whatever the schedule's size. A name or
// a title past the name limit is shown cut short to it, so no name costs more than the limit to
// measure and lay out.
class ScheduleDocument
{
public:
    enum class Outcome { Made, Cancelled, Failed };

    // competitors: as asked for, from 1 to 9998, odd or even.
    explicit ScheduleDocument(int competitors, const CompetitorNames &names = {},
                              const TournamentPlan &plan = {}, const RoundChoice &choice = {},
                              std::optional<ResultTable> results = {});

    int competitors() const { return m_competitors; }
    const CompetitorNames &names() const { return m_names; }
    const TournamentPlan &plan() const { return m_plan; }
    const RoundChoice &choice() const { return m_choice; }
    // The results typed for the schedule, a table of its rounds' games; none without.
    const std::optional<ResultTable> &results() const { return m_results; }
    QString title() const;
    bool hasCrossTable() const;

    // The pages the document takes on device, from its page size and resolution. progress hears
    // of the names measured (as none of the games drawn yet); when it returns false the count
    // stops and gives none.
    std::optional<int> pageCount(const QPaintDevice &device,
                                 const CancellableProgress &progress = {}) const;

    // Draws pages firstPage … lastPage (1-based; 0 for the last page) onto device, which must
    // not be painted on yet. progress hears of the names measured first, then of the games
    // drawn after every page; when it returns false the drawing stops and gives Cancelled. On
    // Failed, *problem says why.
    Outcome paint(QPagedPaintDevice &device, const CancellableProgress &progress, QString *problem,
                  int firstPage = 1, int lastPage = 0) const;

private:
    // The pages of the standings after the rounds: none without results.
    int standingsPagesOn(const PageMetrics &metrics) const;

    int m_competitors;
    CompetitorNames m_names;
    TournamentPlan m_plan;
    RoundChoice m_choice;
    std::optional<ResultTable> m_results;
};
