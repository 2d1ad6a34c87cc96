/*
 * A second thread sleeps until the step number changes, and aborts the process if that takes too
 * long.
 */
#include "stepwatchdog.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

// The thread is the last member declared, so all that watch() uses is initialised before it
// starts.
StepWatchdog::StepWatchdog(int secondsPerStep)
    : m_secondsPerStep(secondsPerStep), m_thread([this] { watch(); })
{
}

StepWatchdog::~StepWatchdog()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    // The lock is released before the join, since watch() needs it to wake and see m_stopping.
    m_wake.notify_all();
    m_thread.join();
}

void StepWatchdog::stepBegins(const QString &what)
{
    {
        const std::lock_guard lock(m_mutex);
        ++m_step;
        m_what = what;
    }
    m_wake.notify_all();
}

void StepWatchdog::watch()
{
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        const quint64 step = m_step;
        // Each new step restarts the full wait; the predicate keeps a spurious wake-up from
        // counting as one.
        const bool moved = m_wake.wait_for(lock, std::chrono::seconds(m_secondsPerStep),
                                           [&] { return m_stopping || m_step != step; });
        if (!moved) {
            std::fprintf(stderr, "A step did not end within %d seconds: %s\n", m_secondsPerStep,
                         qPrintable(m_what));
            std::fflush(stderr);
            std::abort();
        }
    }
}
