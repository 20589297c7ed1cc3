// Loading and saving a V1.1 project of 100,000 menu items, each against reading the same file
// through one reused buffer or writing the same bytes fresh (staged and renamed; and, beside it,
// written fresh and flushed) in the same iteration, and the peak heap memory that a load needs
// beyond the file's own size.
#include "benchclock.h"
#include "benchcores.h"
#include "benchdocument.h"
#include "benchfolder.h"
#include "benchstats.h"
#include "heapmeter.h"
#include "hwhtml.h"
#include "plainfiles.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Times loading and saving of one generated project, each beside plain file work on the same bytes
// in the same iteration. The load benchmark saves the site once, measures the heap peak of a
// single load and then alternates plain read and load. The save benchmark takes the bytes of a
// first save and alternates a staged write, a flushed write and the real save. Both sum the
// seconds per kind and report ratios of these sums, so disk noise within a round touches both
// sides.
constexpr int topItems = 1000;
constexpr int secondLevel = 9;
constexpr int thirdLevel = 10;
// 1 + 9 * 11 = 100 items for each top item, and 1000 top items give 100,000.
constexpr int itemCount = topItems * (1 + secondLevel * (1 + thirdLevel)); // 100,000

MenuItem& addItem(BenchDocument& d, MenuItem& parent, const std::string& caption, const std::string& link,
                  const char* target, const std::string& linkId) {
    MenuItem& item = d.tree.AddChild(parent, caption);
    // Link, target and link ID are stored in the record, so it must be attached before they are
    // set.
    d.document.AttachItemData(item);
    item.Data()->Link = link;
    item.Data()->Target = target;
    item.Data()->LinkID = linkId;
    return item;
}

// A site of three levels with realistic captions, links and link IDs as a generation leaves them.
std::unique_ptr<BenchDocument> makeSite() {
    auto d = std::make_unique<BenchDocument>();
    for (int a = 1; a <= topItems; ++a) {
        const std::string top = std::to_string(a);
        MenuItem& first =
            addItem(*d, d->tree.Root(), "Bereich " + top, "bereich" + top + "/index.htm", "", "child" + top);
        for (int b = 1; b <= secondLevel; ++b) {
            const std::string second = top + "," + std::to_string(b);
            MenuItem& middle =
                addItem(*d, first, "Thema " + second, "bereich" + top + "/thema" + std::to_string(b) + ".htm",
                        "main", "child" + second);
            for (int c = 1; c <= thirdLevel; ++c) {
                const std::string third = second + "," + std::to_string(c);
                // For a = 2, b = 3, c = 6 the caption is "Seite 2,3,6", the link
                // "bereich2/thema3/seite6.htm" and the ID "child2,3,6". As 6 is divisible by 3 the
                // target is "_blank"; this holds for three of every ten items (3, 6 and 9).
                addItem(*d, middle, "Seite " + third,
                        "bereich" + top + "/thema" + std::to_string(b) + "/seite" + std::to_string(c) +
                            ".htm",
                        c % 3 == 0 ? "_blank" : "", "child" + third);
            }
        }
    }
    d->document.SetColor(1, 0x00333333);
    d->document.SetStringValue(1, "Unsere Seiten");
    d->document.SetSetting(ThwHTML::kSettingTemplate, "Baum");
    d->document.Variables().Add("Logo", "logo.gif", false);
    // A value with a line break, so the project also holds text of more than one line.
    d->document.Variables().Add("Fuss", "Impressum\r\nKontakt", false);
    return d;
}

