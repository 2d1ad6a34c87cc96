#include "windows/resultchange.h"

#include "core/resulttexts.h"

#include <QCoreApplication>

ResultChange::ResultChange(int round, int board, GameResult before, GameResult after, Keep keep)
    : m_round(round), m_board(board), m_before(before), m_after(after), m_keep(std::move(keep))
{
    setText(QCoreApplication::translate("ResultChange", "round %1, board %2: %3")
                .arg(round)
                .arg(board)
                .arg(ResultTexts::spoken(after)));
}

void ResultChange::undo()
{
    if (!m_keep(m_round, m_board, m_before))
        setObsolete(true);
}

void ResultChange::redo()
{
    // The push itself: the result is already kept.
    if (m_made) {
        m_made = false;
        return;
    }
    if (!m_keep(m_round, m_board, m_after))
        setObsolete(true);
}
