// Running a load in a child process under an address-space limit, over sparse project files that
// claim gigabytes and take no room on the disk: tests of what happens when memory runs out, which
// take no gigabytes themselves.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>

#include <fcntl.h>

// The address sanitizer reserves terabytes of address space: no limit can be set under it.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif
#else
inline constexpr bool kAddressSanitizer = false;
#endif

// A binary project V1.1 of size bytes at path: the header and the count of a tree section of
// treeBytes, all the rest a hole in the file, which reads as zeros: empty items of nine bytes
// each, 238 million in 2 GiB.
inline void WriteSparseBinaryProject(const std::filesystem::path& path, std::uint64_t size,
                                     std::uint32_t treeBytes) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(descriptor, 0);
    const unsigned char head[] = {3,
                                  'P',
                                  'V',
                                  'B',
                                  1,
                                  1,
                                  static_cast<unsigned char>(treeBytes),
                                  static_cast<unsigned char>(treeBytes >> 8),
                                  static_cast<unsigned char>(treeBytes >> 16),
                                  static_cast<unsigned char>(treeBytes >> 24)};
    EXPECT_EQ(::write(descriptor, head, sizeof head), static_cast<ssize_t>(sizeof head));
    EXPECT_EQ(::ftruncate(descriptor, static_cast<off_t>(size)), 0);
    ::close(descriptor);
}

// Everything a pipe delivers until its writing end is closed; closes the reading end.
inline std::string ReadAllFrom(int descriptor) {
    std::string bytes;
    char buffer[4096];
    ssize_t count = 0;
    while ((count = ::read(descriptor, buffer, sizeof buffer)) > 0) {
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(descriptor);
    return bytes;
}
