// Reading files as bytes or lines, and joining lines the way every writer of the system does.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A whole file's bytes in one block of memory.
struct FileBytes {
    std::unique_ptr<char[]> data;
    std::size_t size = 0;
    // Named like std::string's view accessors, so that the block stands in for a string.
    std::string_view view() const { return {data.get(), size}; }
};

// The whole file. Throws FileError (the system's message) when it cannot be opened or read.
std::string ReadFileBytes(const std::filesystem::path& path);
// The same as one block that is not cleared before the file is read into it: for large files
// that are read once, such as projects.
FileBytes ReadFileBlock(const std::filesystem::path& path);

// Lines ending at CR LF, LF or CR. A line break at the very end adds no empty line; "" gives none.
std::vector<std::string> SplitLines(std::string_view bytes);

// Every line followed by CR LF.
std::string JoinLinesCrLf(const std::vector<std::string>& lines);
