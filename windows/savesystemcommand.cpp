/*
 * Checks the number in the system box, pairs it and stores the rounds listed. The pairing has to
 * come before the save, which reads the list the rounds are shown in. Once a save was tried, the
 * grid is selected anew, whether it worked or not.
 */
#include "windows/savesystemcommand.h"

#include "core/linelist.h"
#include "core/messages.h"
#include "core/savedomain.h"
#include "store/recordsource.h"
#include "windows/commandcontext.h"
#include "windows/commandstore.h"
#include "windows/pairingaccess.h"
#include "windows/shownrounds.h"
#include "windows/shownrows.h"

#include <QLineEdit>

void SaveSystemCommand::run(CommandContext &context)
{
    // Checked first, so a number that cannot be saved leaves the list as it was.
    if (!mayMake(context))
        return;
    m_pairing.runPairing(m_systemBox->text());
    save(context);
}

bool SaveSystemCommand::mayMake(CommandContext &context)
{
    switch (SaveDomain::check(m_systemBox->text()).verdict) {
    case SaveDomain::Verdict::Saves:
        break;
    case SaveDomain::Verdict::AsksForCompetitors:
        context.messages().inform(tr("Enter the number of competitors for the Berger system !"));
        return false;
    case SaveDomain::Verdict::OutsideRange:
        context.messages().inform(
            tr("The system number must be a whole number from 1 to %1.").arg(SaveDomain::largest));
        return false;
    }
    return m_store.available();
}

void SaveSystemCommand::save(CommandContext &context)
{
    // mayMake() has checked the box.
    const qint16 system = SaveDomain::check(m_systemBox->text()).system;
    QString error;
    const std::optional<bool> stored = m_store.systemExists(system, &error);
    // No value means the question itself failed, which is different from a system that is not
    // stored.
    if (!stored) {
        context.messages().inform(error);
        return;
    }
    if (*stored) {
        context.messages().inform(tr("This system is already entered !"));
        return;
    }
    // The list's current line goes from the first round to the last over the save.
    const int lines = m_rounds.lines().lineCount();
    if (lines > 0)
        m_rounds.showLine(0);
    bool saved = false;
    context.work(tr("Saving system %1 …").arg(system), [&](const Progress &progress) {
        saved = m_store.saveSystem(system, m_rounds.lines(), progress, &error);
    });
    // With 9 lines the current line has gone from 0 to 8; an empty list has none to move to.
    if (lines > 0)
        m_rounds.showLine(lines - 1);
    if (!saved)
        context.messages().inform(error);
    m_rows.select(RecordSource::allRows());
    if (saved && lines > 0)
        m_rows.moveLast();
}
