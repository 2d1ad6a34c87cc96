#pragma once

#include <QList>

class QWidget;

// The controls of a window, as the layout control sees them: every widget inside the
// window, at any depth, that the window's code placed and named itself, on the window or
// on a container (a bare widget such as a tab page, a frame, a group box). Unnamed
// widgets, Qt's own parts (named "qt_…", or inside any other kind of widget), widgets a
// QLayout places, and separate windows and what they hold are not controls.
namespace ControlCollection {

// The controls of window in Qt's child order (depth first); the same list for as long as
// the window's widgets do not change.
QList<QWidget *> of(const QWidget *window);

// Whether widget is one of the controls of its window.
bool isControl(const QWidget *widget);

// Whether a QLayout of widget's parent places it.
bool placedByLayout(const QWidget *widget);

} // namespace ControlCollection
