/*
 * Looks the typed system up, asks about it and deletes it as long work; the number found at the
 * start serves the question and the deletion alike, without reading the box again.
 */
#include "windows/deletesystemcommand.h"

#include "core/boxnumber.h"
#include "core/messages.h"
#include "windows/commandcontext.h"
#include "windows/commandstore.h"
#include "windows/existingsystem.h"
#include "windows/shownrows.h"

#include <QLineEdit>

void DeleteSystemCommand::run(CommandContext &context)
{
    const auto system = ExistingSystem::find(m_systemBox->text(), m_store, context);
    if (!system)
        return;
    if (!context.messages().confirm(
            tr("Are you sure you want to delete the System %1 ?").arg(BoxNumber::text(*system))))
        return;
    QString error;
    bool deleted = false;
    context.work(tr("Deleting system %1 …").arg(*system), [&](const Progress &progress) {
        deleted = m_store.deleteSystem(*system, progress, &error);
    });
    // The result can be read here because work() calls the function before it returns; deleted
    // stays false unless the store reports success.
    if (!deleted)
        context.messages().inform(error);
    m_rows.refresh();
}
