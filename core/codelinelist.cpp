#include "core/codelinelist.h"

#include "core/codeline.h"

void CodeLineList::fill(int competitors)
{
    beginResetModel();
    m_schedule.emplace(competitors);
    endResetModel();
}

void CodeLineList::clear()
{
    beginResetModel();
    m_schedule.reset();
    endResetModel();
}

int CodeLineList::lineCount() const
{
    return m_schedule ? m_schedule->rounds() : 0;
}

void CodeLineList::appendLine(int row, QByteArray &out) const
{
    CodeLine::append(*m_schedule, row + 1, out);
}
