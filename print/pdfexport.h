#pragma once

#include "core/progress.h"
#include "print/scheduledocument.h"

#include <QString>
#include <QtGlobal>

class QLocale;

// The schedule's document as a PDF file.
namespace PdfExport {

// How hard the pages are compressed (libdeflate's level): the fastest, since a large schedule's
// file is written while the user waits and the next levels save a tenth of its size for three
// times the time.
constexpr int compressionLevel = 1;

// "Berger" + the system number in decimal + ".pdf".
QString fileName(qint16 system);

// Writes the document of a schedule of competitors (as asked for, 1 … 9998) at path on the paper of
// locale, replacing any old file only once the new one is complete, and only a regular file:
// a link there is never written through. Memory stays bounded however large the schedule. On
// Cancelled and Failed no file is left behind and an old one is as it was; on Failed *error is a
// sentence that names the file.
ScheduleDocument::Outcome write(const QString &path, int competitors, const QLocale &locale,
                                const CancellableProgress &progress, QString *error);

// The same for any document, such as one with the competitors' names.
ScheduleDocument::Outcome write(const QString &path, const ScheduleDocument &document,
                                const QLocale &locale, const CancellableProgress &progress,
                                QString *error);

} // namespace PdfExport
