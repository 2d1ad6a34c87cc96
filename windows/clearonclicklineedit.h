#pragma once

#include <QLineEdit>

// A text box that a click of the left mouse button empties, so that a new value can be typed
// at once. The click is a press and a release inside the box; the other buttons keep their
// usual use (the right one opens the box's menu) and leave the text, and so does focus that
// arrives by keyboard.
class ClearOnClickLineEdit final : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_leftPressed = false;
};
