#include "windows/roundsonpaper.h"

#include "core/linelist.h"
#include "core/messages.h"
#include "print/paperformat.h"
#include "print/pdfexport.h"
#include "print/scheduledocument.h"
#include "windows/longwork.h"
#include "windows/printdialog.h"

#include <QApplication>
#include <QDir>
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

RoundsOnPaper::RoundsOnPaper(Messages &messages, PrintDialog &printDialog)
    : m_messages(messages), m_printDialog(printDialog)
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

void RoundsOnPaper::saveAsPdf(const LineList &rounds, const QString &folder, qint16 system,
                              QWidget *commands)
{
    if (rounds.lineCount() == 0)
        return;
    const QString fileName = PdfExport::fileName(system);
    QString error;
    ScheduleDocument::Outcome outcome;
    {
        LongWork work(commands, tr("Saving %1 …").arg(fileName));
        outcome = PdfExport::write(QDir(folder).filePath(fileName), competitorsOf(rounds),
                                   QLocale(), work.cancellableCallback(), &error);
    }
    if (outcome == ScheduleDocument::Outcome::Failed)
        m_messages.inform(error);
    else if (outcome == ScheduleDocument::Outcome::Made)
        m_messages.inform(tr("Saved to filename %1").arg(fileName));
}
