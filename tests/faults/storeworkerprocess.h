#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The store worker (storeworker.cpp) run as a child process of a test.
class StoreWorkerProcess
{
public:
    StoreWorkerProcess();
    ~StoreWorkerProcess();
    StoreWorkerProcess(const StoreWorkerProcess &) = delete;
    StoreWorkerProcess &operator=(const StoreWorkerProcess &) = delete;

    // Starts the worker and returns once it has said that its work begins ("started", or
    // "locked" for a holder); false when it ended or said anything else first.
    bool start(const QStringList &arguments);

    // Ends it at once with SIGKILL, wherever it is, and waits until it is gone.
    void kill();

    // Closes its standard input, which makes a holder let go of the lock.
    void closeInput();

    // Waits for its end; true when it ended by itself with exit code 0.
    bool finish(int milliseconds = 120000);

    // Everything it has written so far, both channels.
    QString output();

private:
    QProcess m_process;
    QString m_output;
};
