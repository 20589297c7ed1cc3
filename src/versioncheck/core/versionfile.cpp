// The version file: one INI section per program with its newest "Version", "Name", "Download"
// and "Homepage", and what a check makes of it.
#include "versionfile.h"

#include "cp1252.h"
#include "errors.h"
#include "nativepath.h"
#include "versioncompare.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

std::string readVersionFileValue(const IniFile& file, std::string_view section, std::string_view key,
                                 std::string_view fallback) {
    std::string value = file.ReadString(section, key, fallback);
    if (value.size() > kMaximumVersionFileValueLength) {
        value.resize(kMaximumVersionFileValueLength);
    }
    return value;
}

VersionCheckResult evaluateVersionFile(const IniFile& file, std::string_view applicationId,
                                       std::string_view currentVersion) {
    VersionCheckResult result;
    const std::string offered = readVersionFileValue(file, applicationId, "Version", "0.0.0.0");
    if (!IsNewerVersion(offered, currentVersion)) {
        return result;
    }
    result.newer = true;
    result.newVersion = offered;
    result.name = readVersionFileValue(file, applicationId, "Name", "");
    result.downloadAddress = readVersionFileValue(file, applicationId, "Download", "");
    result.homepageAddress = readVersionFileValue(file, applicationId, "Homepage", "");
    return result;
}

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The file's name as Windows-1252 text, like the system's message after it.
std::string displayName(const std::filesystem::path& file) {
    return Cp1252FromNativePath(file).value_or(Utf8ToCp1252Replacing(file.string(), '?'));
}

[[noreturn]] void throwFileError(const std::filesystem::path& file, int error) {
    throw FileError(displayName(file) + ": " + SystemMessage(error));
}

} // namespace

IniFile storeAndReadVersionFile(const std::filesystem::path& file, std::string_view body) {
    {
        std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.c_str(), "wb"));
        if (!out) {
            throwFileError(file, errno);
        }
        if (std::fwrite(body.data(), 1, body.size(), out.get()) != body.size()) {
            throwFileError(file, errno);
        }
        std::FILE* handle = out.release();
        if (std::fclose(handle) != 0) {
            throwFileError(file, errno);
        }
    }
    try {
        return IniFile::Load(file);
    } catch (const FileError& error) {
        throw FileError(displayName(file) + ": " + error.what());
    }
}
