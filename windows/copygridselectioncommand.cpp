/*
 * Copies the grid's selection in two steps: the text is first gathered in a local buffer under
 * cancellable progress, and it reaches the clipboard only if the outcome is Copied. A cancel ends
 * silently, and the remaining outcomes show the error text from the copy.
 */
#include "windows/copygridselectioncommand.h"

#include "core/messages.h"
#include "windows/clipboardtext.h"
#include "windows/commandcontext.h"
#include "windows/gridselection.h"

void CopyGridSelectionCommand::run(CommandContext &context)
{
    // Nothing selected ends here, before any progress is shown.
    if (m_selection.isEmpty())
        return;
    GridCopy::Outcome outcome = GridCopy::Outcome::Copied;
    QByteArray copied;
    QString error;
    context.cancellableWork(tr("Copying the selected rows …"),
                            [&](const CancellableProgress &progress) {
                                outcome = m_selection.copy(progress, &copied, &error);
                            });
    switch (outcome) {
    case GridCopy::Outcome::Copied:
        m_clipboard.setUtf8(copied);
        break;
    case GridCopy::Outcome::Cancelled:
        break; // the clipboard keeps what it held
    case GridCopy::Outcome::TooLarge:
    case GridCopy::Outcome::Failed:
    case GridCopy::Outcome::Changed:
        context.messages().inform(error);
        break;
    }
}
