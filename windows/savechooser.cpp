/*
 * Runs the save dialog for one kind of file and screens the answer against the program's own
 * files; the caller's folder variable carries the place last used from one call to the next.
 */
#include "windows/savechooser.h"

#include "core/messages.h"
#include "windows/savedialog.h"

#include <QDir>
#include <QFileInfo>

SaveChooser::SaveChooser(Messages &messages, SaveDialog &saveDialog,
                         const ProgramFiles &programFiles)
    : m_messages(messages), m_saveDialog(saveDialog), m_programFiles(programFiles)
{
}

QString SaveChooser::choose(const QString &title, const QString &fileName, const QString &filter,
                            const QString &suffix, QString &folder, QWidget *parent)
{
    // A folder that is not there would have the dialog open wherever the program was started.
    const QDir opensIn(QFileInfo(folder).isDir() ? folder : QDir::homePath());
    const QString path =
        m_saveDialog.chooseFile({title, opensIn.filePath(fileName), filter, suffix}, parent);
    if (path.isEmpty())
        return path;
    const QString refusal = m_programFiles.refusal(path);
    if (!refusal.isEmpty()) {
        m_messages.inform(refusal);
        return QString();
    }
    // Set only once a path is accepted, so a cancelled dialog or a refused file leaves the
    // remembered folder alone.
    folder = QFileInfo(path).absolutePath();
    return path;
}
