#pragma once

#include "windows/controlrow.h"

#include <QCoreApplication>
#include <QList>

class Messages;

// The draw window's controls, one row each: to move a control, change its caption, its name
// for a screen reader or its font, change its row. Their names for a screen reader are the
// window's own words (Q_DECLARE_TR_FUNCTIONS(BergerZreb)).
class DrawWindowTable
{
    Q_DECLARE_TR_FUNCTIONS(BergerZreb)

public:
    // The rows, each container before what it holds, in the order Tab walks them; the record
    // bar under the grid tells the user through messages.
    static QList<ControlRow> rows(Messages &messages);
};
