#pragma once

#include "core/livestandings.h"

#include <QObject>
#include <functional>
#include <memory>
#include <thread>

// The first full count of a large tournament's standings, made beside the window so that its
// round is shown and typing goes on while every game is walked: one count at a time on a
// thread of its own, and of the counts asked meanwhile only the latest, once that one is done.
// Each count works on what it was handed and nothing of the window's.
class StandingsCount final : public QObject
{
    Q_OBJECT

public:
    using Count = std::function<std::unique_ptr<LiveStandings>()>;

    explicit StandingsCount(QObject *parent = nullptr);
    // Waits for the count under way.
    ~StandingsCount() override;

    // Counts on the thread; a count asked while one runs replaces any waiting one.
    void ask(Count count);
    // Whether a count runs or waits.
    bool busy() const { return m_running || m_waiting; }
    // The standings last counted, once; null when taken already.
    std::unique_ptr<LiveStandings> take() { return std::move(m_done); }

signals:
    // A count is done; when busy() a newer one follows.
    void counted();

private:
    void start(Count count);
    void finished(std::unique_ptr<LiveStandings> standings);

    std::thread m_thread;
    bool m_running = false;
    Count m_waiting;
    std::unique_ptr<LiveStandings> m_done;
};
