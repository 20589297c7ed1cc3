// ReplaceInLines over a large buffer at growing line lengths, against a plain copy of the same lines.
// The buffer size stays the same while the lines get longer and hold proportionally more
// occurrences, so the cost per byte stays flat when replacing is linear in the line length and
// grows with it when every replacement restarts its search from the beginning of the line.
#include "cstring.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

constexpr std::size_t bufferSize = 8U << 20U;

// Lines of snippet text with a placeholder every 48 bytes and, between them, runs of line breaks
// that collapse to one only because a replacement joins its neighbours into a new occurrence.
std::vector<std::string> makeLines(std::size_t lineLength) {
    const std::string unit = "<td class=\"m\">$Caption$</td>\r\n\r\n\r\n\r\n<b>x</b>";
    std::string line;
    while (line.size() < lineLength) {
        line += unit;
    }
    line.resize(lineLength);
    return std::vector<std::string>(bufferSize / lineLength, line);
}

template <typename Replace>
void measure(benchmark::State& state, Replace replace) {
    const auto original = makeLines(static_cast<std::size_t>(state.range(0)));
    double copySeconds = 0;
    double replaceSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        std::vector<std::string> lines = original;
        benchmark::ClobberMemory();
        const auto copied = std::chrono::steady_clock::now();
        replace(lines);
        benchmark::DoNotOptimize(lines.data());
        benchmark::ClobberMemory();
        const auto replaced = std::chrono::steady_clock::now();
        const double copy = std::chrono::duration<double>(copied - start).count();
        const double work = std::chrono::duration<double>(replaced - copied).count();
        copySeconds += copy;
        replaceSeconds += work;
        state.SetIterationTime(work);
    }
    const double bytes = static_cast<double>(state.iterations()) * static_cast<double>(bufferSize);
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    state.counters["ratio_to_copy"] = replaceSeconds / copySeconds;
    state.counters["ns_per_byte"] = replaceSeconds * 1e9 / bytes;
    state.counters["copy_ns_per_byte"] = copySeconds * 1e9 / bytes;
}

void BM_ReplaceInLinesPlaceholder(benchmark::State& state) {
    measure(state,
            [](std::vector<std::string>& lines) { ReplaceInLines(lines, "$caption$", "Startseite", false); });
}

void BM_ReplaceInLinesLineBreakRuns(benchmark::State& state) {
    measure(state, [](std::vector<std::string>& lines) { ReplaceInLines(lines, "\r\n\r\n", "\r\n", true); });
}

// A search text that the lines never hold: the cost of looking alone.
void BM_ReplaceInLinesNoOccurrence(benchmark::State& state) {
    measure(state, [](std::vector<std::string>& lines) { ReplaceInLines(lines, "$Missing$", "x", true); });
}

// For comparison only: the defining rule done literally, a fresh search from the start of the line
// after every replacement. Its cost per byte grows with the line length.
void restartFromTheBeginning(std::string& line, std::string_view search, std::string_view replacement) {
    for (auto found = line.find(search); found != std::string::npos; found = line.find(search)) {
        line.replace(found, search.size(), replacement);
    }
}

void BM_RestartFromTheBeginningReference(benchmark::State& state) {
    measure(state, [](std::vector<std::string>& lines) {
        for (auto& line : lines) {
            restartFromTheBeginning(line, "$Caption$", "Startseite");
        }
    });
}

} // namespace

BENCHMARK(BM_ReplaceInLinesPlaceholder)
    ->RangeMultiplier(4)
    ->Range(64, 256 << 10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceInLinesLineBreakRuns)
    ->RangeMultiplier(4)
    ->Range(64, 256 << 10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceInLinesNoOccurrence)
    ->RangeMultiplier(4)
    ->Range(64, 256 << 10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_RestartFromTheBeginningReference)
    ->RangeMultiplier(4)
    ->Range(64, 64 << 10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
