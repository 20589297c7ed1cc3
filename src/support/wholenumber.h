// Whole numbers as project and version files write them: decimal, or hexadecimal after "$" or "0x".
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Leading blanks are skipped; then an optional sign and decimal digits, or hexadecimal digits
// (either case) after "$" or "0x". Nothing may follow. A decimal number must fit 32 signed bits;
// a hexadecimal one may use all 32 bits ("$FFFFFFFF" is -1), as colour values do. Nothing for
// any other text, an empty one included.
std::optional<std::int32_t> ParseWholeNumber(std::string_view text);
