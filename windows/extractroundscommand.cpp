#include "windows/extractroundscommand.h"

#include "core/derivedlinelist.h"
#include "windows/drawwindowaccess.h"

void ExtractRoundsCommand::run(CommandContext &)
{
    m_rounds.clear();
    DerivedLineList &combinations = m_drawWindow.combinations();
    combinations.clear();
    m_drawWindow.showDrawWindow();
    m_rounds.fillFrom(&m_numbered);
    combinations.fillFrom(&m_numbered);
}
