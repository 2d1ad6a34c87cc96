#pragma once

#include <QIcon>

// The two windows' own icons, drawn rather than loaded so that no image plug-in is needed.
namespace WindowIcons {

// A ring of competitors round a fixed one: the pairing window.
QIcon pairing();

// A board of white and black squares: the draw window.
QIcon draw();

} // namespace WindowIcons
