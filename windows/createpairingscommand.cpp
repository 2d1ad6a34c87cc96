/*
 * Checks the typed number of competitors and, if it is in range, runs the pairing by clicking the
 * steps' buttons in list order.
 */
#include "windows/createpairingscommand.h"

#include "core/boxnumber.h"
#include "core/evencount.h"
#include "core/messages.h"
#include "windows/commandcontext.h"

#include <QAbstractButton>
#include <QLineEdit>

void CreatePairingsCommand::run(CommandContext &context)
{
    const std::optional<qint16> typed = BoxNumber::read(m_playersBox->text());
    if (!typed || *typed < 1 || *typed > maxCompetitors) {
        context.messages().inform(
            tr("The number of competitors must be a whole number from 1 to %1.")
                .arg(maxCompetitors));
        return;
    }
    // Stored before the rounding: for 7 typed, m_typed is 7 while the box already shows 8 when the
    // first step is clicked.
    m_typed = *typed;
    const int competitors = EvenCount::of(*typed);
    if (competitors != *typed)
        m_playersBox->setText(BoxNumber::text(competitors));
    for (QAbstractButton *step : m_steps)
        step->click();
}
