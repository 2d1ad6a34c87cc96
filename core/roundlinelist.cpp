#include "core/roundlinelist.h"

#include "core/roundlisting.h"

void RoundLineList::derive(int round, QByteArrayView numberedCodeLine, QByteArray &out) const
{
    RoundListing::appendRoundLine(round, numberedCodeLine, out);
}

std::optional<ScheduleLines::Form> RoundLineList::formMadeFrom(ScheduleLines::Form source) const
{
    if (source != ScheduleLines::Form::numberedCodeLine)
        return std::nullopt;
    return ScheduleLines::Form::roundLine;
}