// What any save that must survive a crash does at least: write fresh, flush to the disk, close.
void durableWrite(const std::filesystem::path& path, const std::string& bytes) {
    // O_EXCL makes the call fail when the file exists, so the caller has to remove the old one
    // first and a new file is written each time.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    // The checks run in this order, and a write that takes fewer bytes than given counts as a
    // failure. The flush comes before the close, so the caller's time includes it.
    if (descriptor < 0 ||
        ::write(descriptor, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        ::fsync(descriptor) != 0) {
        throw std::runtime_error("durable write failed");
    }
    ::close(descriptor);
}

void BM_LoadProjectV11(benchmark::State& state) {
    const BenchFolder folder;
    const auto path = folder.path() / "site.pvb";
    {
        // The block destroys the source site before the heap is measured and the loads are timed.
        auto site = makeSite();
        if (!site->document.SaveProject(path, FormatBinaryV11)) {
            state.SkipWithError("saving the project failed");
            return;
        }
    }
    const auto fileSize = static_cast<double>(std::filesystem::file_size(path));

    // Peak heap of one load into a new document, before anything is timed.
    {
        // The empty document is created outside the measured function, so its own construction
        // does not count towards the load's peak.
        auto fresh = std::make_unique<BenchDocument>();
        int format = 0;
        const long long heapPeak = PeakHeapOf([&] { fresh->document.LoadProject(path, format); });
        if (fresh->tree.Count() != itemCount + 1) {
            state.SkipWithError("the load did not bring back every item");
            return;
        }
        // With a peak of 30,000,000 bytes and a file of 10,000,000 this gives 200 bytes per item;
        // a peak below the file's size would make it negative.
        state.counters["peak_heap_bytes_per_item_beyond_file"] =
            (static_cast<double>(heapPeak) - fileSize) / static_cast<double>(itemCount);
    }

    // One buffer serves all rounds, so the plain read is not charged with an allocation per round.
    std::vector<char> buffer(128 * 1024);
    double plainSeconds = 0;
    double loadSeconds = 0;
    for (auto _ : state) {
        auto target = std::make_unique<BenchDocument>();
        auto start = std::chrono::steady_clock::now();
        // The plain read comes directly before the load, so both meet the system's file cache in
        // much the same state.
        benchmark::DoNotOptimize(ReadThrough(path, buffer));
        const double plain = secondsSince(start);

        int format = 0;
        start = std::chrono::steady_clock::now();
        target->document.LoadProject(path, format);
        const double load = secondsSince(start);
        benchmark::DoNotOptimize(target->tree.Count());

        plainSeconds += plain;
        loadSeconds += load;
        state.SetIterationTime(load);
        // Destroying 100,001 items takes time of its own; the load's seconds are already taken,
        // and the library's clock is paused as well.
        state.PauseTiming();
        target.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(fileSize * static_cast<double>(state.iterations())));
    state.counters["items"] = itemCount;
    state.counters["file_bytes"] = fileSize;
    // This divides the sums and does not average the rounds: loads of 10 and 30 ms against reads
    // of 2 and 3 ms give 40 / 5 = 8, not 7.5.
    state.counters["ratio_to_plain_read"] = loadSeconds / plainSeconds;
    state.counters["cores"] = usableCores();
}

void BM_SaveProjectV11(benchmark::State& state) {
    const BenchFolder folder;
    const auto site = makeSite();
    const auto path = folder.path() / "site.pvb";
    const auto plainPath = folder.path() / "plain.pvb";
    site->document.SaveProject(path, FormatBinaryV11);
    // Taking the bytes from a real save makes the plain writes put down exactly the content that
    // the project's save produces.
    const std::string bytes = ReadWholeFile(path);

    double plainSeconds = 0;
    double durableSeconds = 0;
    double saveSeconds = 0;
    for (auto _ : state) {
        std::filesystem::remove(plainPath);
        // Called before each of the three timed writes and outside their clocks, so that all of
        // them get the same preparation.
        SettleDisk(folder.path());
        auto start = std::chrono::steady_clock::now();
        WriteStagedAndRename(plainPath, bytes);
        const double plain = secondsSince(start);

        // The staged write has just left a file under this name, and durableWrite refuses to open
        // an existing one.
        std::filesystem::remove(plainPath);
        SettleDisk(folder.path());
        start = std::chrono::steady_clock::now();
        durableWrite(plainPath, bytes);
        durableSeconds += secondsSince(start);

        SettleDisk(folder.path());
        start = std::chrono::steady_clock::now();
        // The earlier project file is not removed, so each timed save replaces an existing file,
        // while the two plain writes start without one.
        const bool saved = site->document.SaveProject(path, FormatBinaryV11);
        const double save = secondsSince(start);
        if (!saved) {
            state.SkipWithError("saving the project failed");
            return;
        }
        plainSeconds += plain;
        saveSeconds += save;
        state.SetIterationTime(save);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes.size()) * state.iterations());
    state.counters["items"] = itemCount;
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
    // Both ratios share the save's seconds: a save of 60 ms against 20 ms staged and 50 ms flushed
    // gives 3.0 here and 1.2 with the flush.
    state.counters["ratio_to_plain_write"] = saveSeconds / plainSeconds;
    // The save writes aside, flushes and renames so that a failure never costs the last good file.
    state.counters["ratio_to_plain_write_with_fsync"] = saveSeconds / durableSeconds;
    state.counters["cores"] = usableCores();
}

} // namespace

// Each benchmark makes its own folder and site, so either can be run alone through the library's
// filter.
int main(int argc, char** argv) {
    return BenchmarkMain(argc, argv, [] {
        WithMinMedianMax(benchmark::RegisterBenchmark("BM_LoadProjectV11", BM_LoadProjectV11), 15);
        WithMinMedianMax(benchmark::RegisterBenchmark("BM_SaveProjectV11", BM_SaveProjectV11), 15);
    });
}
