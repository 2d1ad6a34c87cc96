/*
 * Keeps a line's two end points as doubles in twips and derives the widget's pixel box from them.
 * Every change of an end goes through setEnds, which refuses bad numbers, recomputes the box and
 * asks for a repaint; painting then reads the stored ends, not the box.
 */
#include "layout/linecontrol.h"

#include "core/twips.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// A pixel position kept inside what a widget's geometry can hold.
int toPixel(double pixels)
{
    // Clamping comes first because converting a double outside int's range is undefined. Floor,
    // unlike a plain cast, takes -0.5 to -1, so positions left of or above the container's origin
    // round the same way as the others.
    return static_cast<int>(
        std::floor(std::clamp(pixels, -double(QWIDGETSIZE_MAX), double(QWIDGETSIZE_MAX))));
}

} // namespace

LineControl::LineControl(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    coverEnds();
}

void LineControl::setX1(double twips)
{
    setEnds(twips, m_y1, m_x2, m_y2);
}

void LineControl::setY1(double twips)
{
    setEnds(m_x1, twips, m_x2, m_y2);
}

void LineControl::setX2(double twips)
{
    setEnds(m_x1, m_y1, twips, m_y2);
}

void LineControl::setY2(double twips)
{
    setEnds(m_x1, m_y1, m_x2, twips);
}

void LineControl::setEnds(double x1, double y1, double x2, double y2)
{
    // One bad value refuses the whole move, so the four ends stay consistent.
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return;
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    coverEnds();
    // Swapping ends can change the slope but leave the box as it was, and then setGeometry alone
    // brings no repaint.
    update();
}

void LineControl::coverEnds()
{
    // The ends may come in either order: with X1 at pixel 10 and X2 at pixel 4, left is 4, right
    // is 11 and the width 7. A horizontal line still gets a height of 1.
    const int left = toPixel(std::min(m_x1, m_x2) / Twips::perPixel);
    const int top = toPixel(std::min(m_y1, m_y2) / Twips::perPixel);
    // One pixel more than the span, so that the last pixel of the line is inside.
    const int right = toPixel(std::max(m_x1, m_x2) / Twips::perPixel) + 1;
    const int bottom = toPixel(std::max(m_y1, m_y2) / Twips::perPixel) + 1;
    setGeometry(left, top, right - left, bottom - top);
}

void LineControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // The ends are in the container's coordinates while the painter starts at the widget's corner,
    // so that corner is subtracted.
    const QPointF origin = geometry().topLeft();
    painter.drawLine(QPointF(m_x1 / Twips::perPixel, m_y1 / Twips::perPixel) - origin,
                     QPointF(m_x2 / Twips::perPixel, m_y2 / Twips::perPixel) - origin);
}
