#include "runbenchmarks.h"

#include <QApplication>
#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>

int runBenchmarks(int argc, char **argv, BenchApplication kind,
                  const std::function<void()> &afterRun)
{
    std::unique_ptr<QCoreApplication> application;
    if (kind == BenchApplication::widgets) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (afterRun)
        afterRun();
    return 0;
}
