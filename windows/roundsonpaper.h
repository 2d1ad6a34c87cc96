#pragma once

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

class LineList;
class Messages;
class PrintDialog;
class QWidget;

// A round list on paper: "Print…" with a preview and "Save as PDF", the same document for
// both. An empty list does nothing.
class RoundsOnPaper
{
    Q_DECLARE_TR_FUNCTIONS(RoundsOnPaper)

public:
    // Beyond this many pages the preview, which keeps every page, is left out and the print
    // dialog opens alone.
    static constexpr int largestPreview = 500;

    RoundsOnPaper(Messages &messages, PrintDialog &printDialog);

    // The print dialog with a preview of the schedule of rounds; commands are held back
    // while pages are drawn.
    void print(const LineList &rounds, QWidget *commands);

    // Writes "Berger<system>.pdf" into folder and says so, or says why it was not written.
    void saveAsPdf(const LineList &rounds, const QString &folder, qint16 system, QWidget *commands);

private:
    Messages &m_messages;
    PrintDialog &m_printDialog;
};
