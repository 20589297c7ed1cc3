// Comparison of dotted version texts such as "2.53.2003.906".
#include "versioncompare.h"

#include "cstring.h"
#include "errors.h"

#include <cstddef>
#include <string>

namespace {

[[noreturn]] void throwNotAnInteger(std::string_view text) {
    throw ConversionError("'" + std::string(text) + "' is not a valid integer value");
}

int digitValue(char character, int base) {
    int value = -1;
    if (character >= '0' && character <= '9') {
        value = character - '0';
    } else if (character >= 'a' && character <= 'f') {
        value = character - 'a' + 10;
    } else if (character >= 'A' && character <= 'F') {
        value = character - 'A' + 10;
    }
    return value < base ? value : -1;
}

} // namespace

std::int32_t StrToInt(std::string_view text) {
    std::size_t position = 0;
    while (position < text.size() && text[position] == ' ') {
        ++position;
    }
    bool negative = false;
    if (position < text.size() && (text[position] == '+' || text[position] == '-')) {
        negative = text[position] == '-';
        ++position;
    }
    int base = 10;
    if (position < text.size() && text[position] == '$') {
        base = 16;
        ++position;
    } else if (text.size() - position >= 2 && text[position] == '0' &&
               (text[position + 1] == 'x' || text[position + 1] == 'X')) {
        base = 16;
        position += 2;
    }
    if (position == text.size()) {
        throwNotAnInteger(text);
    }
    // Accumulated as a magnitude with a bound, so that no digit count can overflow.
    constexpr std::int64_t limit = std::int64_t{1} << 31;
    std::int64_t magnitude = 0;
    for (; position < text.size(); ++position) {
        const int digit = digitValue(text[position], base);
        if (digit < 0) {
            throwNotAnInteger(text);
        }
        magnitude = magnitude * base + digit;
        if (magnitude > limit) {
            throwNotAnInteger(text);
        }
    }
    if (!negative && magnitude == limit) {
        throwNotAnInteger(text);
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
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
