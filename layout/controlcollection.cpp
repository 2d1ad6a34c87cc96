#include "layout/controlcollection.h"

#include <QFrame>
#include <QGroupBox>
#include <QLayout>
#include <QWidget>

namespace {

// Whether layout, or a layout nested in it, places widget.
bool layoutPlaces(const QLayout *layout, const QWidget *widget)
{
    for (int i = 0; QLayoutItem *item = layout->itemAt(i); ++i) {
        if (item->widget() == widget)
            return true;
        if (const QLayout *inner = item->layout(); inner && layoutPlaces(inner, widget))
            return true;
    }
    return false;
}

// Whether the children of widget are controls the window's code put there: a bare widget
// (a tab page, say), a frame or a group box. The children of any other widget are its own
// parts, like the scroll buttons of a tab bar.
bool holdsControls(const QWidget *widget)
{
    const QMetaObject *kind = widget->metaObject();
    return widget->isWindow() || kind == &QWidget::staticMetaObject ||
           kind == &QFrame::staticMetaObject || kind == &QGroupBox::staticMetaObject;
}

} // namespace

namespace ControlCollection {

bool isControl(const QWidget *widget)
{
    if (widget->isWindow())
        return false;
    const QString name = widget->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
        return false;
    // A widget its parent arranges with a layout is part of that parent, not a control
    // the window placed: the buttons of a button box, the pages of a tab widget.
    const QWidget *parent = widget->parentWidget();
    if (!parent || !holdsControls(parent))
        return false;
    return !placedByLayout(widget);
}

bool placedByLayout(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    return parent && parent->layout() && layoutPlaces(parent->layout(), widget);
}

QList<QWidget *> of(const QWidget *window)
{
    QList<QWidget *> controls;
    if (!window)
        return controls;
    const QList<QWidget *> descendants = window->findChildren<QWidget *>();
    for (QWidget *widget : descendants) {
        if (widget->window() == window && isControl(widget))
            controls << widget;
    }
    return controls;
}

} // namespace ControlCollection
