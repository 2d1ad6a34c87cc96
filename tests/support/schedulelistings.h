#pragma once

#include "core/codelinelist.h"
#include "core/numberedcodelinelist.h"
#include "core/roundlinelist.h"

// The three listings of one schedule, chained as the pairing window chains them: code
// lines, numbered code lines, round lines.
struct ScheduleListings
{
    explicit ScheduleListings(int competitors)
    {
        codes.fill(competitors);
        numbered.fillFrom(&codes);
        rounds.fillFrom(&numbered);
    }
    CodeLineList codes;
    NumberedCodeLineList numbered;
    RoundLineList rounds;
};
