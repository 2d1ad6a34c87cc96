#include "core/codeline.h"

namespace CodeLine {

QString PadNumber(qint16 n)
{
    const QString digits = QString::number(n);
    if (digits.size() > 4)
        return QString();
    return QString(4 - digits.size(), u'0') + digits;
}

} // namespace CodeLine
