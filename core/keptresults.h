#pragma once

#include "core/gameresult.h"

#include <QString>

class ResultTable;

// Where a window keeps the results it is given: every result in the table, and each new one
// kept the moment it comes.
class KeptResults
{
public:
    virtual ~KeptResults() = default;

    virtual const ResultTable &results() const = 0;

    // Keeps the result of one game. On failure false, *error is a sentence for the user, and the
    // result kept before stays.
    virtual bool keep(int round, int board, GameResult result, QString *error) = 0;
};
