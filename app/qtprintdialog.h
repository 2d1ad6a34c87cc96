#pragma once

#include "windows/printdialog.h"

// The platform's print dialogs: Qt's print preview, and the print dialog alone.
class QtPrintDialog final : public PrintDialog
{
public:
    void preview(QPrinter &printer, const std::function<void(QPrinter &)> &paint,
                 QWidget *parent) override;
    bool choose(QPrinter &printer, int pages, QWidget *parent) override;
};
