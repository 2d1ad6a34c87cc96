#include "print/paperformat.h"

#include <QLocale>
#include <QPageSize>

namespace PaperFormat {

QPageLayout forLocale(const QLocale &locale)
{
    const QPageSize size(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                 : QPageSize::A4);
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

} // namespace PaperFormat
