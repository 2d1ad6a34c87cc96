#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class Schedule;

// A round written as competitor codes: every competitor as four zero-filled digits, the
// two of each game side by side, competitor 1's game first.
namespace CodeLine {

// n as decimal text filled with zeros to four characters; a longer text gives "".
QString PadNumber(qint16 n);

// Appends the code line of round k (1-based) of the schedule to out.
void append(const Schedule &schedule, int round, QByteArray &out);

} // namespace CodeLine
