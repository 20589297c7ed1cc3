// Fuzzes the version file of the version check: reading the program's section, comparing
// versions and checking the addresses it offers. Input: application id, a line break, the current
// version, a line break, then the body of the version file, which is stored in a temporary file
// and read back as the dialog does with the body it received.
//
// The dialog shows every failure of the check, whatever was thrown, so that none can cross into
// the calling program. On purpose the check throws only ConversionError, for a version field that
// is no number; here nothing else may pass. A FileError could only come from this machine's
// temporary folder, not from the input; it is not caught, so that such a run stops rather than
// passing for a clean one.
#include "errors.h"
#include "inifile.h"
#include "shortstring.h"
#include "temporaryfile.h"
#include "versioncompare.h"
#include "versionfile.h"
#include "webaddress.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

std::string_view takeLine(std::string_view& rest) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    return line;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    const std::string_view applicationId = takeLine(rest);
    const std::string_view currentVersion = takeLine(rest);

    try {
        const VersionCheckResult result = evaluateVersionFile(
            storeAndReadVersionFile(FuzzTemporaryFile(), rest), applicationId, currentVersion);
        if (result.newer) {
            if (result.newVersion.size() > kMaximumVersionFileValueLength ||
                result.name.size() > kMaximumVersionFileValueLength ||
                result.downloadAddress.size() > kMaximumVersionFileValueLength ||
                result.homepageAddress.size() > kMaximumVersionFileValueLength) {
                __builtin_trap();
            }
            static_cast<void>(isWebAddress(result.downloadAddress));
            static_cast<void>(isWebAddress(result.homepageAddress));
        }
    } catch (const ConversionError&) {
        // A version field that is no number: the check reports it.
    }
    try {
        static_cast<void>(IsNewerVersion(applicationId, currentVersion));
    } catch (const ConversionError&) {
    }
    if (const auto address = builtInVersionFileAddress(applicationId)) {
        if (!address->ends_with(kVersionFilePath) || !isWebAddress(*address)) {
            __builtin_trap();
        }
    }

    // The entry points' short strings: a length byte and up to 255 characters after it.
    unsigned char shortString[256] = {};
    std::memcpy(shortString, data, std::min(size, sizeof shortString));
    if (shortStringToString(shortString).size() != shortString[0]) {
        __builtin_trap();
    }
    return 0;
}
