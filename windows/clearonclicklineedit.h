#pragma once

#include <QLineEdit>

// A text box that a mouse click empties, so that a new value can be typed at once.
// Focus that arrives by keyboard leaves the text alone.
class ClearOnClickLineEdit final : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
