#pragma once

#include <functional>

// The application object a benchmark program needs: one without windows, or one that can
// show and paint them.
enum class BenchApplication { core, widgets };

// Runs the benchmarks the command line names inside an application object of the given kind
// (with widgets on the offscreen platform unless the environment names one), then afterRun,
// which prints the ratios; the program's exit code, 1 for an argument nobody knows.
int runBenchmarks(int argc, char **argv, BenchApplication kind,
                  const std::function<void()> &afterRun);
