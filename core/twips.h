#pragma once

#include <QRect>
#include <QtNumeric>

// Positions and sizes are given in twips (1/1440 inch); a logical pixel is 1/96 inch. Twips
// become the nearest whole pixel, so 400 twips are 27 pixels and 1000 twips 67.
namespace Twips {

constexpr int perPixel = 15;

constexpr int toPixels(int twips)
{
    // 15 is odd, so a whole number of twips is never half way between two pixels.
    return twips >= 0 ? (twips + perPixel / 2) / perPixel : -((-twips + perPixel / 2) / perPixel);
}
// A size in twips that is not whole, such as a width scaled with the font.
inline int toPixels(double twips)
{
    return qRound(twips / perPixel);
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
