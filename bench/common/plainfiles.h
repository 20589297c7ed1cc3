// The baselines of the generation benchmarks: a whole file read, and bytes written with open, write
// and close and nothing else.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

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
