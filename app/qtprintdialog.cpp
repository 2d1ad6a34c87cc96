/*
 * Runs Qt's print dialogs modally on the caller's printer, which receives the chosen settings.
 */
#include "app/qtprintdialog.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

void QtPrintDialog::preview(QPrinter &printer, const std::function<void(QPrinter &)> &paint,
                            QWidget *parent)
{
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setAccessibleName(QPrintPreviewDialog::tr("Print preview"));
    // The preview can request painting repeatedly before exec returns, so paint must bear several
    // runs.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter *target) { paint(*target); });
    dialog.exec();
}

bool QtPrintDialog::choose(QPrinter &printer, int pages, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setAccessibleName(QPrintDialog::tr("Print"));
    // Pages count from 1: with 8 pages the range is 1 to 8.
    dialog.setMinMax(1, pages);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    return dialog.exec() == QDialog::Accepted;
}
