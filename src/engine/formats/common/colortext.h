// The text form of colour values in project files: one of 52 colour names, or "$" and eight
// upper-case hexadecimal digits.
#pragma once

#include "ccolor.h"

#include <string>
#include <string_view>

// The first name in the list with this value ("clNone" for clNone, "clRed" for 0x000000FF),
// otherwise "$" and the 32-bit value in eight upper-case hexadecimal digits ("$00123456").
std::string ColorToText(TColor color);

// A colour name in any letter case, or a whole number (decimal, or hexadecimal after "$" or "0x";
// leading blanks skipped). Throws ConversionError "'text' is not a valid integer value" for any
// other text.
TColor TextToColor(std::string_view text);
