#pragma once

#include <QString>

// What a document asks of its pages beyond their device and names: the size of its type and
// the lines it shows that plain pages do not.
struct PageStyle
{
    // Enlarges the fonts of the rounds: 1 for handing out, more for a noticeboard.
    qreal typeScale = 1;
    // A round's heading wider than a plain one (with its date), for which the columns leave
    // room; empty when there is none.
    QString widestHeading;
    // Whether a line of the tournament's dates and venue goes under its title.
    bool withDetails = false;
    // Whether each round's table ends in a column of its games' results.
    bool withResults = false;
};
