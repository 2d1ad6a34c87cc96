/*
 * Turns a window's table of rows into its widgets in one pass, then links the Tab order in a
 * second. Each finished control is stored under its name, and that store serves later rows looking
 * for their container, the Tab chain, and the window asking for its controls. Mistakes in the
 * table, such as an unknown container, a repeated name or a missing maker, end the program at
 * once.
 */
#include "windows/controlbuilder.h"

#include "core/twips.h"
#include "windows/clearonclicklineedit.h"
#include "windows/drawgrid.h"
#include "windows/visibletextdelegate.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace {

using Kind = ControlRow::Kind;

QLabel *infoLabel(const QString &text, QWidget *container)
{
    auto *label = new QLabel(text, container);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    label->setFrameShadow(QFrame::Plain);
    // A label does not paint its background by itself; without this the light yellow set in the
    // palette would not show.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 192));
    label->setPalette(palette);
    // The labels were laid out for a narrower face than the platform's sans-serif: a
    // slightly condensed one keeps their text inside their boxes.
    QFont condensed = label->font();
    // 88 is a percentage of the normal width: a text 100 pixels wide takes about 88.
    condensed.setStretch(88);
    label->setFont(condensed);
    return label;
}

QListView *roundList(QWidget *container)
{
    auto *list = new QListView(container);
    // A view does not own its delegate, so the list is made its parent and deletes it.
    list->setItemDelegate(new VisibleTextDelegate(list));
    // Lets the view measure one line and use that size for the rest, which holds only while the
    // lines are equally high.
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return list;
}

} // namespace

ControlBuilder::ControlBuilder(QWidget *window, const QList<ControlRow> &rows) : m_window(window)
{
    for (const ControlRow &row : rows) {
        // Only controls already made are found here, which is why a container's row has to come
        // before the rows it holds.
        QWidget *container =
            row.container ? m_controls.value(QLatin1String(row.container)) : m_window;
        if (!container)
            qFatal("The container %s of %s is not an earlier row of the window's table",
                   row.container, row.name);
        // A second insert under the same name would replace the first control in the store, and
        // every later lookup would get the wrong one.
        if (m_controls.contains(QLatin1String(row.name)))
            qFatal("Two rows of the window's table are called %s", row.name);
        QWidget *control = make(row, container);
        control->setObjectName(QLatin1String(row.name));
        // The position counts from the container's corner, not the window's. A row with a null
        // rectangle is left where Qt puts it.
        if (!row.twips.isNull())
            control->setGeometry(
                Twips::rect(row.twips.x(), row.twips.y(), row.twips.width(), row.twips.height()));
        if (!row.accessibleName.isEmpty())
            control->setAccessibleName(row.accessibleName);
        if (row.points > 0)
            control->setFont(sansSerif(row.points, row.bold));
        m_controls.insert(control->objectName(), control);
    }
    chainTabs(rows);
}

QFont ControlBuilder::sansSerif(double points, bool bold)
{
    QFont font;
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Each kind but Own returns from its case; Own leaves the switch and uses the row's maker. The
// name, place and font are set by the constructor afterwards, so they apply to a maker's control
// too.
QWidget *ControlBuilder::make(const ControlRow &row, QWidget *container) const
{
    switch (row.kind) {
    case Kind::Frame: {
        auto *frame = new QFrame(container);
        frame->setFrameShape(QFrame::Box);
        frame->setFrameShadow(QFrame::Sunken);
        return frame;
    }
    case Kind::GroupBox:
        return new QGroupBox(row.text, container);
    case Kind::NumberBox:
    case Kind::ClearingNumberBox: {
        QLineEdit *box = row.kind == Kind::NumberBox
                             ? new QLineEdit(row.text, container)
                             : new ClearOnClickLineEdit(row.text, container);
        box->setAlignment(Qt::AlignCenter);
        return box;
    }
    case Kind::InfoLabel:
        return infoLabel(row.text, container);
    case Kind::Button:
        return new QPushButton(row.text, container);
    case Kind::HiddenButton: {
        auto *button = new QPushButton(row.text, container);
        // Hidden explicitly, so showing the window does not show it. Code can still press it with
        // click().
        button->setVisible(false);
        return button;
    }
    case Kind::RoundList:
        return roundList(container);
    case Kind::Grid:
        return new DrawGrid(container);
    case Kind::Own:
        break;
    }
    if (!row.make)
        qFatal("The row %s of the window's table has no maker", row.name);
    return row.make(container);
}

void ControlBuilder::chainTabs(const QList<ControlRow> &rows) const
{
    QWidget *previous = nullptr;
    for (const ControlRow &row : rows) {
        // Frames, captions and a bar of buttons that take no focus are no stops, nor is a
        // step that is never shown.
        QWidget *control = m_controls.value(QLatin1String(row.name));
        // The hidden kind is tested by itself because a hidden push button keeps its focus policy
        // and would pass the second test. For a box, a frame and a button in that order, the box
        // is linked straight to the button.
        if (row.kind == Kind::HiddenButton || !(control->focusPolicy() & Qt::TabFocus))
            continue;
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}
