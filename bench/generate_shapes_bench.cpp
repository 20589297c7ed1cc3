// Generation at every shape of menu: the same number of items as wide top menus, as few top items
// with thousands of children, as one item with all the others below it and as five levels of ten,
// with the shipped multi-file set "Navigation", and a million items all in one file with "Baum".
// Each is measured against writing its own bytes into its own files with plain writes in the same
// iteration, so that the ratio shows what the shape costs beyond the output it makes. Each reports
// the processors it could use and the most threads that ran the pool's work at once.
#include "benchclock.h"
#include "benchcores.h"
#include "benchdocument.h"
#include "benchfolder.h"
#include "hwhtml.h"
#include "plainfiles.h"
#include "workpool.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Shape {
    const char* name;
    std::vector<int> childrenPerLevel; // top items, their children, ...
    const char* templateSet;
};

const Shape shapes[] = {
    {"1000x99", {1000, 99}, "Navigation"},
    {"10x9999", {10, 9999}, "Navigation"},
    {"1x100000", {1, 100000}, "Navigation"},
    {"10x10x10x10x10", {10, 10, 10, 10, 10}, "Navigation"},
    {"100x9999", {100, 9999}, "Navigation"},
    {"100x9999_all_in_one", {100, 9999}, "Baum"},
    // A million items as a wide menu of eleven large files, and all in one file.
    {"10x99999", {10, 99999}, "Navigation"},
    {"1000x999_all_in_one", {1000, 999}, "Baum"},
};

void addLevel(BenchDocument& d, MenuItem& parent, const std::vector<int>& perLevel, std::size_t level,
              const std::string& path, int& count) {
    for (int i = 1; i <= perLevel[level]; ++i) {
        const std::string own = path + "/" + std::to_string(i);
        MenuItem& item = d.tree.AddChild(parent, "Seite " + std::to_string(i));
        d.document.AttachItemData(item);
        item.Data()->Link = "seiten" + own + ".htm";
        ++count;
        if (level + 1 < perLevel.size()) {
            addLevel(d, item, perLevel, level + 1, own, count);
        }
    }
}

std::unique_ptr<BenchDocument> makeMenu(const Shape& shape, const fs::path& mainFile, int& count) {
    auto d = std::make_unique<BenchDocument>(fs::path(PAVONET_SOURCE_DIR) / "templates");
    addLevel(*d, d->tree.Root(), shape.childrenPerLevel, 0, "", count);
    d->document.SetStringValue(1, "Unsere Seiten");
    d->document.SetSetting(ThwHTML::kSettingTemplate, shape.templateSet);
    d->document.SetSetting(ThwHTML::kSettingFilename, mainFile.string());
    d->document.ApplyTemplateVarList(shape.templateSet);
    return d;
}

void BM_GenerateShape(benchmark::State& state) {
    const Shape& shape = shapes[state.range(0)];
    state.SetLabel(shape.name);
    const BenchFolder folder;
    fs::create_directories(folder.path() / "generated");
    fs::create_directories(folder.path() / "plain");
    int items = 0;
    const auto menu = makeMenu(shape, folder.path() / "generated" / "menu.htm", items);

    menu->document.Generate();
    const std::vector<PlainCopy> files = PlainCopiesOf(folder.path() / "generated", folder.path() / "plain");
    const double totalBytes = TotalBytes(files);

    double plainSeconds = 0;
    double generateSeconds = 0;
    ResetPeakPoolThreads();
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        PlainWriteAll(files);
        plainSeconds += secondsSince(start);

        start = std::chrono::steady_clock::now();
        menu->document.Generate();
        const double generate = secondsSince(start);
        generateSeconds += generate;
        state.SetIterationTime(generate);
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["items"] = items;
    state.counters["files"] = static_cast<double>(files.size());
    state.counters["output_MiB"] = totalBytes / (1024.0 * 1024.0);
    state.counters["generate_ms"] = 1000.0 * generateSeconds / iterations;
    state.counters["plain_ms"] = 1000.0 * plainSeconds / iterations;
    state.counters["ratio_to_plain_writes"] = generateSeconds / plainSeconds;
    state.counters["cores"] = usableCores();
    state.counters["peak_threads"] = PeakPoolThreads();
}

} // namespace

BENCHMARK(BM_GenerateShape)
    ->DenseRange(0, static_cast<int>(std::size(shapes)) - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

BENCHMARK_MAIN();
