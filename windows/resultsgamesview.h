#pragma once

#include "core/gameresult.h"

#include <QTableView>

// The games of a round in the Results window, typed into from the keyboard: a result key on a
// game gives its result (see GameResultKey), Page Up and Page Down turn to the round before
// and after; the arrows move between the games as in any table.
class ResultsGamesView final : public QTableView
{
    Q_OBJECT

public:
    explicit ResultsGamesView(QWidget *parent = nullptr);

signals:
    // A result key was pressed on row (−1 with no current row).
    void resultTyped(int row, GameResult result);
    // Page Up (−1) or Page Down (+1).
    void roundStepped(int step);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
