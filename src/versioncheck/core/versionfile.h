// The version file: one INI section per program with its newest "Version", "Name", "Download"
// and "Homepage", and what a check makes of it.
#pragma once

#include "inifile.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// A value is read into a buffer of 2048 characters with its terminating zero, so at most 2047
// characters of it are used.
inline constexpr std::size_t kMaximumVersionFileValueLength = 2047;

// The value of key in section (names compared without regard to case), or fallback when either
// is missing; cut to kMaximumVersionFileValueLength characters.
std::string readVersionFileValue(const IniFile& file, std::string_view section, std::string_view key,
                                 std::string_view fallback);

// What the version file says about the calling program.
struct VersionCheckResult {
    // The file's "Version" is newer than the current version. Only then are the other fields set.
    bool newer = false;
    std::string newVersion;
    // "Name", "Download" and "Homepage"; empty when missing.
    std::string name;
    std::string downloadAddress;
    std::string homepageAddress;
};

// Compares the "Version" of the program's section (missing: "0.0.0.0") with currentVersion by
// IsNewerVersion and, when it is newer, collects the section's values. Throws ConversionError for
// a version field that is empty or not a number. A missing section is no error: nothing is newer.
VersionCheckResult evaluateVersionFile(const IniFile& file, std::string_view applicationId,
                                       std::string_view currentVersion);

// Replaces the content of the (already created) file with body and reads it back as an INI file.
// Throws FileError "<file>: <the system's message>", Windows-1252 text, when the file cannot be
// written or read.
IniFile storeAndReadVersionFile(const std::filesystem::path& file, std::string_view body);
