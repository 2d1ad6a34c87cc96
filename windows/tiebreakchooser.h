#pragma once

#include "core/tiebreak.h"

#include <QWidget>

class QListWidget;
class QPushButton;

// The tie-breaks the organiser applies after the points and their order: each of the four a
// line to tick, moved up and down by the two buttons beside the list.
class TieBreakChooser final : public QWidget
{
    Q_OBJECT

public:
    explicit TieBreakChooser(QWidget *parent = nullptr);

    // Ticks chosen in their order, the others after them unticked.
    void setChosen(const TieBreaks &chosen);
    // The ticked ones from the top.
    TieBreaks chosen() const;

signals:
    void changed();

private:
    void move(int step);

    QListWidget *m_list;
    QPushButton *m_up;
    QPushButton *m_down;
    bool m_filling = false;
};
