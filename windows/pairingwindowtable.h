#pragma once

#include "windows/controlrow.h"

#include <QCoreApplication>
#include <QList>

// The pairing window's controls, one row each, its hidden steps included: to move a control,
// change its caption or its name for a screen reader, change its row. Their names for a
// screen reader are the window's own words (Q_DECLARE_TR_FUNCTIONS(RoundRobin)).
class PairingWindowTable
{
    Q_DECLARE_TR_FUNCTIONS(RoundRobin)

public:
    // The rows in the order Tab walks them.
    static QList<ControlRow> rows();
};
