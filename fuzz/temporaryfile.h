// One temporary file per fuzz process, for readers that take a file rather than bytes.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

// The file's path: made on first use in TMPDIR (else /tmp), removed when the process exits.
inline const std::string& FuzzTemporaryFile() {
    static const std::string path = [] {
        const char* folder = std::getenv("TMPDIR");
        std::string pattern =
            std::string(folder != nullptr && *folder != '\0' ? folder : "/tmp") + "/pavonet-fuzz-XXXXXX";
        const int descriptor = ::mkstemp(pattern.data());
        if (descriptor < 0) {
            std::abort();
        }
        ::close(descriptor);
        return pattern;
    }();
    static const bool removedAtExit = [] { return std::atexit([] { std::remove(path.c_str()); }) == 0; }();
    static_cast<void>(removedAtExit);
    return path;
}

// Replaces the file's content with size bytes at data.
inline void WriteFuzzTemporaryFile(const unsigned char* data, std::size_t size) {
    std::FILE* file = std::fopen(FuzzTemporaryFile().c_str(), "wb");
    if (file == nullptr) {
        std::abort();
    }
    if (size > 0 && std::fwrite(data, 1, size, file) != size) {
        std::abort();
    }
    if (std::fclose(file) != 0) {
        std::abort();
    }
}
