// Colour values and their HTML form ("#" and six hexadecimal digits, red first).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Red in the lowest byte, then green, then blue; the top byte is 0 for an RGB colour.
using TColor = std::int32_t;

// "No colour" everywhere in the system.
inline constexpr TColor clNone = 0x1FFFFFFF;

// Reads a colour typed as HTML hexadecimal text ("#FF8000", "ff8000", "#00F" padded on the left
// to six digits). "" gives clNone. Throws ConversionError "'%s' is not a valid integer value"
// (with %s the text "$00" + blue, green, red digits) when one of the six digits is no hex digit.
TColor HtmlToColor(std::string_view text);

// "FF0000" for pure red, "#FF0000" with the hash sign, "" for clNone. The top byte is ignored.
std::string ColorToHtml(TColor color, bool withHashSign);
