// Conversion between Windows-1252 bytes (the engine's text) and Unicode (UTF-8, UTF-16).
#include "cp1252.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// Code points of the bytes 0x80-0x9F; the five bytes the code page leaves undefined keep their own number.
constexpr std::array<char16_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// A well-formed U+FFFD in the input decodes to this same value, so the malformed flag, not the
// code point, tells bad input apart.
constexpr char32_t kReplacementCharacter = 0xFFFD;

// The length is at least 1 even for malformed input, which is what lets the loops that add it to
// their position come to an end.
struct DecodedChar {
    char32_t codePoint; // kReplacementCharacter for a malformed sequence
    std::size_t length; // code units taken
    bool malformed;
};

// One UTF-8 character; overlong forms, surrogates, values above U+10FFFF and cut-off sequences
// are malformed (and then one byte is taken).
DecodedChar decodeUtf8(std::string_view text, std::size_t position) {
    const auto lead = static_cast<unsigned char>(text[position]);
    if (lead < 0x80) {
        return {lead, 1, false};
    }
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t minimum = 0;
    // The leads 0xC0 and 0xC1 could only begin overlong forms and 0xF5 and up only values above
    // U+10FFFF, so they fall to the last branch together with stray continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1FU;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0FU;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07U;
        minimum = 0x10000;
    } else {
        return {kReplacementCharacter, 1, true};
    }
    // Must come before the loop below, which reads length - 1 further bytes without a bounds
    // check.
    if (text.size() - position < length) {
        return {kReplacementCharacter, 1, true};
    }
    // Each continuation byte adds six bits: E2 82 AC starts with 0x2, becomes 0x82 and ends as
    // 0x20AC, the euro sign.
    for (std::size_t i = 1; i < length; ++i) {
        const auto continuation = static_cast<unsigned char>(text[position + i]);
        if ((continuation & 0xC0U) != 0x80U) {
            return {kReplacementCharacter, 1, true};
        }
        codePoint = (codePoint << 6) | (continuation & 0x3FU);
    }
    // The lead byte alone does not rule these out: E0 80 80 gives 0, below its minimum 0x800; ED
    // A0 80 gives the surrogate 0xD800; F4 90 80 80 gives 0x110000.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return {kReplacementCharacter, 1, true};
    }
    return {codePoint, length, false};
}

// One UTF-16 character; a surrogate without its partner is malformed.
DecodedChar decodeUtf16(std::u16string_view text, std::size_t position) {
    const char16_t unit = text[position];
    if (unit < 0xD800 || unit > 0xDFFF) {
        return {unit, 1, false};
    }
    if (unit <= 0xDBFF && position + 1 < text.size()) {
        const char16_t low = text[position + 1];
        if (low >= 0xDC00 && low <= 0xDFFF) {
            // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            const char32_t codePoint = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) +
                                       (static_cast<char32_t>(low) - 0xDC00);
            return {codePoint, 2, false};
        }
    }
    return {kReplacementCharacter, 1, true};
}

// Shared loop of both strict conversions; decode sets the unit in which position counts. A
// character takes at least one unit and gives exactly one byte, so the reserved size is enough.
template <typename Text, typename Decoder>
Cp1252Encoding encode(Text text, Decoder decode) {
    Cp1252Encoding result;
    result.bytes.reserve(text.size());
    std::size_t position = 0;
    while (position < text.size()) {
        const DecodedChar decoded = decode(text, position);
        const auto byte = decoded.malformed ? std::nullopt : CodePointToCp1252(decoded.codePoint);
        if (!byte) {
            // Stops at the first failure, with position at the character's first unit: 61 C4 80
            // leaves bytes "a", unmappable U+0100 and position 1.
            result.unmappable = decoded.codePoint;
            result.position = position;
            return result;
        }
        result.bytes += static_cast<char>(*byte);
        position += decoded.length;
    }
    return result;
}

} // namespace

char32_t Cp1252ToCodePoint(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return kHighControlRange[byte - 0x80U];
    }
    return byte;
}

// Of U+0080 to U+009F only the five values that stand in the table are found: U+0081 gives 0x81,
// but U+0080 gives nothing, since byte 0x80 is the euro sign.
std::optional<unsigned char> CodePointToCp1252(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<unsigned char>(codePoint);
    }
    for (std::size_t i = 0; i < kHighControlRange.size(); ++i) {
        if (kHighControlRange[i] == codePoint) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return std::nullopt;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
    // Most texts are ASCII, which stays as it is; the rest takes at most three bytes a character
    // (every Windows-1252 character lies in the Basic Multilingual Plane).
    const auto firstHigh = std::find_if(bytes.begin(), bytes.end(),
                                        [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; });
    const auto asciiSize = static_cast<std::size_t>(firstHigh - bytes.begin());
    if (asciiSize == bytes.size()) {
        return std::string(bytes);
    }
    // The loop writes through a bare pointer, so this size must cover the worst case: "a" and 0xE9
    // get 1 + 3 = 4 bytes, of which three are used.
    std::string out(asciiSize + 3 * (bytes.size() - asciiSize), '\0');
    std::copy(bytes.begin(), firstHigh, out.begin());
    char* next = out.data() + asciiSize;
    // ASCII bytes after the first high byte come through here too, hence the one-byte branch.
    for (const char byte : bytes.substr(asciiSize)) {
        const char32_t codePoint = Cp1252ToCodePoint(static_cast<unsigned char>(byte));
        if (codePoint < 0x80) {
            *next++ = static_cast<char>(codePoint);
        } else if (codePoint < 0x800) {
            *next++ = static_cast<char>(0xC0 | (codePoint >> 6));
            *next++ = static_cast<char>(0x80 | (codePoint & 0x3F));
        } else {
            *next++ = static_cast<char>(0xE0 | (codePoint >> 12));
            *next++ = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
            *next++ = static_cast<char>(0x80 | (codePoint & 0x3F));
        }
    }
    // Cuts off the NUL bytes left over from the worst-case size.
    out.resize(static_cast<std::size_t>(next - out.data()));
    return out;
}

// No code point here needs a surrogate pair, so input and output have the same length.
std::u16string Cp1252ToUtf16(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    for (const char byte : bytes) {
        out += static_cast<char16_t>(Cp1252ToCodePoint(static_cast<unsigned char>(byte)));
    }
    return out;
}

Cp1252Encoding Utf8ToCp1252(std::string_view utf8) {
    return encode(utf8, decodeUtf8);
}

Cp1252Encoding Utf16ToCp1252(std::u16string_view utf16) {
    return encode(utf16, decodeUtf16);
}

// Never fails. A malformed sequence is taken byte by byte, so a cut-off E2 82 gives two
// substitutes, while the well-formed C4 80 (U+0100) gives one.
std::string Utf8ToCp1252Replacing(std::string_view utf8, char substitute) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t position = 0;
    while (position < utf8.size()) {
        const DecodedChar decoded = decodeUtf8(utf8, position);
        const auto byte = decoded.malformed ? std::nullopt : CodePointToCp1252(decoded.codePoint);
        out += byte ? static_cast<char>(*byte) : substitute;
        position += decoded.length;
    }
    return out;
}
