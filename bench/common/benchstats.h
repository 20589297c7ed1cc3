// Every figure of a benchmark as the minimum, median and maximum of its repetitions: each
// repetition is one timed run, so the three show how far the shared machine moved the figure. The
// console shows the aggregates; a --benchmark_out file holds every repetition too.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

inline benchmark::internal::Benchmark* WithMinMedianMax(benchmark::internal::Benchmark* benchmark,
                                                        int repetitions) {
    return benchmark->Repetitions(repetitions)
        ->Iterations(1)
        ->ComputeStatistics(
            "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
        ->ComputeStatistics(
            "max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
        ->DisplayAggregatesOnly(true)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

// Google Benchmark's main, after registerBenchmarks has registered the benchmarks.
template <typename Register>
int BenchmarkMain(int argc, char** argv, Register registerBenchmarks) {
    registerBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
