// Wall-clock seconds for the benchmarks' manual timing of a step and its baseline.
#pragma once

#include <chrono>

inline double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
