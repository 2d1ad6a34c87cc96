#include "messageboxanswerer.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>

namespace {

// Marks a box once it has been answered, so its later paints go by unnoticed.
constexpr char answeredProperty[] = "messageBoxAnswerer.answered";

} // namespace

MessageBoxAnswerer::MessageBoxAnswerer()
{
    QCoreApplication::instance()->installEventFilter(this);
}

MessageBoxAnswerer::~MessageBoxAnswerer()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

void MessageBoxAnswerer::clear()
{
    m_shown.clear();
    answers.clear();
}

bool MessageBoxAnswerer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Paint)
        return false;
    auto *box = qobject_cast<QMessageBox *>(watched);
    if (!box || box->property(answeredProperty).toBool())
        return false;
    m_shown.append({box->text(), Clock::now()});
    box->setProperty(answeredProperty, true);
    QAbstractButton *button = box->button(QMessageBox::Ok);
    if (QAbstractButton *yes = box->button(QMessageBox::Yes)) {
        const bool sayYes = !answers.isEmpty() && answers.dequeue();
        button = sayYes ? yes : box->button(QMessageBox::No);
    }
    if (!button)
        qFatal("a message box without OK or Yes and No: %s", qPrintable(box->text()));
    // Pressed once the box's event loop runs: pressed now, the box would end before it waits.
    QTimer::singleShot(0, button, &QAbstractButton::click);
    return false;
}
