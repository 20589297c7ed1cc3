// Conversion between Windows-1252 bytes (the engine's text) and Unicode (UTF-8, UTF-16).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The five bytes that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the
// control characters of the same number (U+0081, ...), so that every byte string round-trips.
char32_t Cp1252ToCodePoint(unsigned char byte);

// The byte for a code point, or nothing when Windows-1252 cannot hold it.
std::optional<unsigned char> CodePointToCp1252(char32_t codePoint);

std::string Cp1252ToUtf8(std::string_view bytes);
std::u16string Cp1252ToUtf16(std::string_view bytes);

// The result of a conversion into Windows-1252. When a character cannot be held, bytes is
// incomplete and must not be used: the caller reports unmappable (U+FFFD for malformed input)
// and the position (in code units of the input, counted from 0) where it stands. Nothing is
// replaced silently.
struct Cp1252Encoding {
    std::string bytes;
    std::optional<char32_t> unmappable;
    std::size_t position = 0;

    bool Ok() const { return !unmappable.has_value(); }
};

Cp1252Encoding Utf8ToCp1252(std::string_view utf8);
Cp1252Encoding Utf16ToCp1252(std::u16string_view utf16);

// For display only (a caption, a message): every character Windows-1252 cannot hold, and every
// malformed byte, becomes substitute.
std::string Utf8ToCp1252Replacing(std::string_view utf8, char substitute);
