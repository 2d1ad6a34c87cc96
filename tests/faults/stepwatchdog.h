#pragma once

#include <QString>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

// Ends the test program with a message when one step of a long random run does not end in
// time, so a hang shows which step and which seed it was, instead of a silent timeout.
class StepWatchdog
{
public:
    explicit StepWatchdog(int secondsPerStep);
    ~StepWatchdog();
    StepWatchdog(const StepWatchdog &) = delete;
    StepWatchdog &operator=(const StepWatchdog &) = delete;

    // A new step begins; what describes it, for the message.
    void stepBegins(const QString &what);

private:
    void watch();

    const int m_secondsPerStep;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    quint64 m_step = 0;
    QString m_what;
    std::thread m_thread;
};
