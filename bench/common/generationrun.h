// One menu's generation measured against its floor: the same files written fresh on as many
// threads as the process may run on (see plainfiles.h). Each repetition removes every file first
// and flushes the disk before each timed step (both outside the timed steps), writes the floor,
// generates in this process, and runs pavonet-cli generate on the same menu saved as a project; it reports
// the times, their ratios to the floor, the most threads each ran at once, and pavonet-cli's peak resident
// memory against the bytes written. Include it in one source file only (it brings heapmeter.h).
#pragma once

#include "benchclock.h"
#include "benchcores.h"
#include "benchdocument.h"
#include "benchfolder.h"
#include "heapmeter.h"
#include "hwhtml.h"
#include "plainfiles.h"
#include "programrun.h"
#include "threadsampler.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

// Makes the folders of a generation benchmark; the menu's main file goes to mainFile().
class GenerationFolders {
public:
    GenerationFolders() {
        std::filesystem::create_directories(generated());
        std::filesystem::create_directories(floor());
        std::filesystem::create_directories(cli());
    }
    std::filesystem::path mainFile() const { return generated() / "menu.htm"; }
    std::filesystem::path generated() const { return m_folder.path() / "generated"; }
    std::filesystem::path floor() const { return m_folder.path() / "floor"; }
    std::filesystem::path cli() const { return m_folder.path() / "cli"; }
    std::filesystem::path project() const { return m_folder.path() / "menu.pvb"; }

private:
    BenchFolder m_folder;
};

inline void MeasureGeneration(benchmark::State& state, BenchDocument& menu, const GenerationFolders& folders,
                              int items) {
    // The peak heap of one generation, before anything is timed; its files are the floor's bytes.
    const long long heapPeak = PeakHeapOf([&] { menu.document.Generate(); });
    const std::vector<OutputFile> files = OutputFilesOf(folders.generated());
    const double totalBytes = TotalBytes(files);
    if (!menu.document.SaveProject(folders.project(), FormatBinaryV11)) {
        state.SkipWithError("cannot save the menu as a project");
        return;
    }
    const std::vector<std::string> cliArguments{"generate",    folders.project().string(),
                                                "--templates", std::string(PAVONET_SOURCE_DIR) + "/templates",
                                                "--output",    (folders.cli() / "menu.htm").string()};

    for (auto _ : state) {
        EmptyFolder(folders.generated());
        EmptyFolder(folders.floor());
        EmptyFolder(folders.cli());
        SettleDisk(folders.generated());

        auto start = std::chrono::steady_clock::now();
        WriteFreshFiles(files, folders.floor());
        const double floorSeconds = secondsSince(start);

        SettleDisk(folders.generated());
        ThreadPeakSampler sampler;
        start = std::chrono::steady_clock::now();
        menu.document.Generate();
        const double generateSeconds = secondsSince(start);
        const int peakThreads = sampler.Stop();
        state.SetIterationTime(generateSeconds);

        SettleDisk(folders.generated());
        const ProgramRun cli = RunProgram(PavonetCli(), cliArguments, "/dev/null");
        if (!cli.succeeded) {
            state.SkipWithError("pavonet-cli generate failed");
            return;
        }
        state.counters["floor_ms"] = 1000.0 * floorSeconds;
        state.counters["ratio_to_floor"] = generateSeconds / floorSeconds;
        state.counters["peak_threads"] = peakThreads;
        state.counters["cli_ms"] = 1000.0 * cli.seconds;
        state.counters["cli_ratio_to_floor"] = cli.seconds / floorSeconds;
        state.counters["cli_peak_threads"] = cli.peakThreads;
        state.counters["cli_rss_MiB"] = cli.peakRssBytes / (1024.0 * 1024.0);
        state.counters["cli_rss_to_output"] = cli.peakRssBytes / totalBytes;
    }
    state.counters["items"] = items;
    state.counters["files"] = static_cast<double>(files.size());
    state.counters["output_MiB"] = totalBytes / (1024.0 * 1024.0);
    state.counters["heap_MiB"] = static_cast<double>(heapPeak) / (1024.0 * 1024.0);
    // The generation's own peak memory: what it allocates beyond the loaded document.
    state.counters["heap_to_output"] = static_cast<double>(heapPeak) / totalBytes;
    state.counters["cores"] = usableCores();
    state.counters["load"] = LoadAverage();
}
