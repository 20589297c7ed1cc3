// Colour values and their HTML form ("#" and six hexadecimal digits, red first).
#include "ccolor.h"

#include "cstring.h"
#include "errors.h"

#include <cstdint>

namespace {

int hexDigitValue(char digit) {
    if (digit >= '0' && digit <= '9') {
        return digit - '0';
    }
    if (digit >= 'a' && digit <= 'f') {
        return digit - 'a' + 10;
    }
    if (digit >= 'A' && digit <= 'F') {
        return digit - 'A' + 10;
    }
    return -1;
}

} // namespace

TColor HtmlToColor(std::string_view text) {
    if (text.empty()) {
        return clNone;
    }
    std::string digits = TrimLeftUpTo('#', text);
    if (digits.size() < 6) {
        digits.insert(0, 6 - digits.size(), '0');
    }
    // The colour value holds blue in its high and red in its low byte, the HTML text the reverse.
    const std::string reordered = digits.substr(4, 2) + digits.substr(2, 2) + digits.substr(0, 2);
    std::uint32_t value = 0;
    for (const char digit : reordered) {
        const int digitValue = hexDigitValue(digit);
        if (digitValue < 0) {
            throw ConversionError("'$00" + reordered + "' is not a valid integer value");
        }
        value = value * 16U + static_cast<std::uint32_t>(digitValue);
    }
    return static_cast<TColor>(value);
}

std::string ColorToHtml(TColor color, bool withHashSign) {
    if (color == clNone) {
        return {};
    }
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    const auto value = static_cast<std::uint32_t>(color);
    std::string html = withHashSign ? "#" : "";
    for (const unsigned shift : {0U, 8U, 16U}) {
        const std::uint32_t component = (value >> shift) & 0xFFU;
        html += hexDigits[component >> 4U];
        html += hexDigits[component & 0xFU];
    }
    return html;
}
