#include "windows/boxreading.h"

#include "core/boxnumber.h"
#include "core/messages.h"

std::optional<qint16> BoxReading::read(const QString &text, const QString &what) const
{
    const std::optional<qint16> value = BoxNumber::read(text);
    if (!value)
        m_messages.inform(tr("The %1 must hold a whole number from -32768 to 32767.").arg(what));
    return value;
}

std::optional<qint16> BoxReading::stepped(qint16 value, int step, const QString &what) const
{
    const std::optional<qint16> result = BoxNumber::stepped(value, step);
    if (!result)
        m_messages.inform(
            tr("The %1 cannot be stepped beyond the range from -32768 to 32767.").arg(what));
    return result;
}
