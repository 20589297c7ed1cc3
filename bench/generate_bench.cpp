// Generating a large menu (100 top items, each with 10 children, each with 10 children: 11,100
// items and 1,100 sub-menu files) with the shipped multi-file set "Navigation", against writing the
// same bytes into the same number of files with plain writes in the same iteration; and the peak
// heap memory of one generation.
#include "benchclock.h"
#include "benchcores.h"
#include "benchdocument.h"
#include "benchfolder.h"
#include "heapmeter.h"
#include "hwhtml.h"
#include "plainfiles.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr int topItems = 100;
constexpr int secondLevel = 10;
constexpr int thirdLevel = 10;
constexpr int itemCount = topItems * (1 + secondLevel * (1 + thirdLevel)); // 11,100
constexpr int subMenuFiles = topItems * (1 + secondLevel);                 // 1,100

MenuItem& addItem(BenchDocument& d, MenuItem& parent, const std::string& caption, const std::string& link) {
    MenuItem& item = d.tree.AddChild(parent, caption);
    d.document.AttachItemData(item);
    item.Data()->Link = link;
    return item;
}

std::unique_ptr<BenchDocument> makeSite(const std::filesystem::path& mainFile) {
    auto d = std::make_unique<BenchDocument>(std::filesystem::path(PAVONET_SOURCE_DIR) / "templates");
    for (int a = 1; a <= topItems; ++a) {
        const std::string top = std::to_string(a);
        MenuItem& first = addItem(*d, d->tree.Root(), "Bereich " + top, "bereich" + top + "/index.htm");
        for (int b = 1; b <= secondLevel; ++b) {
            const std::string second = top + "/thema" + std::to_string(b);
            MenuItem& middle = addItem(*d, first, "Thema " + std::to_string(b), "bereich" + second + ".htm");
            for (int c = 1; c <= thirdLevel; ++c) {
                addItem(*d, middle, "Seite " + std::to_string(c),
                        "bereich" + second + "/seite" + std::to_string(c) + ".htm");
            }
        }
    }
    d->document.SetColor(1, 0x00333333);
    d->document.SetColor(3, 0x00AA5500);
    d->document.SetStringValue(1, "Unsere Seiten");
    d->document.SetStringValue(2, "Verdana, sans-serif");
    d->document.SetSetting(ThwHTML::kSettingTemplate, "Navigation");
    d->document.SetSetting(ThwHTML::kSettingFilename, mainFile.string());
    d->document.ApplyTemplateVarList("Navigation");
    return d;
}

void BM_GenerateLargeMenu(benchmark::State& state) {
    const BenchFolder folder;
    std::filesystem::create_directories(folder.path() / "generated");
    std::filesystem::create_directories(folder.path() / "plain");
    const auto site = makeSite(folder.path() / "generated" / "menu.htm");

    // Peak heap of one generation, before anything is timed; its files are the baseline's bytes.
    const long long heapPeak = PeakHeapOf([&] { site->document.Generate(); });
    const std::vector<PlainCopy> files = PlainCopiesOf(folder.path() / "generated", folder.path() / "plain");
    const double totalBytes = TotalBytes(files);
    if (files.size() != subMenuFiles + 1) {
        state.SkipWithError("the generation did not write every file");
        return;
    }
    state.counters["peak_heap_MiB"] = static_cast<double>(heapPeak) / (1024.0 * 1024.0);

    double plainSeconds = 0;
    double generateSeconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        PlainWriteAll(files);
        const double plain = secondsSince(start);

        start = std::chrono::steady_clock::now();
        site->document.Generate();
        const double generate = secondsSince(start);

        plainSeconds += plain;
        generateSeconds += generate;
        state.SetIterationTime(generate);
    }
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.SetBytesProcessed(static_cast<std::int64_t>(totalBytes) * state.iterations());
    state.counters["items"] = itemCount;
    state.counters["files"] = static_cast<double>(files.size());
    state.counters["output_MiB"] = totalBytes / (1024.0 * 1024.0);
    state.counters["plain_ms"] = 1000.0 * plainSeconds / static_cast<double>(state.iterations());
    state.counters["ratio_to_plain_writes"] = generateSeconds / plainSeconds;
    state.counters["process_peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["cores"] = usableCores();
}

} // namespace

BENCHMARK(BM_GenerateLargeMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

BENCHMARK_MAIN();
