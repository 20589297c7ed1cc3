// Reading files as bytes or lines, and joining lines the way every writer of the system does.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The whole file. Throws FileError (the system's message) when it cannot be opened or read.
std::string ReadFileBytes(const std::filesystem::path& path);

// Lines ending at CR LF, LF or CR. A line break at the very end adds no empty line; "" gives none.
std::vector<std::string> SplitLines(std::string_view bytes);

// Every line followed by CR LF.
std::string JoinLinesCrLf(const std::vector<std::string>& lines);
