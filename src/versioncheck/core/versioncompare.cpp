// Comparison of dotted version texts such as "2.53.2003.906".
#include "versioncompare.h"

#include "cstring.h"
#include "errors.h"
#include "wholenumber.h"

#include <cstddef>
#include <optional>
#include <string>

namespace {

[[noreturn]] void throwNotAnInteger(std::string_view text) {
    throw ConversionError("'" + std::string(text) + "' is not a valid integer value");
}

} // namespace

std::int32_t StrToInt(std::string_view text) {
    const std::optional<std::int32_t> number = ParseWholeNumber(text);
    if (!number) {
        throwNotAnInteger(text);
    }
    return *number;
}

bool IsNewerVersion(std::string_view fileVersion, std::string_view currentVersion) {
    for (std::uint8_t field = 1; field <= 4; ++field) {
        const std::int32_t offered = StrToInt(GetField(fileVersion, '.', field));
        const std::int32_t current = StrToInt(GetField(currentVersion, '.', field));
        if (current < offered) {
            return true;
        }
        if (current > offered) {
            return false;
        }
    }
    return false;
}
