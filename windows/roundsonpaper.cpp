#include "windows/roundsonpaper.h"

#include "core/askedcount.h"
#include "core/competitornames.h"
#include "core/evencount.h"
#include "core/linelist.h"
#include "core/messages.h"
#include "core/titlefilename.h"
#include "core/tournamentplan.h"
#include "core/tournamentrounds.h"
#include "core/usertext.h"
#include "formats/csvexport.h"
#include "formats/resultsfile.h"
#include "formats/tournamentcalendar.h"
#include "print/paperformat.h"
#include "print/pdfexport.h"
#include "print/scheduledocument.h"
#include "windows/longwork.h"
#include "windows/printdialog.h"
#include "windows/roundchoicedialog.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QPrinter>
#include <QWidget>

namespace {

// The schedule whose round lines the list holds: one round fewer than competitors.
int competitorsOf(const LineList &rounds)
{
    return rounds.lineCount() + 1;
}

} // namespace

RoundsOnPaper::RoundsOnPaper(Messages &messages, PrintDialog &printDialog, SaveDialog &saveDialog,
                             const QString &firstSaveFolder, const CompetitorNames &names,
                             const TournamentPlan &plan, Pairing pair,
                             const ProgramFiles &programFiles)
    : m_messages(messages), m_printDialog(printDialog),
      m_saveChooser(messages, saveDialog, programFiles), m_names(names), m_plan(plan),
      m_pair(std::move(pair)), m_pdfFolder(firstSaveFolder), m_csvFolder(firstSaveFolder),
      m_calendarFolder(firstSaveFolder)
{
}

void RoundsOnPaper::print(const LineList &rounds, QWidget *commands, int typed)
{
    const std::optional<Handout> given = handout(rounds, typed);
    if (!given || !holdsChosenRounds(rounds))
        return;
    const ScheduleDocument document(given->competitors, given->names, m_plan, m_choice,
                                    resultsFor(*given));
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(PaperFormat::forLocale(QLocale()));
    printer.setDocName(document.title());
    const QString label = tr("Printing %1 …").arg(document.title());
    std::optional<int> counted;
    {
        // Counting the pages measures every name: long work like the drawing.
        LongWork work(commands, label, m_workClock);
        counted = document.pageCount(printer, work.cancellableCallback());
    }
    if (!counted)
        return;
    const int pages = *counted;

    const auto paint = [&](QPrinter &target) {
        // Drawing for the preview happens inside its dialog, which is then what waits.
        QWidget *waiting = QApplication::activeModalWidget();
        LongWork work(waiting ? waiting : commands, label, m_workClock);
        QString problem;
        const ScheduleDocument::Outcome outcome = document.paint(
            target, work.cancellableCallback(), &problem, target.fromPage(), target.toPage());
        if (outcome == ScheduleDocument::Outcome::Cancelled)
            target.abort();
        else if (outcome == ScheduleDocument::Outcome::Failed)
            m_messages.inform(tr("The schedule was not printed: %1.").arg(problem));
    };
    if (pages <= largestPreview)
        m_printDialog.preview(printer, paint, commands);
    else if (m_printDialog.choose(printer, pages, commands))
        paint(printer);
}

void RoundsOnPaper::saveAsPdf(const LineList &rounds, QWidget *commands, int typed)
{
    const std::optional<Handout> given = handout(rounds, typed);
    if (!given || !holdsChosenRounds(rounds))
        return;
    const int competitors = competitorsOf(rounds);
    const QString path =
        chooseFile(tr("Save as PDF"),
                   proposedName(PdfExport::fileName(qint16(competitors)), QLatin1String("pdf")),
                   tr("PDF files (*.pdf)"), QStringLiteral("pdf"), m_pdfFolder, commands);
    if (path.isEmpty())
        return;
    QString error;
    ScheduleDocument::Outcome outcome;
    {
        LongWork work(commands,
                      tr("Saving %1 …").arg(UserText::isolated(QFileInfo(path).fileName())),
                      m_workClock);
        outcome = PdfExport::write(path,
                                   ScheduleDocument(given->competitors, given->names, m_plan,
                                                    m_choice, resultsFor(*given)),
                                   QLocale(), work.cancellableCallback(), &error);
    }
    if (outcome == ScheduleDocument::Outcome::Failed)
        m_messages.inform(error);
}

void RoundsOnPaper::saveAsCsv(const LineList &rounds, QWidget *commands, int typed)
{
    const std::optional<Handout> given = handout(rounds, typed);
    if (!given)
        return;
    const int competitors = competitorsOf(rounds);
    const QString path = chooseFile(
        tr("Save as CSV"), proposedName(CsvExport::fileName(competitors), QLatin1String("csv")),
        tr("CSV files (*.csv)"), QStringLiteral("csv"), m_csvFolder, commands);
    if (path.isEmpty())
        return;
    QString error;
    CsvExport::Outcome outcome;
    {
        LongWork work(commands,
                      tr("Saving %1 …").arg(UserText::isolated(QFileInfo(path).fileName())));
        const std::optional<ResultTable> results = resultsFor(*given);
        outcome = CsvExport::write(
            path, TournamentRounds(m_plan.table, given->competitors, m_plan.cycles), given->names,
            m_plan, work.cancellableCallback(), &error, results ? &*results : nullptr);
    }
    if (outcome == CsvExport::Outcome::Failed)
        m_messages.inform(error);
}

