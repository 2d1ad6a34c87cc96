#pragma once

#include <functional>

class QPrinter;
class QWidget;

// How a window asks the user where and how to print. Windows get one handed in, so a test can
// print without a modal wait.
class PrintDialog
{
public:
    virtual ~PrintDialog() = default;

    // The platform's print dialog with a preview of what paint draws; paint draws on the
    // preview, and again on the printer when the user prints from it. Returns once closed.
    virtual void preview(QPrinter &printer, const std::function<void(QPrinter &)> &paint,
                         QWidget *parent) = 0;

    // The platform's print dialog alone, for a document of pages pages; true when the user
    // chose to print.
    virtual bool choose(QPrinter &printer, int pages, QWidget *parent) = 0;
};
