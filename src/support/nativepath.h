// The one conversion between Windows-1252 texts that name files ("Filename", captions) and the
// file system's own paths (UTF-8 on Linux).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

std::filesystem::path NativePathFromCp1252(std::string_view cp1252);

// The path as Windows-1252 text, or nothing when it holds a character Windows-1252 cannot hold.
std::optional<std::string> Cp1252FromNativePath(const std::filesystem::path& path);

// The file-name part of a path (no folder) as Windows-1252 text; characters it cannot hold
// become "?" (only for display, e.g. the root caption).
std::string Cp1252FileName(const std::filesystem::path& path);
