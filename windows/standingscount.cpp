#include "windows/standingscount.h"

#include <QMetaObject>

StandingsCount::StandingsCount(QObject *parent) : QObject(parent) {}

StandingsCount::~StandingsCount()
{
    if (m_thread.joinable())
        m_thread.join();
}

void StandingsCount::ask(Count count)
{
    if (m_running) {
        m_waiting = std::move(count);
        return;
    }
    start(std::move(count));
}

void StandingsCount::start(Count count)
{
    if (m_thread.joinable())
        m_thread.join();
    m_running = true;
    m_thread = std::thread([this, count = std::move(count)] {
        std::vector<StandingsRow> rows = count();
        // Handed back to the window's thread; dropped there if the object is gone by then,
        // which cannot be before this thread is joined.
        QMetaObject::invokeMethod(
            this, [this, rows = std::move(rows)]() mutable { finished(std::move(rows)); },
            Qt::QueuedConnection);
    });
}

void StandingsCount::finished(std::vector<StandingsRow> rows)
{
    m_running = false;
    if (m_waiting) {
        Count next = std::move(m_waiting);
        m_waiting = nullptr;
        start(std::move(next));
    }
    // The rows of a count overtaken by newer results are shown too: the newer follow.
    emit counted(rows);
}
