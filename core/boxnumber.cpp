#include "core/boxnumber.h"

#include <limits>

namespace BoxNumber {

std::optional<qint16> read(const QString &text)
{
    const qsizetype digitsFrom = text.startsWith(u'-') ? 1 : 0;
    if (text.size() == digitsFrom)
        return std::nullopt;
    qint64 magnitude = 0;
    for (qsizetype i = digitsFrom; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c < u'0' || c > u'9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c.unicode() - u'0');
        if (magnitude > 32768)
            return std::nullopt;
    }
    const qint64 value = digitsFrom ? -magnitude : magnitude;
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<qint16>(value);
}

std::optional<qint16> stepped(qint16 value, int step)
{
    const qint64 result = qint64(value) + step;
    if (result < std::numeric_limits<qint16>::min() || result > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<qint16>(result);
}

QString text(int value)
{
    return QString::number(value);
}

} // namespace BoxNumber
