#pragma once

#include "windows/controlrow.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

// Makes a window's controls from its table: each row's control on its container, named,
// placed, captioned, named for screen readers and given its font, and Tab walking the
// controls that take the keyboard in the rows' order. The window then finds each control by
// its name.
class ControlBuilder
{
public:
    ControlBuilder(QWidget *window, const QList<ControlRow> &rows);

    // The control of the row called name; the row's kind says which type it is. A name the
    // table lacks, or a type its kind does not make, is a fault of the window's code: the
    // program ends at once, before any control is used.
    template <typename Control> Control *control(const char *name) const
    {
        auto *found = qobject_cast<Control *>(m_controls.value(QLatin1String(name)));
        if (!found)
            qFatal("No control %s of type %s in the window's table", name,
                   Control::staticMetaObject.className());
        return found;
    }

    // "MS Sans Serif" of the layout: the platform's sans-serif at the same size.
    static QFont sansSerif(double points, bool bold = false);

private:
    QWidget *make(const ControlRow &row, QWidget *container) const;
    void chainTabs(const QList<ControlRow> &rows) const;

    QWidget *m_window;
    QHash<QString, QWidget *> m_controls;
};
