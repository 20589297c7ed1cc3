// ApplyVarList over a declaration of n distinct names into a list that already holds every second
// one (under another letter case), against splitting and trimming the same declaration text in the
// same iteration: the work any reading of the declaration does. The ratio stays flat as n grows
// when each name is found in constant time, and grows with n when every name scans the list.
#include "benchclock.h"
#include "benchcores.h"
#include "cstring.h"
#include "varlist.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>

namespace {

std::string nameNumber(std::int64_t number) {
    return "Var" + std::to_string(number);
}

// "$Var0$, $Var1$, ..." on one line, as a template set's "VarList" holds it.
std::string declarationOf(std::int64_t count) {
    std::string text;
    for (std::int64_t i = 0; i < count; ++i) {
        text += "$" + nameNumber(i) + "$, ";
    }
    return text;
}

void fillWithEverySecondName(TParseList& list, std::int64_t count) {
    for (std::int64_t i = 0; i < count; i += 2) {
        list.Add(LowerAscii(nameNumber(i)), "Wert", false);
    }
}

// The pieces of the declaration as ApplyVarList reads them, without any lookup.
std::size_t splitAndTrim(const std::string& declaration) {
    TStringArray pieces;
    SplitString(TrimBlanks(declaration), ',', pieces);
    std::size_t kept = 0;
    for (const std::string& piece : pieces) {
        kept += TrimUpTo('$', TrimBlanks(piece)).empty() ? 0U : 1U;
    }
    return kept;
}

void BM_ApplyVarList(benchmark::State& state) {
    const std::int64_t count = state.range(0);
    const std::string declaration = declarationOf(count);
    double baselineSeconds = 0;
    double applySeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TParseList list;
        fillWithEverySecondName(list, count);
        state.ResumeTiming();

        auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(splitAndTrim(declaration));
        const double baseline = secondsSince(start);

        start = std::chrono::steady_clock::now();
        list.ApplyVarList(declaration);
        benchmark::DoNotOptimize(list.Count());
        const double apply = secondsSince(start);
        if (list.Count() != count) {
            state.SkipWithError("the list does not hold every declared name once");
            return;
        }
        baselineSeconds += baseline;
        applySeconds += apply;
        state.SetIterationTime(apply);
    }
    state.counters["ratio_to_split"] = applySeconds / baselineSeconds;
    state.counters["ns_per_name"] = applySeconds * 1e9 / static_cast<double>(state.iterations() * count);
    state.counters["cores"] = usableCores();
}

} // namespace

BENCHMARK(BM_ApplyVarList)
    ->RangeMultiplier(10)
    ->Range(10'000, 1'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
