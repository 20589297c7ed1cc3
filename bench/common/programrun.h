// Runs a program (pavonet-cli, cat) for a benchmark and measures the run: its wall time, its peak
// resident memory and the most threads it ran at once. The programs are started by a helper
// process forked when the benchmark program starts, while it is small: a child's peak resident
// set counts the memory of the process it was forked from, so a child of the benchmark itself,
// which holds the baselines' bytes, would report them as its own.
#pragma once

#include "benchstats.h"
#include "threadsampler.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

struct ProgramRun {
    bool succeeded = false; // exited with 0
    double seconds = 0;
    double peakRssBytes = 0;
    int peakThreads = 0; // all of the program's threads, its main thread too
};

// Where a program's standard output goes: a file, or a pipe that the helper reads to its end
// through one reused buffer, as a program reading the output would.
inline constexpr const char* kOutputToPipe = "";

namespace programrun {

inline int requests = -1;
inline int answers = -1;

inline bool readAll(int file, void* data, std::size_t size) {
    auto* bytes = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t count = ::read(file, bytes, size);
        if (count <= 0) {
            return false;
        }
        bytes += count;
        size -= static_cast<std::size_t>(count);
    }
    return true;
}

inline void writeAll(int file, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t count = ::write(file, bytes, size);
        if (count <= 0) {
            throw std::runtime_error("the program helper has gone");
        }
        bytes += count;
        size -= static_cast<std::size_t>(count);
    }
}

inline bool readString(int file, std::string& text) {
    std::uint32_t size = 0;
    if (!readAll(file, &size, sizeof size)) {
        return false;
    }
    text.resize(size);
    return readAll(file, text.data(), size);
}

inline void writeString(int file, const std::string& text) {
    const auto size = static_cast<std::uint32_t>(text.size());
    writeAll(file, &size, sizeof size);
    writeAll(file, text.data(), size);
}

// Reads a pipe to its end into one buffer, as `program | reader` would.
inline void drain(int file) {
    std::vector<char> buffer(1 << 20);
    while (::read(file, buffer.data(), buffer.size()) > 0) {
    }
    ::close(file);
}

// One run in the helper: arguments[0] is the output (a file, or kOutputToPipe), then the program
// and its arguments.
inline ProgramRun runOne(const std::vector<std::string>& arguments) {
    int output = -1;
    int pipeEnds[2] = {-1, -1};
    if (arguments[0].empty()) {
        if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
            return {};
        }
        ::fcntl(pipeEnds[1], F_SETPIPE_SZ, 1 << 20);
        output = pipeEnds[1];
    } else {
        output = ::open(arguments[0].c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    }
    std::vector<char*> argv;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        argv.push_back(const_cast<char*>(arguments[i].c_str()));
    }
    argv.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        if (output < 0 || ::dup2(output, 1) < 0) {
            ::_exit(127);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(output);
    std::thread reader;
    if (pipeEnds[0] >= 0) {
        reader = std::thread(drain, pipeEnds[0]);
    }
    ProgramRun run;
    {
        ThreadPeakSampler sampler("/proc/" + std::to_string(child) + "/status");
        siginfo_t ended{};
        // Waited for without reaping first, so that the sampler never reads a reused number.
        ::waitid(P_PID, static_cast<id_t>(child), &ended, WEXITED | WNOWAIT);
        run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        run.peakThreads = sampler.Stop();
    }
    int status = 0;
    rusage usage{};
    const bool reaped = child > 0 && ::wait4(child, &status, 0, &usage) == child;
    if (reader.joinable()) {
        reader.join();
    }
    run.succeeded = reaped && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.peakRssBytes = static_cast<double>(usage.ru_maxrss) * 1024.0; // kilobytes on Linux
    return run;
}

[[noreturn]] inline void serve(int in, int out) {
    for (;;) {
        std::uint32_t count = 0;
        if (!readAll(in, &count, sizeof count)) {
            ::_exit(0);
        }
        std::vector<std::string> arguments(count);
        for (std::string& argument : arguments) {
            if (!readString(in, argument)) {
                ::_exit(0);
            }
        }
        const ProgramRun run = runOne(arguments);
        writeAll(out, &run, sizeof run);
    }
}

} // namespace programrun

// Forks the helper; call first thing in main, before anything large is made.
inline void StartProgramHelper() {
    int toHelper[2];
    int fromHelper[2];
    if (::pipe2(toHelper, O_CLOEXEC) != 0 || ::pipe2(fromHelper, O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot make the program helper's pipes");
    }
    const pid_t helper = ::fork();
    if (helper < 0) {
        throw std::runtime_error("cannot start the program helper");
    }
    if (helper == 0) {
        ::close(toHelper[1]);
        ::close(fromHelper[0]);
        programrun::serve(toHelper[0], fromHelper[1]);
    }
    ::close(toHelper[0]);
    ::close(fromHelper[1]);
    programrun::requests = toHelper[1];
    programrun::answers = fromHelper[0];
}

// Runs program (a full path) with arguments, its standard output to output (a file, or
// kOutputToPipe), and waits for it.
inline ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                             const std::string& output) {
    if (programrun::requests < 0) {
        throw std::runtime_error("StartProgramHelper was not called");
    }
    const auto count = static_cast<std::uint32_t>(arguments.size() + 2);
    programrun::writeAll(programrun::requests, &count, sizeof count);
    programrun::writeString(programrun::requests, output);
    programrun::writeString(programrun::requests, program);
    for (const std::string& argument : arguments) {
        programrun::writeString(programrun::requests, argument);
    }
    ProgramRun run;
    if (!programrun::readAll(programrun::answers, &run, sizeof run)) {
        throw std::runtime_error("the program helper has gone");
    }
    return run;
}

// pavonet-cli of this build.
inline std::string PavonetCli() {
    return std::string(PAVONET_BIN_DIR) + "/pavonet-cli";
}

// The main of a benchmark program that runs programs: the helper first, while this process is
// small, then the benchmarks.
template <typename Register>
int BenchmarkMainWithPrograms(int argc, char** argv, Register registerBenchmarks) {
    StartProgramHelper();
    return BenchmarkMain(argc, argv, registerBenchmarks);
}
