#pragma once

#include "core/progress.h"
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QObject;
class QProgressDialog;
class QWidget;

// A command's long work: while it lasts the window's commands and the program's other windows
// are held back, so nothing can interleave with it; past half a second a progress box appears,
// and the window keeps repainting because events are let through between steps. When it
// ends, the keyboard focus of every window it held back goes back to the widget that had it
// when the work began (holding a widget back takes its focus away).
class LongWork
{
public:
    // A steady clock in milliseconds; the work counts from its reading when it begins.
    using Clock = std::function<qint64()>;

    // The progress box appears once the work has lasted this long.
    static constexpr qint64 showAfterMs = 500;
    // Events are let through at most this often.
    static constexpr qint64 eventsEveryMs = 50;

    // The clock is the steady one unless a test hands in its own.
    LongWork(QWidget *commands, const QString &label, Clock clock = {});
    ~LongWork();
    LongWork(const LongWork &) = delete;
    LongWork &operator=(const LongWork &) = delete;

    // Reports done of total; cheap enough to call often.
    void report(qint64 done, qint64 total);

    // The reporting as a callback for the store and the text file.
    Progress callback();

    // The reporting for work the user may stop: the progress box offers Cancel, and the
    // callback returns false once it has been pressed, the box closed, or one of the program's
    // windows closed, the user ending the program.
    CancellableProgress cancellableCallback();

private:
    QPointer<QWidget> m_commands;
    QList<QPointer<QWidget>> m_heldBack;
    // The focus widget of each of those windows when the work began.
    QList<QPointer<QWidget>> m_focused;
    QString m_label;
    Clock m_clock;
    qint64 m_startedAt = 0;
    qint64 m_lastEventsAt = 0;
    bool m_cancellable = false;
    bool m_windowClosed = false;
    std::unique_ptr<QObject> m_closeWatch;
    QProgressDialog *m_dialog = nullptr;
};
