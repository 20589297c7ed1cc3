// Colour values and their HTML form ("#" and six hexadecimal digits, red first).
#include "ccolor.h"

#include "cstring.h"
#include "errors.h"
#include "message.h"

#include <cstdint>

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
        const int digitValue = HexDigitValue(digit);
        if (digitValue < 0) {
            throw LocalizedError<ConversionError>(
                Message(MessageId::ProjectInvalidInteger, {"$00" + reordered}));
        }
        value = value * 16U + static_cast<std::uint32_t>(digitValue);
    }
    return static_cast<TColor>(value);
}

std::string ColorToHtml(TColor color, bool withHashSign) {
    if (color == clNone) {
        return {};
    }
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    const auto value = static_cast<std::uint32_t>(color);
    std::string html = withHashSign ? "#" : "";
    for (const unsigned shift : {0U, 8U, 16U}) {
        const std::uint32_t component = (value >> shift) & 0xFFU;
        html += kHexDigits[component >> 4U];
        html += kHexDigits[component & 0xFU];
    }
    return html;
}
