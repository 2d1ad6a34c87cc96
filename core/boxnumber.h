#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// Numbers as the program's text boxes hold them: plain decimal, an optional leading "-",
// nothing else, within 16 bits.
namespace BoxNumber {

// The box text as a 16-bit whole number, or nothing when the text is anything else
// (empty, blanks, letters, a fraction, a "+" sign, out of range).
std::optional<qint16> read(const QString &text);

// value + step, or nothing when that leaves the 16 bits a box number has.
std::optional<qint16> stepped(qint16 value, int step);

// The text a number is written back as: no blanks, no leading zeros, "-" when negative.
QString text(int value);

} // namespace BoxNumber
