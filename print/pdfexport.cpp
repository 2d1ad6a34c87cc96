#include "print/pdfexport.h"

#include "core/bergerfilename.h"
#include "files/replacingfile.h"
#include "files/shownpath.h"
#include "pdf/taggedpdfwriter.h"
#include "print/batchingdevice.h"
#include "print/paperformat.h"

#include <QCoreApplication>
#include <QLocale>

namespace PdfExport {

namespace {

// Fine enough for the tables' lines, coarse enough to keep the numbers short.
constexpr int resolution = 600;

ScheduleDocument::Outcome fail(QString *error, const QString &path, const QString &reason)
{
    if (error)
        *error =
            QCoreApplication::translate("PdfExport", "The PDF file \"%1\" was not written: %2.")
                .arg(ShownPath::of(path), reason);
    return ScheduleDocument::Outcome::Failed;
}

} // namespace

QString fileName(qint16 system)
{
    return BergerFileName::forSystem(system, BergerFileName::pdfExtension);
}

ScheduleDocument::Outcome write(const QString &path, int competitors, const QLocale &locale,
                                const CancellableProgress &progress, QString *error)
{
    return write(path, ScheduleDocument(competitors), locale, progress, error);
}

ScheduleDocument::Outcome write(const QString &path, const ScheduleDocument &document,
                                const QLocale &locale, const CancellableProgress &progress,
                                QString *error)
{
    ReplacingFile file(path);
    QString reason;
    if (!file.open(&reason))
        return fail(error, path, reason);
    BatchingDevice output(file.file());
    if (!output.open(QIODevice::WriteOnly))
        return fail(error, path, output.errorString());

    ScheduleDocument::Outcome outcome;
    QString problem;
    {
        TaggedPdfWriter writer(output, resolution, compressionLevel);
        writer.setPageLayout(PaperFormat::forLocale(locale));
        writer.setTitle(document.title());
        writer.setCreator(QStringLiteral("Round Robin"));
        writer.setLanguage(QLocale().bcp47Name());
        outcome = document.paint(writer, progress, &problem);
        if (outcome == ScheduleDocument::Outcome::Made && !writer.isSound()) {
            outcome = ScheduleDocument::Outcome::Failed;
            // What the device below refused is said there; else a font was refused.
            if (output.problem().isEmpty())
                problem = QCoreApplication::translate("PdfExport",
                                                      "a font of the pages could not be embedded");
        }
    }
    // Cancelled or failed, the new file is removed with its building name.
    if (outcome == ScheduleDocument::Outcome::Cancelled)
        return outcome;
    if (outcome == ScheduleDocument::Outcome::Failed)
        return fail(error, path, problem.isEmpty() ? output.problem() : problem);
    if (!output.flushAll())
        return fail(error, path, output.problem());
    if (!file.commit(&reason))
        return fail(error, path, reason);
    return outcome;
}

} // namespace PdfExport
