#include "windows/numbercodelinescommand.h"

#include "core/numberedcodelinelist.h"

void NumberCodeLinesCommand::run(CommandContext &)
{
    m_numbered.fillFrom(&m_codeLines);
}
