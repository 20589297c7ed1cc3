// Where the running program and its installed parts are.
#include "programpaths.h"

#include <system_error>

#ifndef PAVONET_DATA_DIR
#define PAVONET_DATA_DIR "/usr/local/share/pavonet"
#endif

namespace fs = std::filesystem;

namespace {

bool isDirectory(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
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

fs::path DefaultTemplatesFolder(const fs::path& programFile) {
    const fs::path programFolder = programFile.parent_path();
    if (!programFolder.empty()) {
        for (const char* name : {"templates", "Templates"}) {
            if (isDirectory(programFolder / name)) {
                return programFolder / name;
            }
        }
        const fs::path installed = programFolder.parent_path() / "share" / "pavonet" / "templates";
        if (isDirectory(installed)) {
            return installed;
        }
    }
    return fs::path(PAVONET_DATA_DIR) / "templates";
}

fs::path InstalledLibraryFolder(const fs::path& programFile) {
    const fs::path folder = programFile.parent_path().parent_path() / "lib" / "pavonet";
    return isDirectory(folder) ? folder : fs::path();
}
