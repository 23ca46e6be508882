#pragma once
// Shared by the benchmark programs that draw: the page size they draw on and
// their entry point, which starts Qt's GUI on the offscreen platform (no
// display needed) and then runs every registered benchmark.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QRect>

// The page a graph is laid out and drawn on.
inline const QRect PageRect(0, 0, 1000, 700);

#define UVO_BENCHMARK_MAIN()                                    \
    int main(int argc, char **argv)                             \
    {                                                           \
        qputenv("QT_QPA_PLATFORM", "offscreen");                \
        QGuiApplication app(argc, argv);                        \
        benchmark::Initialize(&argc, argv);                     \
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) \
            return 1;                                           \
        benchmark::RunSpecifiedBenchmarks();                    \
        benchmark::Shutdown();                                  \
        return 0;                                               \
    }
