// The floors of the benchmarks that write files: what a program that only writes the same bytes
// does. Each file is written fresh (into a folder that does not hold it yet), with open, write,
// close and a rename from its staged name, on as many threads as the benchmark may run on; files
// are read whole or through one reused buffer.
#pragma once

#include "benchcores.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

inline std::string ReadWholeFile(const std::filesystem::path& path) {
    std::string bytes(static_cast<std::size_t>(std::filesystem::file_size(path)), '\0');
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const ssize_t count = ::read(file, bytes.data(), bytes.size());
    ::close(file);
    if (count != static_cast<ssize_t>(bytes.size())) {
        throw std::runtime_error("short read of " + path.string());
    }
    return bytes;
}

// Reads path to its end through buffer, which is reused from call to call; gives the bytes read.
inline std::size_t ReadThrough(const std::filesystem::path& path, std::vector<char>& buffer) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        throw std::runtime_error("cannot open " + path.string());
    }
    std::size_t total = 0;
    ssize_t count = 0;
    while ((count = ::read(file, buffer.data(), buffer.size())) > 0) {
        total += static_cast<std::size_t>(count);
    }
    ::close(file);
    return total;
}

// Writes bytes to a staged name beside path and renames it to path.
inline void WriteStagedAndRename(const std::filesystem::path& path, const std::string& bytes) {
    const std::string staged = path.string() + ".new";
    const int file = ::open(staged.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    const ssize_t count = file < 0 ? -1 : ::write(file, bytes.data(), bytes.size());
    if (file < 0 || ::close(file) != 0 || count != static_cast<ssize_t>(bytes.size()) ||
        ::rename(staged.c_str(), path.c_str()) != 0) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

// One file that a benchmark step wrote: its name in the folder and its bytes.
struct OutputFile {
    std::string name;
    std::string bytes;
};

// Every file in folder, read whole.
inline std::vector<OutputFile> OutputFilesOf(const std::filesystem::path& folder) {
    std::vector<OutputFile> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files.push_back({entry.path().filename().string(), ReadWholeFile(entry.path())});
    }
    return files;
}

inline double TotalBytes(const std::vector<OutputFile>& files) {
    double total = 0;
    for (const OutputFile& file : files) {
        total += static_cast<double>(file.bytes.size());
    }
    return total;
}

// Writes every file into folder, which must not hold them yet, each staged and renamed, on as
// many threads as this process may run on (never more than there are files), the threads taking
// the next file as they finish one.
inline void WriteFreshFiles(const std::vector<OutputFile>& files, const std::filesystem::path& folder) {
    std::atomic<std::size_t> next{0};
    const auto writeFiles = [&] {
        for (std::size_t i = next++; i < files.size(); i = next++) {
            WriteStagedAndRename(folder / files[i].name, files[i].bytes);
        }
    };
    const std::size_t threads = std::min<std::size_t>(files.size(), static_cast<std::size_t>(usableCores()));
    std::vector<std::thread> helpers;
    for (std::size_t i = 1; i < threads; ++i) {
        helpers.emplace_back(writeFiles);
    }
    writeFiles();
    for (std::thread& helper : helpers) {
        helper.join();
    }
}

// Removes everything in folder and leaves it empty: done outside the timed steps, so that every
// timed write makes new files as the floor's do.
inline void EmptyFolder(const std::filesystem::path& folder) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
}

// Writes every dirty page of folder's file system to the disk, outside the timed steps: a step that
// writes right after another would otherwise be throttled for the other's pages, or not, as the
// kernel's writeback happens to stand.
inline void SettleDisk(const std::filesystem::path& folder) {
    const int file = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file < 0 || ::syncfs(file) != 0) {
        throw std::runtime_error("cannot flush the file system of " + folder.string());
    }
    ::close(file);
}
