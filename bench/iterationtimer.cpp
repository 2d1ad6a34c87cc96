#include "iterationtimer.h"

#include <benchmark/benchmark.h>

IterationTimer::IterationTimer(benchmark::State &state) : m_state(state) {}

void IterationTimer::start()
{
    m_start = Clock::now();
}

double IterationTimer::stop()
{
    const double seconds = std::chrono::duration<double>(Clock::now() - m_start).count();
    m_state.SetIterationTime(seconds);
    m_totalSeconds += seconds;
    return seconds;
}
