#pragma once
// The main of a benchmark program that prints a summary after the runs: runs what is registered through the
// given reporter (the console's when null); false on arguments it does not know.

#include <benchmark/benchmark.h>

namespace benchsupport {

inline bool RunBenchmarks(int& argc, char** argv, benchmark::BenchmarkReporter* reporter = nullptr) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return false;
    if (reporter)
        benchmark::RunSpecifiedBenchmarks(reporter);
    else
        benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return true;
}

}  // namespace benchsupport
