#pragma once

#include <QByteArrayView>
#include <functional>

// Cuts the games out of one round line. At every position, in this order: a blank with "-"
// three, two or one characters further on opens a game whose white is the characters in
// between; a "-" with a blank three, two or one characters further on gives the open game
// its black and stores it. A later opening replaces a game still open; a black without an
// open game stores nothing. So competitor numbers of one to three digits are recognised and
// the "Round (k) " prefix never matches.
namespace RoundLineScan {

// Called for every stored game with the cut-out white and black text; returning false
// stops the scan.
using GameFound = std::function<bool(QByteArrayView white, QByteArrayView black)>;

// Scans line; false when gameFound stopped it.
bool scan(QByteArrayView line, const GameFound &gameFound);

} // namespace RoundLineScan
