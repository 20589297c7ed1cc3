// Where the running program and its installed parts are.
#pragma once

#include <filesystem>

// The full path of the running program file ("" when the system cannot tell).
std::filesystem::path ProgramFilePath();

// The folder that holds the template sets for a program file: "templates" (or "Templates") beside
// the program, as in the build tree; else the installation's share folder found relative to the
// program (<prefix>/bin/../share/pavonet/templates), so an installed tree works wherever it lies;
// else the share folder of the prefix chosen at build time.
std::filesystem::path DefaultTemplatesFolder(const std::filesystem::path& programFile);

// The installation's library folder relative to the program (<prefix>/bin/../lib/pavonet), where
// the maker's companion libraries are installed; "" when the program lies in no such tree.
std::filesystem::path InstalledLibraryFolder(const std::filesystem::path& programFile);
