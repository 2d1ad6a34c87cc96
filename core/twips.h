#pragma once

#include <QRect>

// Positions and sizes are given in twips (1/1440 inch); a logical pixel is 1/96 inch.
namespace Twips {

constexpr int perPixel = 15;

constexpr int toPixels(int twips)
{
    return twips / perPixel;
}
constexpr double toTwips(double pixels)
{
    return pixels * perPixel;
}
inline QRect rect(int left, int top, int width, int height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

} // namespace Twips
