#pragma once

#include <QList>
#include <QObject>
#include <QQueue>
#include <QString>

#include <chrono>

// Answers the real message boxes of the program as a user would who never pauses to read
// them: it watches every event of the application, and once a QMessageBox has begun to paint
// itself on the screen it notes that moment and the box's text, then presses a button from
// inside the box's own event loop: Yes or No from the script for a question, OK otherwise.
class MessageBoxAnswerer final : public QObject
{
public:
    using Clock = std::chrono::steady_clock;

    struct Shown
    {
        QString text;
        Clock::time_point paintBegan; // the box's first paint event
    };

    MessageBoxAnswerer();
    ~MessageBoxAnswerer() override;

    // Every box shown since the last clear(), in order.
    const QList<Shown> &shown() const { return m_shown; }
    // Forgets the boxes shown and the answers not used.
    void clear();

    // The answers to the coming questions in order, true for Yes; once used up, No.
    QQueue<bool> answers;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<Shown> m_shown;
};
