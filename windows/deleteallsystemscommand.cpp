/*
 * Empties the whole store after a yes, but only once ExistingSystem finds the system in the box,
 * although that number serves just for the question.
 */
#include "windows/deleteallsystemscommand.h"

#include "core/boxnumber.h"
#include "core/messages.h"
#include "windows/commandcontext.h"
#include "windows/commandstore.h"
#include "windows/existingsystem.h"
#include "windows/shownrows.h"

#include <QLineEdit>

void DeleteAllSystemsCommand::run(CommandContext &context)
{
    const auto system = ExistingSystem::find(m_systemBox->text(), m_store, context);
    if (!system)
        return;
    if (!context.messages().confirm(
            tr("Are you sure you want to delete all data %1 ?").arg(BoxNumber::text(*system))))
        return;
    QString error;
    if (!m_store.deleteAll(&error))
        context.messages().inform(error);
    // Runs after a failed deletion too, so the grid shows whatever the store then holds.
    m_rows.refresh();
}
