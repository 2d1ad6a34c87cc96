#include "core/numberedcodelinelist.h"

#include "core/roundlisting.h"

void NumberedCodeLineList::derive(int round, QByteArrayView codeLine, QByteArray &out) const
{
    RoundListing::appendNumberedCodeLine(round, codeLine, out);
}

std::optional<ScheduleLines::Form>
NumberedCodeLineList::formMadeFrom(ScheduleLines::Form source) const
{
    if (source != ScheduleLines::Form::codeLine)
        return std::nullopt;
    return ScheduleLines::Form::numberedCodeLine;
}
