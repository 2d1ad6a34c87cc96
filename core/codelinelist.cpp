#include "core/codelinelist.h"

void CodeLineList::fill(int competitors)
{
    beginResetModel();
    m_lines.emplace(competitors);
    endResetModel();
}

void CodeLineList::clear()
{
    beginResetModel();
    m_lines.reset();
    endResetModel();
}

int CodeLineList::lineCount() const
{
    return m_lines ? m_lines->rounds() : 0;
}

void CodeLineList::appendLine(int row, QByteArray &out) const
{
    m_lines->append(ScheduleLines::Form::codeLine, row + 1, out);
}

std::optional<ScheduleLinesInForm> CodeLineList::scheduleLines() const
{
    if (!m_lines)
        return std::nullopt;
    return ScheduleLinesInForm{&*m_lines, ScheduleLines::Form::codeLine};
}
