#pragma once

#include "core/gameresult.h"

#include <QUndoCommand>
#include <functional>

// One result changed in the Results window, as the undo history keeps it. The change is made
// (and kept on the disk) before the command is pushed; undo and redo keep the result before or
// after again, and a keep that fails leaves the command out of the history.
class ResultChange final : public QUndoCommand
{
public:
    // Keeps result for board of round; false when it could not be kept (the user was told).
    using Keep = std::function<bool(int round, int board, GameResult result)>;

    ResultChange(int round, int board, GameResult before, GameResult after, Keep keep);

    void undo() override;
    void redo() override;

private:
    int m_round;
    int m_board;
    GameResult m_before;
    GameResult m_after;
    Keep m_keep;
    bool m_made = true;
};
