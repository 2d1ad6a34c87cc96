#include "windows/roundsonpaper.h"

#include "core/competitornames.h"
#include "core/linelist.h"
#include "core/messages.h"
#include "core/titlefilename.h"
#include "core/tournamentplan.h"
#include "core/usertext.h"
#include "formats/csvexport.h"
#include "print/paperformat.h"
#include "print/pdfexport.h"
#include "print/scheduledocument.h"
#include "windows/longwork.h"
#include "windows/printdialog.h"
#include "windows/roundchoicedialog.h"
#include "windows/savedialog.h"

#include <QApplication>
#include <QDir>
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
                             const TournamentPlan &plan, const ProgramFiles &programFiles)
    : m_messages(messages), m_printDialog(printDialog), m_saveDialog(saveDialog), m_names(names),
      m_plan(plan), m_programFiles(programFiles), m_pdfFolder(firstSaveFolder),
      m_csvFolder(firstSaveFolder)
{
}

void RoundsOnPaper::print(const LineList &rounds, QWidget *commands)
{
    if (!holdsSchedule(rounds) || !holdsChosenRounds(rounds))
        return;
    const ScheduleDocument document(competitorsOf(rounds), m_names, m_plan, m_choice);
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

void RoundsOnPaper::saveAsPdf(const LineList &rounds, QWidget *commands)
{
    if (!holdsSchedule(rounds) || !holdsChosenRounds(rounds))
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
        outcome = PdfExport::write(path, ScheduleDocument(competitors, m_names, m_plan, m_choice),
                                   QLocale(), work.cancellableCallback(), &error);
    }
    if (outcome == ScheduleDocument::Outcome::Failed)
        m_messages.inform(error);
}

void RoundsOnPaper::saveAsCsv(const LineList &rounds, QWidget *commands)
{
    if (!holdsSchedule(rounds))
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
        outcome = CsvExport::write(path, competitors, m_names, work.cancellableCallback(), &error);
    }
    if (outcome == CsvExport::Outcome::Failed)
        m_messages.inform(error);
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
    // A folder that is not there (the documents folder of a fresh home, one removed since) would
    // have the dialog open wherever the program was started.
    const QDir opensIn(QFileInfo(folder).isDir() ? folder : QDir::homePath());
    const QString path =
        m_saveDialog.chooseFile({title, opensIn.filePath(fileName), filter, suffix}, commands);
    if (path.isEmpty())
        return path;
    const QString refusal = m_programFiles.refusal(path);
    if (!refusal.isEmpty()) {
        m_messages.inform(refusal);
        return QString();
    }
    folder = QFileInfo(path).absolutePath();
    return path;
}
