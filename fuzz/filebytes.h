// A project file's bytes as ReadFileBlock hands them to a load.
#pragma once

#include "textfile.h"

#include <cstring>
#include <memory>
#include <string_view>

// One block of exactly the bytes' size, so that a read past the end is a heap overflow.
inline FileBytes FileBytesOf(std::string_view bytes) {
    FileBytes file;
    file.data = std::make_unique_for_overwrite<char[]>(bytes.size());
    if (!bytes.empty()) {
        std::memcpy(file.data.get(), bytes.data(), bytes.size());
    }
    file.size = bytes.size();
    return file;
}
