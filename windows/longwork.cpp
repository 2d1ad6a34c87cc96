#include "windows/longwork.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProgressDialog>
#include <QWidget>

namespace {

LongWork::Clock steadyClock()
{
    QElapsedTimer timer;
    timer.start();
    return [timer] { return timer.elapsed(); };
}

// Tells of a window of the program closed while the work lasts.
class CloseWatch final : public QObject
{
public:
    explicit CloseWatch(std::function<void()> closed) : m_closed(std::move(closed)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close)
            m_closed();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_closed;
};

} // namespace

LongWork::LongWork(QWidget *commands, const QString &label, Clock clock)
    : m_commands(commands), m_label(label)
{
    m_focused.append(m_commands->window()->focusWidget());
    m_commands->setEnabled(false);
    // The program's other windows are held back as well: a pairing run started there would
    // refill the very list that a save or a text file is reading.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window != m_commands->window() && window->isEnabled()) {
            m_focused.append(window->focusWidget());
            window->setEnabled(false);
            m_heldBack.append(window);
        }
    }
    m_closeWatch = std::make_unique<CloseWatch>([this] { m_windowClosed = true; });
    m_commands->window()->installEventFilter(m_closeWatch.get());
    for (const QPointer<QWidget> &window : std::as_const(m_heldBack))
        window->installEventFilter(m_closeWatch.get());
    m_clock = clock ? std::move(clock) : steadyClock();
    m_startedAt = m_clock();
}

LongWork::~LongWork()
{
    delete m_dialog;
    for (const QPointer<QWidget> &window : std::as_const(m_heldBack))
        if (window)
            window->setEnabled(true);
    if (m_commands)
        m_commands->setEnabled(true);
    // A window that is not active takes the focus back when it is activated again.
    for (const QPointer<QWidget> &widget : std::as_const(m_focused))
        if (widget && widget->isEnabled() && widget->isVisible())
            widget->setFocus(Qt::OtherFocusReason);
}

void LongWork::report(qint64 done, qint64 total)
{
    const qint64 now = m_clock() - m_startedAt;
    if (now - m_lastEventsAt < eventsEveryMs)
        return;
    m_lastEventsAt = now;
    if (!m_dialog && now >= showAfterMs && m_commands) {
        m_dialog =
            new QProgressDialog(m_label, m_cancellable ? QProgressDialog::tr("Cancel") : QString(),
                                0, 1000, m_commands->window());
        // A Cancel pressed stays pressed, also once the count has reached its maximum.
        m_dialog->setAutoReset(!m_cancellable);
        m_dialog->setWindowModality(Qt::WindowModal);
        m_dialog->setMinimumDuration(0);
        m_dialog->setAccessibleName(m_label);
    }
    if (m_dialog && total > 0)
        m_dialog->setValue(static_cast<int>(qMin<qint64>(1000, done * 1000 / total)));
    QCoreApplication::processEvents();
}

Progress LongWork::callback()
{
    return [this](qint64 done, qint64 total) { report(done, total); };
}

CancellableProgress LongWork::cancellableCallback()
{
    m_cancellable = true;
    return [this](qint64 done, qint64 total) {
        report(done, total);
        return !m_windowClosed && !(m_dialog && m_dialog->wasCanceled());
    };
}
