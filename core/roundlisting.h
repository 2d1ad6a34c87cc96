#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The two readable forms of a round. All text is ASCII.
namespace RoundListing {

// "Round#" k " " and every four-character piece of the code line followed by a blank:
// "Round#1 0001 0004 0002 0003 ".
void appendNumberedCodeLine(int round, QByteArrayView codeLine, QByteArray &out);

// "Round (" k ") " and every game as white "-" black " ", read back out of a numbered
// code line: a number starts at a blank that has another blank five characters on.
// "Round#1 0001 0004 0002 0003 " gives "Round (1) 1-4 2-3 ".
void appendRoundLine(int round, QByteArrayView numberedCodeLine, QByteArray &out);

} // namespace RoundListing
