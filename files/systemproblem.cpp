#include "files/systemproblem.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

namespace SystemProblem {

QString of(int code)
{
    if (code == ENOSPC || code == EFBIG || code == EDQUOT)
        return QCoreApplication::translate("SystemProblem", "The disk is full.");
    return QString::fromLocal8Bit(std::strerror(code));
}

} // namespace SystemProblem
