/*
 * Runs a count on a worker thread and brings its result back through the event loop, so the
 * members are touched by the owning thread alone and need no lock. ask() starts or parks a count;
 * finished() stores the result, starts the parked one and then signals.
 */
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
    // The earlier thread may still be leaving its function; assigning over a joinable std::thread
    // would end the program.
    if (m_thread.joinable())
        m_thread.join();
    m_running = true;
    m_thread = std::thread([this, count = std::move(count)] {
        std::shared_ptr<LiveStandings> standings = count();
        // Handed back to the window's thread, where this object lives until the thread is
        // joined.
        QMetaObject::invokeMethod(
            this,
            [this, standings]() mutable {
                finished(std::unique_ptr<LiveStandings>(new LiveStandings(std::move(*standings))));
            },
            Qt::QueuedConnection);
    });
}

void StandingsCount::finished(std::unique_ptr<LiveStandings> standings)
{
    m_running = false;
    m_done = std::move(standings);
    if (m_waiting) {
        Count next = std::move(m_waiting);
        // A moved-from std::function has no defined state, and busy() tests this one.
        m_waiting = nullptr;
        start(std::move(next));
    }
    emit counted();
}
