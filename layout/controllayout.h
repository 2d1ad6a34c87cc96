#pragma once

#include <QPointer>
#include <QWidget>

// What the layout control recorded of one control when its window loaded. Geometry is in
// twips in the coordinates of the control's container; for a line, Left/Top/Width/Height
// hold its end points X1/Y1/X2/Y2 and FontSize stays 0.
struct ControlLayout
{
    QPointer<QWidget> control; // cleared by Qt if the control is deleted later
    qint32 ControlIndex = 0;   // 0-based position in the window's control collection
    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;
    float FontSize = 0; // points; 0 when the control had no point-sized font
};
