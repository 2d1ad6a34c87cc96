#pragma once

#include <QIcon>
#include <QImage>

// The two windows' own icons, drawn rather than loaded so that no image plug-in is needed.
namespace WindowIcons {

// A ring of competitors round a fixed one: the pairing window.
QIcon pairing();

// The pairing window's drawing at size by size pixels: the program's icon in the desktop's menu.
QImage programImage(int size);

// A board of white and black squares: the draw window.
QIcon draw();

} // namespace WindowIcons
