#pragma once

#include "windows/shownrounds.h"

class QListView;
class RoundLineList;

// The combinations list of the draw window: its round lines and the view that shows them.
class CombinationsList final : public ShownRounds
{
public:
    CombinationsList(RoundLineList &lines, QListView *view) : m_lines(lines), m_view(view) {}

    const LineList &lines() const override;
    void showLine(int line) override;
    void clear() override;

private:
    RoundLineList &m_lines;
    QListView *m_view;
};
