// Where the running program and its installed parts are.
#pragma once

#include <filesystem>

// The full path of the running program file ("" when the system cannot tell).
std::filesystem::path ProgramFilePath();

// The installation prefix a program file lies in: its folder with the installation's program folder
// (CMAKE_INSTALL_BINDIR, "bin") taken off the end, so that <prefix>/bin/pavonet gives <prefix>
// wherever the tree was installed; "" when the program's folder does not end that way.
std::filesystem::path InstallationPrefix(const std::filesystem::path& programFile);

// The folder that holds the template sets for a program file: "templates" (or "Templates") beside
// the program, as in the build tree; else the share folder of the installation the program lies in
// (<prefix>/share/pavonet/templates), so an installed tree works wherever it lies; else the share
// folder of the prefix chosen at build time.
std::filesystem::path DefaultTemplatesFolder(const std::filesystem::path& programFile);

// The maker's folder of the installation the program lies in, <prefix>/lib/Harlowe Software (the
// library folder as configured at build time, e.g. lib/x86_64-linux-gnu for /usr): the folder
// GetMakerCommonDir names for the prefix chosen at build time, found relative to the program so
// that a tree installed into another prefix finds its companion libraries too. "" when the program
// lies in no such tree.
std::filesystem::path InstalledLibraryFolder(const std::filesystem::path& programFile);
