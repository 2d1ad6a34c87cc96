#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The variables of the environment by which a test's cases are taken again or a soak runs
// longer than the suite's own fixed cases.

// The whole number the variable holds, or otherwise when it is unset or no whole number.
inline int environmentNumber(const char *name, int otherwise)
{
    bool number = false;
    const int value = qEnvironmentVariableIntValue(name, &number);
    return number ? value : otherwise;
}

// The seed the variable holds, or nothing when it is unset or no seed.
inline std::optional<quint32> environmentSeed(const char *name)
{
    bool number = false;
    const quint32 value = qEnvironmentVariable(name).toUInt(&number);
    return number ? std::optional<quint32>(value) : std::nullopt;
}
