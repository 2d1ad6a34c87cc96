#include "windows/calculatecodelinescommand.h"

#include "core/boxnumber.h"
#include "core/codelinelist.h"

#include <QLineEdit>

void CalculateCodeLinesCommand::run(CommandContext &)
{
    m_codeLines.fill(*BoxNumber::read(m_playersBox->text()));
}
