#pragma once

#include "core/derivedlinelist.h"

// The numbered code lines made from a list of code lines.
class NumberedCodeLineList final : public DerivedLineList
{
    Q_OBJECT

public:
    using DerivedLineList::DerivedLineList;

protected:
    void derive(int round, QByteArrayView codeLine, QByteArray &out) const override;
    std::optional<ScheduleLines::Form> formMadeFrom(ScheduleLines::Form source) const override;
};
