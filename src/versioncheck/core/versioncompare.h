// Comparison of dotted version texts such as "2.53.2003.906".
#pragma once

#include <cstdint>
#include <string_view>

// The text as a 32-bit integer: optional leading blanks, an optional sign, then decimal digits,
// or hexadecimal digits after "$" or "0x". Anything else, also an empty text or a number outside
// 32 bits, throws ConversionError "'<text>' is not a valid integer value".
std::int32_t StrToInt(std::string_view text);

// True when fileVersion is newer than currentVersion. The first four "."-separated fields are
// compared as numbers, field by field, each field of fileVersion converted before the same field of
// currentVersion; the first field that differs decides. Fields are converted only until the result
// is decided, so "2.60" is newer than "2.53.2003.906" although it has no third field, while "2.53"
// throws ConversionError for its empty third field. A fifth field is never looked at.
bool IsNewerVersion(std::string_view fileVersion, std::string_view currentVersion);
