#pragma once

#include "windows/programfiles.h"

#include <QString>

class Messages;
class SaveDialog;
class QWidget;

// Where a file the user asks for is to be saved: the save dialog, opened in the folder last
// used for that kind of file (the home folder while that folder is not there), and a refusal
// of the program's own files.
class SaveChooser
{
public:
    SaveChooser(Messages &messages, SaveDialog &saveDialog, const ProgramFiles &programFiles);

    void setProgramFiles(const ProgramFiles &programFiles) { m_programFiles = programFiles; }

    // The path chosen, or empty when the user cancelled or chose one of the program's files
    // (and was told so); folder becomes the folder chosen.
    QString choose(const QString &title, const QString &fileName, const QString &filter,
                   const QString &suffix, QString &folder, QWidget *parent);

private:
    Messages &m_messages;
    SaveDialog &m_saveDialog;
    ProgramFiles m_programFiles;
};
