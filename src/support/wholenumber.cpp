// Reading whole numbers in the decimal and hexadecimal forms of project and version files.
#include "wholenumber.h"

#include "cstring.h"

// The rules are those of ParseProfileInteger (support) but for one detail: only spaces may lead
// here, where the profile reader also skips tabs as it does around every value. A tab before a
// number in a project file makes the text no number, so the two stay separate.
std::optional<std::int32_t> ParseWholeNumber(std::string_view text) {
    std::size_t position = 0;
    while (position < text.size() && text[position] == ' ') {
        ++position;
    }
    bool negative = false;
    if (position < text.size() && (text[position] == '+' || text[position] == '-')) {
        negative = text[position] == '-';
        ++position;
    }
    bool hexadecimal = false;
    if (position < text.size() && text[position] == '$') {
        hexadecimal = true;
        ++position;
    } else if (text.size() - position >= 2 && text[position] == '0' &&
               (text[position + 1] == 'x' || text[position + 1] == 'X')) {
        hexadecimal = true;
        position += 2;
    }
    if (position == text.size()) {
        return std::nullopt;
    }
    const std::uint64_t base = hexadecimal ? 16 : 10;
    // Hexadecimal may fill all 32 bits; decimal stops at 2^31 - 1, or 2^31 with a minus sign.
    const std::uint64_t limit = hexadecimal ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    std::uint64_t magnitude = 0;
    for (; position < text.size(); ++position) {
        const int digit = HexDigitValue(text[position]);
        if (digit < 0 || static_cast<std::uint64_t>(digit) >= base) {
            return std::nullopt;
        }
        magnitude = magnitude * base + static_cast<std::uint64_t>(digit);
        if (magnitude > limit) {
            return std::nullopt;
        }
    }
    std::uint32_t bits = static_cast<std::uint32_t>(magnitude);
    if (negative) {
        bits = 0u - bits;
    }
    return static_cast<std::int32_t>(bits);
}
