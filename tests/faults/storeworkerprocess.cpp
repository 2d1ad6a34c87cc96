/*
 * Runs the worker with both its channels merged and gathers what it writes in m_output, across
 * start() and output().
 */
#include "storeworkerprocess.h"

StoreWorkerProcess::StoreWorkerProcess()
{
    m_process.setProgram(QStringLiteral(STOREWORKER));
    m_process.setProcessChannelMode(QProcess::MergedChannels);
}

StoreWorkerProcess::~StoreWorkerProcess()
{
    if (m_process.state() != QProcess::NotRunning)
        kill();
}

bool StoreWorkerProcess::start(const QStringList &arguments)
{
    m_process.setArguments(arguments);
    m_process.start();
    if (!m_process.waitForStarted(30000))
        return false;
    // The first line is the worker's sign that the work begins.
    while (!m_process.canReadLine()) {
        // Data may arrive without a full line, so the wait repeats; it gives up after 60 seconds
        // of silence or when the worker ends.
        if (!m_process.waitForReadyRead(60000))
            return false;
    }
    const QByteArray first = m_process.readLine();
    // readLine() takes the line out of the process's buffer, so it is kept here for output().
    m_output += QString::fromUtf8(first);
    return first == "started\n" || first == "locked\n";
}

void StoreWorkerProcess::kill()
{
    m_process.kill();
    m_process.waitForFinished(60000);
}

void StoreWorkerProcess::closeInput()
{
    m_process.closeWriteChannel();
}

bool StoreWorkerProcess::finish(int milliseconds)
{
    // waitForFinished() returns false for a process that has already ended, hence the state test
    // first. After a timeout the worker is still running.
    if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(milliseconds))
        return false;
    return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
}

QString StoreWorkerProcess::output()
{
    m_output += QString::fromUtf8(m_process.readAll());
    return m_output;
}
