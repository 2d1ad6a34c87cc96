#include "windows/combinationslist.h"

#include "core/roundlinelist.h"

#include <QListView>

const LineList &CombinationsList::lines() const
{
    return m_lines;
}

void CombinationsList::showLine(int line)
{
    m_view->setCurrentIndex(m_lines.index(line));
}

void CombinationsList::clear()
{
    m_lines.clear();
}
