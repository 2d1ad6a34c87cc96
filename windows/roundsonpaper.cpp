#include "windows/roundsonpaper.h"

#include "core/linelist.h"
#include "core/messages.h"
#include "print/paperformat.h"
#include "print/pdfexport.h"
#include "print/scheduledocument.h"
#include "windows/longwork.h"
#include "windows/printdialog.h"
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
                             const QString &firstSaveFolder)
    : m_messages(messages), m_printDialog(printDialog), m_saveDialog(saveDialog),
      m_pdfFolder(firstSaveFolder)
{
}

void RoundsOnPaper::print(const LineList &rounds, QWidget *commands)
{
    if (rounds.lineCount() == 0)
        return;
    const ScheduleDocument document(competitorsOf(rounds));
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(PaperFormat::forLocale(QLocale()));
    printer.setDocName(document.title());
    const int pages = document.pageCount(printer);

    const auto paint = [&](QPrinter &target) {
        // Drawing for the preview happens inside its dialog, which is then what waits.
        QWidget *waiting = QApplication::activeModalWidget();
        LongWork work(waiting ? waiting : commands, tr("Printing %1 …").arg(document.title()));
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
    if (rounds.lineCount() == 0)
        return;
    const int competitors = competitorsOf(rounds);
    const QString path = m_saveDialog.chooseFile(
        {tr("Save as PDF"), QDir(m_pdfFolder).filePath(PdfExport::fileName(qint16(competitors))),
         tr("PDF files (*.pdf)"), QStringLiteral("pdf")},
        commands);
    if (path.isEmpty())
        return;
    m_pdfFolder = QFileInfo(path).absolutePath();
    QString error;
    ScheduleDocument::Outcome outcome;
    {
        LongWork work(commands, tr("Saving %1 …").arg(QFileInfo(path).fileName()));
        outcome =
            PdfExport::write(path, competitors, QLocale(), work.cancellableCallback(), &error);
    }
    if (outcome == ScheduleDocument::Outcome::Failed)
        m_messages.inform(error);
}
