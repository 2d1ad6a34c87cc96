#pragma once

#include <QMarginsF>
#include <QPageLayout>

class QLocale;

// The paper the schedule is made for before anyone chooses another: Letter where the locale
// measures in US units, A4 elsewhere, portrait, with margins of 15 mm.
namespace PaperFormat {

QPageLayout forLocale(const QLocale &locale);

} // namespace PaperFormat
