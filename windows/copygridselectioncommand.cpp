#include "windows/copygridselectioncommand.h"

#include "core/messages.h"
#include "windows/clipboardtext.h"
#include "windows/commandcontext.h"
#include "windows/gridselection.h"

void CopyGridSelectionCommand::run(CommandContext &context)
{
    if (m_selection.isEmpty())
        return;
    GridCopy::Result copied;
    context.cancellableWork(
        tr("Copying the selected rows …"),
        [&](const CancellableProgress &progress) { copied = m_selection.copy(progress); });
    switch (copied.outcome) {
    case GridCopy::Outcome::Copied:
        m_clipboard.setUtf8(copied.text);
        break;
    case GridCopy::Outcome::Cancelled:
        break; // the clipboard keeps what it held
    case GridCopy::Outcome::TooLarge:
    case GridCopy::Outcome::Failed:
    case GridCopy::Outcome::Changed:
        context.messages().inform(copied.message);
        break;
    }
}
