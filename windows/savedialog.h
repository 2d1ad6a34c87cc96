#pragma once

#include <QString>

class QWidget;

// How a window asks the user where to save a file it is about to write. Windows get one handed
// in, so a test can save without a modal wait.
class SaveDialog
{
public:
    virtual ~SaveDialog() = default;

    // What the dialog shows when it opens.
    struct Request
    {
        QString title;         // "Save as PDF"
        QString suggestedPath; // the folder it opens in and the file name it proposes
        QString filter;        // "PDF files (*.pdf)"
        QString suffix;        // added to a name typed without one: "pdf"
    };

    // The platform's save dialog; it asks itself before an existing file is replaced. The path
    // chosen, or empty when the user cancelled.
    virtual QString chooseFile(const Request &request, QWidget *parent) = 0;
};
