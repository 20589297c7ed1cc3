// Tools a test runs from the system (tidy, xdg-mime, dpkg-deb, ...): found the way a shell finds
// them, and a test that needs an absent one is skipped with the reason instead of failing on
// "command not found" or passing without its check.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>

// The executable file name in one of the folders of PATH, or an empty path.
inline std::filesystem::path ProgramInPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string_view folders = path != nullptr ? path : "";
    while (true) {
        const std::size_t colon = folders.find(':');
        const std::string_view folder = folders.substr(0, colon);
        const std::filesystem::path candidate = std::filesystem::path(folder.empty() ? "." : folder) / name;
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error) && ::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
        if (colon == std::string_view::npos) {
            return {};
        }
        folders.remove_prefix(colon + 1);
    }
}

// Skips the current test when the program is not installed; use it in the test's own body (or
// its fixture's SetUp), where GTEST_SKIP ends the test.
#define SKIP_WITHOUT_PROGRAM(name)                                                                           \
    if (!ProgramInPath(name).empty()) {                                                                      \
    } else                                                                                                   \
        GTEST_SKIP() << (name) << " is not installed (scripts/install-deps.sh installs it)"
