// Where the running program and its installed parts are.
#include "programpaths.h"

#include <system_error>
#include <vector>

// The installation's folders relative to its prefix, as configured at build time (GNUInstallDirs).
#ifndef PAVONET_DATA_DIR
#define PAVONET_DATA_DIR "/usr/local/share/pavonet"
#endif
#if !defined(PAVONET_INSTALL_BINDIR) || !defined(PAVONET_INSTALL_LIBDIR) || !defined(PAVONET_INSTALL_DATADIR)
#error "PAVONET_INSTALL_BINDIR, _LIBDIR and _DATADIR must name the installation's folders"
#endif

namespace fs = std::filesystem;

namespace {

// The name of the maker's folder, as GetMakerCommonDir appends it to the common folder.
constexpr const char* kMakerFolderName = "Harlowe Software";

bool isDirectory(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

// An installation folder below prefix; a folder configured as an absolute path stays as it is.
fs::path belowPrefix(const fs::path& prefix, const fs::path& folder) {
    return folder.is_absolute() ? folder : prefix / folder;
}

} // namespace

fs::path ProgramFilePath() {
#if defined(__linux__)
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        return program;
    }
#endif
    return {};
}

fs::path InstallationPrefix(const fs::path& programFile) {
    const fs::path binFolder = fs::path(PAVONET_INSTALL_BINDIR).lexically_normal();
    if (binFolder.is_absolute() || binFolder.empty() || !programFile.is_absolute()) {
        return {};
    }
    // Compare the program's folder with the program folder name component by component, from the
    // end: "bin" takes one component off, "usr/games" would take two.
    fs::path prefix = programFile.parent_path().lexically_normal();
    if (!prefix.has_filename()) {
        prefix = prefix.parent_path();
    }
    std::vector<fs::path> components(binFolder.begin(), binFolder.end());
    if (!components.empty() && components.back().empty()) {
        components.pop_back();
    }
    for (auto component = components.rbegin(); component != components.rend(); ++component) {
        if (prefix.filename() != *component || prefix == prefix.root_path()) {
            return {};
        }
        prefix = prefix.parent_path();
    }
    return prefix;
}

fs::path DefaultTemplatesFolder(const fs::path& programFile) {
    const fs::path programFolder = programFile.parent_path();
    if (!programFolder.empty()) {
        for (const char* name : {"templates", "Templates"}) {
            if (isDirectory(programFolder / name)) {
                return programFolder / name;
            }
        }
    }
    const fs::path prefix = InstallationPrefix(programFile);
    if (!prefix.empty()) {
        const fs::path installed = belowPrefix(prefix, PAVONET_INSTALL_DATADIR) / "pavonet" / "templates";
        if (isDirectory(installed)) {
            return installed;
        }
    }
    return fs::path(PAVONET_DATA_DIR) / "templates";
}

fs::path InstalledLibraryFolder(const fs::path& programFile) {
    const fs::path prefix = InstallationPrefix(programFile);
    if (prefix.empty()) {
        return {};
    }
    const fs::path folder = belowPrefix(prefix, PAVONET_INSTALL_LIBDIR) / kMakerFolderName;
    return isDirectory(folder) ? folder : fs::path();
}
