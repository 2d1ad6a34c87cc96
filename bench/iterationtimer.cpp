#include "iterationtimer.h"

#include <benchmark/benchmark.h>

IterationTimer::IterationTimer(benchmark::State &state) : m_state(state) {}

void IterationTimer::start()
{
    m_start = Clock::now();
}

double IterationTimer::stop()
{
    return stopAt(Clock::now());
}

double IterationTimer::stopAt(Clock::time_point end)
{
    const double seconds = std::chrono::duration<double>(end - m_start).count();
    m_state.SetIterationTime(seconds);
    m_totalSeconds += seconds;
    if (!m_anyStopped || seconds < m_shortestSeconds)
        m_shortestSeconds = seconds;
    m_anyStopped = true;
    return seconds;
}
