// The baselines of the generation benchmarks: a whole file read, and bytes written with open, write
// and close and nothing else.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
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

inline void PlainWrite(const std::filesystem::path& path, const std::string& bytes) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    const ssize_t count = ::write(file, bytes.data(), bytes.size());
    ::close(file);
    if (count != static_cast<ssize_t>(bytes.size())) {
        throw std::runtime_error("short write of " + path.string());
    }
}

// The bytes of a file that a benchmark step wrote, to be written again by the baseline.
struct PlainCopy {
    std::filesystem::path plainPath;
    std::string bytes;
};

// Every file of written, each to go to the same name in plainFolder.
inline std::vector<PlainCopy> PlainCopiesOf(const std::filesystem::path& written,
                                            const std::filesystem::path& plainFolder) {
    std::vector<PlainCopy> copies;
    for (const auto& entry : std::filesystem::directory_iterator(written)) {
        copies.push_back({plainFolder / entry.path().filename(), ReadWholeFile(entry.path())});
    }
    return copies;
}

inline double TotalBytes(const std::vector<PlainCopy>& copies) {
    double total = 0;
    for (const PlainCopy& copy : copies) {
        total += static_cast<double>(copy.bytes.size());
    }
    return total;
}

inline void PlainWriteAll(const std::vector<PlainCopy>& copies) {
    for (const PlainCopy& copy : copies) {
        PlainWrite(copy.plainPath, copy.bytes);
    }
}
