#include "drawnresults.h"

#include <cstdint>

ResultTable drawnResults(int rounds, int boardsPerRound, int outOf,
                         const std::function<GameResult(int draw)> &resultOf)
{
    ResultTable results(rounds, boardsPerRound);
    // xorshift: cheap, and the same results on every machine.
    std::uint64_t state = 0x9e3779b97f4a7c15u;
    for (int round = 1; round <= rounds; ++round)
        for (int board = 1; board <= boardsPerRound; ++board) {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            results.setResult(round, board, resultOf(int(state % std::uint64_t(outOf))));
        }
    return results;
}
