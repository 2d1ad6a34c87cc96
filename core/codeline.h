#pragma once

#include <QString>
#include <QtGlobal>

// A round written as competitor codes: every competitor as four zero-filled digits, the
// two of each game side by side, competitor 1's game first. ScheduleLines writes them.
namespace CodeLine {

// n as decimal text filled with zeros to four characters; a longer text gives "".
QString PadNumber(qint16 n);

} // namespace CodeLine
