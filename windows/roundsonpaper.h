#pragma once

#include <QCoreApplication>
#include <QString>

class LineList;
class Messages;
class PrintDialog;
class SaveDialog;
class QWidget;

// A round list on paper: "Print…" with a preview and "Save as PDF…", the same document for
// both. An empty list does nothing.
class RoundsOnPaper
{
    Q_DECLARE_TR_FUNCTIONS(RoundsOnPaper)

public:
    // Beyond this many pages the preview, which keeps every page, is left out and the print
    // dialog opens alone.
    static constexpr int largestPreview = 500;

    // firstSaveFolder: where the save dialog opens until the user has chosen a folder.
    RoundsOnPaper(Messages &messages, PrintDialog &printDialog, SaveDialog &saveDialog,
                  const QString &firstSaveFolder);

    // The print dialog with a preview of the schedule of rounds; commands are held back
    // while pages are drawn.
    void print(const LineList &rounds, QWidget *commands);

    // Asks where to save "Berger<N>.pdf", N the competitors of the schedule of rounds, in the
    // folder last used for a PDF, then writes it there; says only why it was not written.
    void saveAsPdf(const LineList &rounds, QWidget *commands);

private:
    Messages &m_messages;
    PrintDialog &m_printDialog;
    SaveDialog &m_saveDialog;
    QString m_pdfFolder;
};
