// pavonet-cli's JSON form at a million items: "show" of a JSON document, "convert" from JSON to a
// binary project and back, each run as the program itself. "show" writes into a pipe that is read
// to its end, and is measured against `cat` of the same JSON into the same kind of pipe; each
// convert is measured against reading its input through one reused buffer and writing its output's
// bytes fresh (staged and renamed) in the same repetition. Each reports the program's peak
// resident memory against the size of the JSON document and the most threads it ran at once; and
// the peak heap of the same load and write done in this process (the file read whole, then read
// as JSON; the project loaded, then written as JSON into a staged file), also against the JSON's
// size.
#include "atomicfile.h"
#include "benchclock.h"
#include "benchcores.h"
#include "benchdocument.h"
#include "benchfolder.h"
#include "benchstats.h"
#include "heapmeter.h"
#include "jsondocument.h"
#include "plainfiles.h"
#include "programrun.h"
#include "textfile.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kTopItems = 1000;
constexpr int kChildren = 999; // 1,000,000 items in all

// Runs pavonet-cli with the arguments, its standard output to output (a file or kOutputToPipe).
ProgramRun runCli(const std::vector<std::string>& arguments, const std::string& output) {
    ProgramRun run = RunProgram(PavonetCli(), arguments, output);
    if (!run.succeeded) {
        throw std::runtime_error("pavonet-cli failed: " + arguments.front());
    }
    return run;
}

void makeBinaryProject(const fs::path& binary) {
    BenchDocument d;
    for (int top = 1; top <= kTopItems; ++top) {
        MenuItem& item = d.tree.AddChild(d.tree.Root(), "Bereich " + std::to_string(top));
        d.document.AttachItemData(item);
        item.Data()->Link = "bereich" + std::to_string(top) + ".htm";
        for (int child = 1; child <= kChildren; ++child) {
            MenuItem& page = d.tree.AddChild(item, "Seite " + std::to_string(child) +
                                                       " \xFC"
                                                       "ber uns");
            d.document.AttachItemData(page);
            page.Data()->Link = "bereich" + std::to_string(top) + "/seite" + std::to_string(child) + ".htm";
            page.Data()->Target = child % 2 == 0 ? "_blank" : "";
        }
    }
    if (!d.document.SaveProject(binary, FormatBinaryV11)) {
        throw std::runtime_error("cannot save the project");
    }
}

// The million-item project as a binary project and as JSON, made once for all benchmarks. The
// project is built in a child process, so that this process stays small for the heap figures.
struct Projects {
    Projects() {
        const pid_t child = ::fork();
        if (child == 0) {
            try {
                makeBinaryProject(binary);
            } catch (...) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        int status = 0;
        if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            throw std::runtime_error("cannot make the project");
        }
        runCli({"convert", binary.string(), json.string()}, "/dev/null");
    }
    BenchFolder folder;
    fs::path binary = folder.path() / "menu.pvb";
    fs::path json = folder.path() / "menu.json";
};

const Projects& projects() {
    static const Projects made;
    return made;
}

struct Run {
    const char* name;
    bool jsonIn;
    std::vector<std::string> (*arguments)(const Projects& p, const fs::path& output);
    bool toStdout;
};

const Run runs[] = {
    {"show_json", true,
     [](const Projects& p, const fs::path&) {
         return std::vector<std::string>{"show", p.json.string()};
     },
     true},
    {"convert_json_to_pvb", true,
     [](const Projects& p, const fs::path& output) {
         return std::vector<std::string>{"convert", p.json.string(), output.string()};
     },
     false},
    {"convert_pvb_to_json", false,
     [](const Projects& p, const fs::path& output) {
         return std::vector<std::string>{"convert", p.binary.string(), output.string()};
     },
     false},
};

// The peak heap of the run's load and write done in this process as pavonet-cli does them.
long long peakHeapOf(const Run& run, const Projects& p, const fs::path& output) {
    BenchDocument d;
    return PeakHeapOf([&] {
        int format = FormatBinaryV11;
        if (run.jsonIn) {
            const FileBytes bytes = ReadFileBlock(p.json);
            readJsonDocument(bytes.view(), d.document);
        } else {
            d.document.LoadProject(p.binary, format);
        }
        if (run.jsonIn && !run.toStdout) {
            d.document.SaveProject(output, FormatBinaryV11);
            return;
        }
        StagedFile file(
            output.parent_path() / "heap_output.json",
            [&](StagedFileWriter& writer) {
                writeJsonDocument(d.document, format, [&](std::string_view piece) { writer.Append(piece); });
            },
            Durability::NoFlush);
        file.PutInPlace();
    });
}

void BM_JsonCommand(benchmark::State& state, const Run& run) {
    const Projects& p = projects();
    const fs::path input = run.jsonIn ? p.json : p.binary;
    const fs::path output =
        p.folder.path() / (std::string("out_") + run.name + (run.jsonIn && !run.toStdout ? ".pvb" : ".json"));
    const std::vector<std::string> arguments = run.arguments(p, output);
    const std::string programOutput = run.toStdout ? kOutputToPipe : "/dev/null";
    runCli(arguments, programOutput);
    // The floor's bytes, read once: the output the program wrote.
    const std::string outputBytes = run.toStdout ? std::string() : ReadWholeFile(output);
    const fs::path floorOutput = p.folder.path() / "floor_output";
    std::vector<char> buffer(128 * 1024); // as cat's

    for (auto _ : state) {
        double floorSeconds = 0;
        if (run.toStdout) {
            const ProgramRun cat = RunProgram("/bin/cat", {input.string()}, kOutputToPipe);
            if (!cat.succeeded) {
                state.SkipWithError("cat failed");
                return;
            }
            floorSeconds = cat.seconds;
        } else {
            fs::remove(floorOutput);
            fs::remove(output);
            SettleDisk(p.folder.path());
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(ReadThrough(input, buffer));
            WriteStagedAndRename(floorOutput, outputBytes);
            floorSeconds = secondsSince(start);
        }
        SettleDisk(p.folder.path());
        const ProgramRun program = runCli(arguments, programOutput);
        state.SetIterationTime(program.seconds);
        state.counters["floor_ms"] = 1000.0 * floorSeconds;
        state.counters["ratio_to_floor"] = program.seconds / floorSeconds;
        state.counters["peak_threads"] = program.peakThreads;
        state.counters["rss_MiB"] = program.peakRssBytes / (1024.0 * 1024.0);
        state.counters["rss_to_json_size"] =
            program.peakRssBytes / static_cast<double>(fs::file_size(p.json));
    }
    const auto jsonSize = static_cast<double>(fs::file_size(p.json));
    state.counters["peak_heap_to_json_size"] = static_cast<double>(peakHeapOf(run, p, output)) / jsonSize;
    state.counters["json_MiB"] = jsonSize / (1024.0 * 1024.0);
    state.counters["cores"] = usableCores();
    state.counters["load"] = LoadAverage();
}

} // namespace

int main(int argc, char** argv) {
    return BenchmarkMainWithPrograms(argc, argv, [] {
        for (const Run& run : runs) {
            WithMinMedianMax(benchmark::RegisterBenchmark((std::string("BM_JsonCommand/") + run.name).c_str(),
                                                          BM_JsonCommand, run),
                             5);
        }
    });
}
