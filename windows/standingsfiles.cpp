/*
 * Writes a tournament's results to a report file or its standings to a CSV file. Both saves follow
 * one path: propose a name, let the chooser ask for the place, write, and show a message only on
 * failure. Each keeps its own folder, which the chooser updates as soon as a path is accepted, so
 * it stays even when the write then fails.
 */
#include "windows/standingsfiles.h"

#include "core/bergerfilename.h"
#include "core/evencount.h"
#include "core/messages.h"
#include "core/titlefilename.h"
#include "core/tournamentplan.h"
#include "core/usertext.h"
#include "formats/standingscsv.h"
#include "formats/trfexport.h"
#include "windows/longwork.h"
#include "windows/resultstournament.h"

#include <QFileInfo>

namespace {

constexpr QLatin1String trfExtension("trf");

} // namespace

StandingsFiles::StandingsFiles(Messages &messages, SaveDialog &saveDialog,
                               const QString &firstSaveFolder, const ProgramFiles &programFiles,
                               const TournamentPlan &plan)
    : m_messages(messages), m_chooser(messages, saveDialog, programFiles), m_plan(plan),
      m_trfFolder(firstSaveFolder), m_csvFolder(firstSaveFolder)
{
}

QString StandingsFiles::proposedName(const ResultsTournament &tournament, const QString &after,
                                     QLatin1String extension)
{
    // The title comes first; an empty result means it gives no usable file name.
    const QString titled = TitleFileName::of(tournament.names.tournament() + after, extension);
    if (!titled.isEmpty())
        return titled;
    const int system = EvenCount::of(tournament.rounds.competitors());
    QString numbered = BergerFileName::forSystem(qint16(system), extension);
    // Puts the text before the dot: "Berger10.csv" has 12 characters, less 3 for the extension and
    // 1 for the dot gives position 8, so " standings" makes "Berger10 standings.csv".
    return numbered.insert(numbered.size() - extension.size() - 1, after);
}

void StandingsFiles::saveAsTrf(const ResultsTournament &tournament, const ResultTable &results,
                               GamePoints points, const TieBreaks &tieBreaks, QWidget *parent)
{
    const QString path = m_chooser.choose(
        tr("Save as TRF"), proposedName(tournament, QString(), trfExtension),
        tr("Tournament report files (*.trf)"), QString(trfExtension), m_trfFolder, parent);
    if (path.isEmpty())
        return;
    TrfExport::Details details;
    details.city = m_plan.venue;
    const int rounds = tournament.rounds.rounds();
    details.start = m_plan.dateOf(1);
    details.end = m_plan.dateOf(rounds);
    // Without dates the list stays empty; with them it holds one entry for each round, in order
    // from round 1.
    for (int round = 1; round <= rounds && m_plan.hasDates(); ++round)
        details.roundDates << m_plan.dateOf(round);
    QString error;
    TrfExport::Outcome outcome;
    {
        // The block ends the long work before a message can open.
        LongWork work(parent,
                      tr("Saving %1 …").arg(UserText::isolated(QFileInfo(path).fileName())));
        outcome = TrfExport::write(path, details, tournament.rounds, results, points, tieBreaks,
                                   tournament.names, work.cancellableCallback(), &error);
    }
    // Only Failed brings up a message; any other outcome ends in silence.
    if (outcome == TrfExport::Outcome::Failed)
        m_messages.inform(error);
}

void StandingsFiles::saveAsCsv(const ResultsTournament &tournament,
                               const std::vector<StandingsRow> &rows, const TieBreaks &tieBreaks,
                               QWidget *parent)
{
    const QString path = m_chooser.choose(
        tr("Save as CSV"), proposedName(tournament, tr(" standings"), BergerFileName::csvExtension),
        tr("CSV files (*.csv)"), QString(BergerFileName::csvExtension), m_csvFolder, parent);
    if (path.isEmpty())
        return;
    QString error;
    if (!StandingsCsv::write(path, rows, tieBreaks, tournament.names, &error))
        m_messages.inform(error);
}
