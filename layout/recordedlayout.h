#pragma once

#include "layout/controllayout.h"

#include <QList>

class QWidget;

// The layout of a window as it was when the window loaded: the client size and one record
// per control. Rescaling sets every recorded control from its record alone, so any number
// of rescales leaves no accumulated error.
class RecordedLayout
{
public:
    // Forgets the old records and records window's client size and its controls, except
    // those tagged "NO" and status bars docked in a main window.
    void capture(QWidget *window);

    // Sets every recorded control: horizontal values (left, width, a line's x) to fx times
    // the recorded ones, vertical values to fy times, and, when fonts is set, its font to
    // ff times the recorded size. A value a control cannot take is skipped.
    void rescale(float fx, float fy, float ff, bool fonts) const;

    const QList<ControlLayout> &Layouts() const { return m_layouts; }
    qint32 LayoutCount() const { return qint32(m_layouts.size()); }
    // The window's client width and height at capture, in twips.
    float CapturedScaleWidth() const { return m_capturedScaleWidth; }
    float CapturedScaleHeight() const { return m_capturedScaleHeight; }

    // Whether widget is a status bar its main window keeps at its bottom edge.
    static bool isDockedStatusBar(const QWidget *widget);

private:
    QList<ControlLayout> m_layouts;
    float m_capturedScaleWidth = 0;
    float m_capturedScaleHeight = 0;
};
