#include "windows/clearonclicklineedit.h"

void ClearOnClickLineEdit::mousePressEvent(QMouseEvent *event)
{
    clear();
    QLineEdit::mousePressEvent(event);
}
