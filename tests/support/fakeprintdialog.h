#pragma once

#include "windows/printdialog.h"

#include <QPrinter>
#include <QString>

// Print dialogs for tests: never modal, the printer's output goes to a PDF file the test can
// read. The preview draws once, as a user who prints from it would have it drawn; the dialog
// alone answers from its script.
class FakePrintDialog final : public PrintDialog
{
public:
    void preview(QPrinter &printer, const std::function<void(QPrinter &)> &paint,
                 QWidget *) override
    {
        ++previews;
        toFile(printer);
        paint(printer);
    }

    bool choose(QPrinter &printer, int pages, QWidget *) override
    {
        ++choices;
        chosenFrom = pages;
        toFile(printer);
        return answer;
    }

    void clear()
    {
        previews = 0;
        choices = 0;
        chosenFrom = 0;
        answer = false;
    }

    QString outputFile;
    int previews = 0;
    int choices = 0;
    int chosenFrom = 0;
    bool answer = false;

private:
    void toFile(QPrinter &printer) const
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(outputFile);
    }
};
