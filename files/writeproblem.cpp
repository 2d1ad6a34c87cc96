#include "files/writeproblem.h"

#include <QCoreApplication>
#include <QFileDevice>

namespace WriteProblem {

QString of(const QFileDevice &file)
{
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    // The system writes what room is left and says nothing of why it stopped; the next write
    // would tell, but there is none.
    return QCoreApplication::translate(
        "WriteProblem",
        "only part of it could be written; the disk may be full, or the file-size limit reached");
}

} // namespace WriteProblem
