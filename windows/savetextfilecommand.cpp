/*
 * Writes the listed rounds to a text file named after the system box's number, then reports the
 * name or the error. An empty list or a box that yields no number ends it before anything is
 * written.
 */
#include "windows/savetextfilecommand.h"

#include "core/linelist.h"
#include "core/messages.h"
#include "files/shownpath.h"
#include "formats/textexport.h"
#include "windows/boxreading.h"
#include "windows/commandcontext.h"
#include "windows/shownrounds.h"

#include <QDir>
#include <QLineEdit>

void SaveTextFileCommand::run(CommandContext &context)
{
    if (m_rounds.lines().lineCount() == 0)
        return;
    const auto system = BoxReading(context.messages()).read(m_systemBox->text(), tr("system box"));
    if (!system)
        return;
    const QString fileName = TextExport::fileName(*system);
    QString error;
    bool written = false;
    context.work(tr("Saving %1 …").arg(fileName), [&](const Progress &progress) {
        written = TextExport::write(QDir(m_dataFolder).filePath(fileName), m_rounds.lines(),
                                    progress, &error);
    });
    if (!written) {
        context.messages().inform(error);
        return;
    }
    // The folders are compared as QDir, so a trailing slash alone does not make them differ and
    // add the second line.
    QString saved = tr("Saved to filename %1").arg(fileName);
    // Beside the program the user finds the file; elsewhere the message says where it is.
    if (QDir(m_dataFolder) != QDir(m_ownFolder))
        saved += QLatin1Char('\n') + tr("in the folder %1").arg(ShownPath::of(m_dataFolder));
    context.messages().inform(saved);
}
