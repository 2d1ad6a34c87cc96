#pragma once

#include <QString>

class QFileDevice;

// Why a write to a file put down fewer bytes than it was handed, in the words of a message's
// reason: the file's own error, or, since a short write sets none, that the disk or the
// file-size limit ran out.
namespace WriteProblem {

QString of(const QFileDevice &file);

} // namespace WriteProblem
