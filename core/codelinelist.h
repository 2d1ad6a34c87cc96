#pragma once

#include "core/linelist.h"
#include "core/schedulelines.h"

#include <optional>

// The code lines of a schedule, one per round, round 1 first.
class CodeLineList final : public LineList
{
    Q_OBJECT

public:
    using LineList::LineList;

    // Replaces the lines with the schedule of an even number of competitors.
    void fill(int competitors);
    void clear();

    int lineCount() const override;
    void appendLine(int row, QByteArray &out) const override;
    std::optional<ScheduleLinesInForm> scheduleLines() const override;

private:
    std::optional<ScheduleLines> m_lines;
};
