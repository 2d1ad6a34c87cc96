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
    explicit IterationTimer(benchmark::State &state);

    // Starts the stretch of the present iteration.
    void start();
    // Ends the stretch, gives it to the benchmark as the iteration's time; its seconds.
    double stop();
    // The seconds of every stretch ended so far.
    double totalSeconds() const { return m_totalSeconds; }

private:
    using Clock = std::chrono::steady_clock;

    benchmark::State &m_state;
    Clock::time_point m_start = Clock::now();
    double m_totalSeconds = 0;
};
