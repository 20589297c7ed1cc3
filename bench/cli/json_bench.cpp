// pavonet-cli's JSON form at a million items: "show" of a JSON document, "convert" from JSON to a
// binary project and back, each run as the program itself. Each is measured against reading its
// input and writing its output with plain file I/O in the same iteration, and reports the
// program's peak resident memory against the size of the JSON document; and the peak heap of the
// same load and write done in this process (the file read whole, then read as JSON; the project
// loaded, then written as JSON into a staged file), also against the JSON's size.
#include "atomicfile.h"
#include "benchclock.h"
#include "benchcores.h"
#include "benchdocument.h"
#include "benchfolder.h"
#include "heapmeter.h"
#include "jsondocument.h"
#include "plainfiles.h"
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

// Runs pavonet-cli with the arguments, its standard output into stdoutFile; gives the peak
// resident memory of the run in bytes. Throws when it does not exit with 0. Started by fork and
// exec rather than posix_spawn: a process started from a shared address space (vfork) takes that
// space's peak into its own, while a forked copy starts from what this process holds now.
double runProgram(const std::vector<std::string>& arguments, const fs::path& stdoutFile) {
    const std::string program = std::string(PAVONET_BIN_DIR) + "/pavonet-cli";
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        const int out = ::open(stdoutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (out < 0 || ::dup2(out, 1) < 0) {
            ::_exit(127);
        }
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        throw std::runtime_error("pavonet-cli failed: " + arguments.front());
    }
    return static_cast<double>(usage.ru_maxrss) * 1024.0; // kilobytes on Linux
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
// project is built in a child process: a program started from this one counts the memory this
// one holds at the moment it starts in its own peak, so this one stays small.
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
        runProgram({"convert", binary.string(), json.string()}, folder.path() / "stdout.txt");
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

void BM_JsonCommand(benchmark::State& state) {
    const Run& run = runs[state.range(0)];
    state.SetLabel(run.name);
    const Projects& p = projects();
    const fs::path input = run.jsonIn ? p.json : p.binary;
    const fs::path output =
        p.folder.path() / (std::string("out_") + run.name + (run.jsonIn && !run.toStdout ? ".pvb" : ".json"));
    const fs::path stdoutFile = p.folder.path() / (std::string("stdout_") + run.name + ".txt");
    const fs::path written = run.toStdout ? stdoutFile : output;
    double peak = runProgram(run.arguments(p, output), stdoutFile);
    const fs::path plainOutput = p.folder.path() / "plain_output";

    double plainSeconds = 0;
    double programSeconds = 0;
    for (auto _ : state) {
        {
            // Both buffers are gone before the program starts (see Projects).
            const std::string outputBytes = ReadWholeFile(written);
            const auto start = std::chrono::steady_clock::now();
            const std::string bytes = ReadWholeFile(input);
            PlainWrite(plainOutput, outputBytes);
            benchmark::DoNotOptimize(bytes.data());
            plainSeconds += secondsSince(start);
        }

        const auto start = std::chrono::steady_clock::now();
        peak = std::max(peak, runProgram(run.arguments(p, output), stdoutFile));
        const double program = secondsSince(start);
        programSeconds += program;
        state.SetIterationTime(program);
    }
    const auto iterations = static_cast<double>(state.iterations());
    const auto jsonSize = static_cast<double>(fs::file_size(p.json));
    state.counters["peak_heap_to_json_size"] = static_cast<double>(peakHeapOf(run, p, output)) / jsonSize;
    state.counters["json_MiB"] = jsonSize / (1024.0 * 1024.0);
    state.counters["program_ms"] = 1000.0 * programSeconds / iterations;
    state.counters["plain_ms"] = 1000.0 * plainSeconds / iterations;
    state.counters["ratio_to_plain_io"] = programSeconds / plainSeconds;
    state.counters["peak_rss_MiB"] = peak / (1024.0 * 1024.0);
    state.counters["peak_rss_to_json_size"] = peak / jsonSize;
    state.counters["cores"] = usableCores();
}

} // namespace

BENCHMARK(BM_JsonCommand)
    ->DenseRange(0, static_cast<int>(std::size(runs)) - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

BENCHMARK_MAIN();
