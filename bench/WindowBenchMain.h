#pragma once
// The main of a benchmark program that opens windows: offscreen unless a platform is named,
// one application object, every benchmark asked for, then `tidy` while the application
// object still lives.
#include <QApplication>

#include <benchmark/benchmark.h>

#include <functional>

inline int Run_Window_Benchmarks(int& argc, char** argv, const std::function<void()>& tidy = {})
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (tidy)
        tidy();
    return 0;
}
