#include "print/pdfexport.h"

#include "formats/bergerfilename.h"
#include "print/paperformat.h"

#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>

namespace PdfExport {

namespace {

// Fine enough for the tables' lines, coarse enough to keep the numbers short.
constexpr int resolution = 600;

ScheduleDocument::Outcome fail(QString *error, const QString &path, const QString &reason)
{
    if (error)
        *error = QStringLiteral("The PDF file \"%1\" was not written: %2.")
                     .arg(QDir::toNativeSeparators(path), reason);
    return ScheduleDocument::Outcome::Failed;
}

} // namespace

QString fileName(qint16 system)
{
    return BergerFileName::forSystem(system, QLatin1String("pdf"));
}

ScheduleDocument::Outcome write(const QString &path, int competitors, const QLocale &locale,
                                const CancellableProgress &progress, QString *error)
{
    if (QFileInfo(path).isSymLink())
        return fail(error, path, QStringLiteral("it is a link, which is not written through"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(error, path, file.errorString());

    ScheduleDocument::Outcome outcome;
    QString problem;
    {
        QPdfWriter writer(&file);
        writer.setResolution(resolution);
        writer.setPageLayout(PaperFormat::forLocale(locale));
        writer.setTitle(ScheduleDocument(competitors).title());
        writer.setCreator(QStringLiteral("Round Robin"));
        outcome = ScheduleDocument(competitors).paint(writer, progress, &problem);
    }
    if (outcome == ScheduleDocument::Outcome::Cancelled) {
        file.cancelWriting();
        return outcome;
    }
    if (outcome == ScheduleDocument::Outcome::Failed) {
        file.cancelWriting();
        return fail(error, path, problem);
    }
    if (!file.commit())
        return fail(error, path, file.errorString());
    return outcome;
}

} // namespace PdfExport
