#pragma once

#include "core/standingsrow.h"

#include <QObject>
#include <functional>
#include <thread>
#include <vector>

// The standings of a large tournament counted beside the window, so that typing goes on while
// every game is walked: one count at a time on a thread of its own, and of the counts asked
// meanwhile only the latest, once that one is done. Each count works on what it was handed and
// nothing of the window's.
class StandingsCount final : public QObject
{
    Q_OBJECT

public:
    using Count = std::function<std::vector<StandingsRow>()>;

    explicit StandingsCount(QObject *parent = nullptr);
    // Waits for the count under way.
    ~StandingsCount() override;

    // Counts on the thread; a count asked while one runs replaces any waiting one.
    void ask(Count count);
    // Whether a count runs or waits.
    bool busy() const { return m_running || m_waiting; }

signals:
    // A count is done; another may follow.
    void counted(const std::vector<StandingsRow> &rows);

private:
    void start(Count count);
    void finished(std::vector<StandingsRow> rows);

    std::thread m_thread;
    bool m_running = false;
    Count m_waiting;
};