void RoundsOnPaper::saveAsCalendar(const LineList &rounds, QWidget *commands, int typed)
{
    if (!holdsSchedule(rounds))
        return;
    if (!m_plan.hasDates()) {
        m_messages.inform(tr("The rounds have no dates yet, so there is nothing to put in a "
                             "calendar. Set the dates of the rounds in \"Competitors…\"."));
        return;
    }
    const std::optional<Handout> given = handout(rounds, typed);
    if (!given)
        return;
    const QString path = chooseFile(
        tr("Save as calendar"),
        proposedName(TournamentCalendar::fileName(competitorsOf(rounds)), QLatin1String("ics")),
        tr("Calendar files (*.ics)"), QStringLiteral("ics"), m_calendarFolder, commands);
    if (path.isEmpty())
        return;
    QString error;
    CalendarFile::Outcome outcome;
    {
        LongWork work(commands,
                      tr("Saving %1 …").arg(UserText::isolated(QFileInfo(path).fileName())),
                      m_workClock);
        outcome = TournamentCalendar::write(
            path, TournamentRounds(m_plan.table, given->competitors, m_plan.cycles), given->names,
            m_plan, QDateTime::currentDateTimeUtc(), work.cancellableCallback(), &error);
    }
    if (outcome == CalendarFile::Outcome::Failed)
        m_messages.inform(error);
}

std::optional<RoundsOnPaper::Handout> RoundsOnPaper::handout(const LineList &rounds, int typed)
{
    if (!holdsSchedule(rounds))
        return std::nullopt;
    const int listed = competitorsOf(rounds);
    const int asked = AskedCount::of(listed, typed);
    const int named = m_names.count();
    if (named == 0)
        return Handout{asked, m_names};
    if (EvenCount::of(named) == listed)
        return Handout{named, m_names};
    const int answer = m_messages.choose(
        tr("The names are for %n competitors; this schedule is for %1.", nullptr, named).arg(asked),
        {tr("Print with numbers only"), tr("Make the schedule for %1").arg(named), tr("Cancel")});
    if (answer == 0)
        return Handout{asked, CompetitorNames(m_names.tournament(), {})};
    if (answer != 1 || !m_pair)
        return std::nullopt;
    m_pair(named);
    // A run that made no schedule for the names has said why.
    if (competitorsOf(rounds) != EvenCount::of(named))
        return std::nullopt;
    return Handout{named, m_names};
}

std::optional<ResultTable> RoundsOnPaper::resultsFor(const Handout &given) const
{
    if (m_resultsFolder.isEmpty())
        return std::nullopt;
    return ResultsFile::typedFor(m_resultsFolder, {m_plan.table, given.competitors, m_plan.cycles});
}

void RoundsOnPaper::chooseRounds(const LineList &rounds, QWidget *commands)
{
    if (!holdsSchedule(rounds))
        return;
    // A dialog just closed is deleted only later.
    if (m_choiceDialog && m_choiceDialog->isVisible()) {
        m_choiceDialog->raise();
        m_choiceDialog->activateWindow();
        return;
    }
    m_choiceDialog = new RoundChoiceDialog(
        m_choice, roundsOf(rounds), [this](const RoundChoice &choice) { m_choice = choice; },
        m_messages, commands ? commands->window() : nullptr);
    m_choiceDialog->setAttribute(Qt::WA_DeleteOnClose);
    m_choiceDialog->setWindowModality(Qt::ApplicationModal);
    m_choiceDialog->show();
}

QString RoundsOnPaper::proposedName(const QString &numbered, QLatin1String extension) const
{
    const QString titled = TitleFileName::of(m_names.tournament(), extension);
    return titled.isEmpty() ? numbered : titled;
}

bool RoundsOnPaper::holdsSchedule(const LineList &rounds)
{
    if (rounds.lineCount() > 0)
        return true;
    m_messages.inform(tr("There is no schedule in this list yet."));
    return false;
}

bool RoundsOnPaper::holdsChosenRounds(const LineList &rounds)
{
    const int schedule = roundsOf(rounds);
    if (m_choice.fitsIn(schedule))
        return true;
    m_messages.inform(tr("The rounds chosen for paper, %1, go past the last round of this "
                         "schedule, round %2: choose them again with \"Rounds on paper…\".")
                          .arg(m_choice.text())
                          .arg(schedule));
    return false;
}

int RoundsOnPaper::roundsOf(const LineList &rounds) const
{
    return rounds.lineCount() * m_plan.cycles;
}

QString RoundsOnPaper::chooseFile(const QString &title, const QString &fileName,
                                  const QString &filter, const QString &suffix, QString &folder,
                                  QWidget *commands)
{
    return m_saveChooser.choose(title, fileName, filter, suffix, folder, commands);
}
