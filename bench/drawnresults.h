#pragma once

#include "core/gameresult.h"
#include "core/resulttable.h"

#include <functional>

// A table with a result on every game, drawn the same way each run from one fixed sequence of
// numbers: resultOf turns each number drawn, from 0 to outOf - 1, into the game's result.
ResultTable drawnResults(int rounds, int boardsPerRound, int outOf,
                         const std::function<GameResult(int draw)> &resultOf);
