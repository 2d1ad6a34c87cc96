#pragma once

#include "core/derivedlinelist.h"

// The round lines read out of a list of numbered code lines: what the user sees.
class RoundLineList final : public DerivedLineList
{
    Q_OBJECT

public:
    using DerivedLineList::DerivedLineList;

protected:
    void derive(int round, QByteArrayView numberedCodeLine, QByteArray &out) const override;
    std::optional<ScheduleLines::Form> formMadeFrom(ScheduleLines::Form source) const override;
};
