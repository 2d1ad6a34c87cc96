#pragma once

#include <QRect>
#include <QString>
#include <functional>

class QWidget;

// One control of a window of fixed geometry: what kind it is, on which container it sits,
// where, what it says, what a screen reader calls it and its font. A window lists its
// controls in rows, containers before what they hold, in the order Tab walks them.
struct ControlRow
{
    enum class Kind {
        Frame,             // a plain boxed frame
        GroupBox,          // a frame with its caption
        NumberBox,         // a text box, its text centred
        ClearingNumberBox, // the same, emptied by a click so that a new number can be typed
        InfoLabel,         // a boxed light-yellow caption, centred
        Button,
        HiddenButton, // a step only code presses: never shown, no tab stop, no screen reader
        RoundList,    // a list of round lines, shown as they are, one selected at a time
        Grid,         // the grid of stored rows
        Own,          // anything else, made by the row's maker
    };

    const char *name; // the control's objectName
    Kind kind;
    const char *container; // the name of an earlier row; null for the window itself
    QRect twips;           // left, top, width and height in the container; null when hidden
    QString text = {};
    QString accessibleName = {};
    double points = 0; // "MS Sans Serif" at this size; 0 keeps the container's font
    bool bold = false;
    std::function<QWidget *(QWidget *container)> make = {}; // for Kind::Own
};
