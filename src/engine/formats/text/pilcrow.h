// The field separator of text project lines, the pilcrow sign (byte 0xB6), and its escape "&para;".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr char kPilcrowSign = '\xB6';

// The text with every pilcrow sign replaced by "&para;", so that it can stand in a field.
std::string EscapePilcrow(std::string_view text);

// Field n (counted from 1) of a line, "" when the line has fewer fields, with every "&para;"
// (in any case of A-Z, "&PARA;" too) turned back into the pilcrow sign. Not reversible for a text
// that held "&para;" itself: it comes back with the pilcrow sign in its place.
std::string PilcrowField(std::string_view line, std::uint8_t n);
