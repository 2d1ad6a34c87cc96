#include "core/savedomain.h"

#include "core/boxnumber.h"

namespace SaveDomain {

Check check(const QString &systemText)
{
    if (systemText == QLatin1String("0"))
        return {Verdict::AsksForCompetitors, 0};
    const std::optional<qint16> system = BoxNumber::read(systemText);
    if (!system || *system < 1 || *system > largest)
        return {Verdict::OutsideRange, 0};
    return {Verdict::Saves, *system};
}

} // namespace SaveDomain
