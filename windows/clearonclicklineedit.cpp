#include "windows/clearonclicklineedit.h"

#include <QMouseEvent>

void ClearOnClickLineEdit::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_leftPressed = true;
    QLineEdit::mousePressEvent(event);
}

void ClearOnClickLineEdit::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const bool clicked = m_leftPressed && rect().contains(event->position().toPoint());
    m_leftPressed = false;
    if (clicked)
        clear();
}
