#pragma once

#include <chrono>

namespace benchmark {
class State;
}

// Times one stretch of every iteration of a benchmark as that iteration's own time, and adds
// the stretches up.
class IterationTimer
{
public:
    using Clock = std::chrono::steady_clock;

    explicit IterationTimer(benchmark::State &state);

    // Starts the stretch of the present iteration.
    void start();
    // Ends the stretch, gives it to the benchmark as the iteration's time; its seconds.
    double stop();
    // Ends the stretch at end, a moment noted while it ran; likewise.
    double stopAt(Clock::time_point end);
    // The seconds of every stretch ended so far.
    double totalSeconds() const { return m_totalSeconds; }
    // The seconds of the shortest stretch ended so far; 0 before the first.
    double shortestSeconds() const { return m_shortestSeconds; }

private:
    benchmark::State &m_state;
    Clock::time_point m_start = Clock::now();
    double m_totalSeconds = 0;
    double m_shortestSeconds = 0;
    bool m_anyStopped = false;
};
