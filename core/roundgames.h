#pragma once

#include <QString>

#include <functional>

class LineList;

// The games of a list of round lines, as the store saves them: line k (from 1) is round k,
// each game cut out of it by RoundLineScan with its competitor numbers as whole numbers. A
// game whose numbers are not both one to three decimal digits, or a line holding a game the
// scan cannot cut out, stops the reading with a sentence that says which round.
class RoundGames
{
public:
    // One game read; returning false stops the reading.
    using GameRead = std::function<bool(int round, int white, int black)>;
    // A round read whole, with its number of games.
    using RoundRead = std::function<void(int round, int games)>;

    explicit RoundGames(const LineList &roundLines) : m_roundLines(roundLines) {}

    int rounds() const;

    // Reads every game in order; false when a game could not be read (problem() says why) or
    // gameRead stopped it (then problem() is empty).
    bool read(const GameRead &gameRead, const RoundRead &roundRead);
    const QString &problem() const { return m_problem; }

private:
    const LineList &m_roundLines;
    QString m_problem;
};
