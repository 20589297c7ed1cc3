// The byte-level scanning of the one-pass JSON reader: words of eight bytes tested for the bytes
// that end a run of blanks or of plain string bytes, and the well-formedness of UTF-8 sequences.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace jsonscan {

// The text is scanned eight bytes at a time where it can be: plain runs inside strings and the
// blanks of indentation make up most of a large document.
inline constexpr std::size_t kWordSize = 8;
inline constexpr std::uint64_t kOnes = 0x0101010101010101;
inline constexpr std::uint64_t kHighBits = 0x8080808080808080;
inline constexpr std::uint64_t kLowBits = 0x7F7F7F7F7F7F7F7F;

// The eight bytes at at, the first in the lowest byte whatever the machine's byte order.
inline std::uint64_t wordAt(const char* at) {
    std::uint64_t word = 0;
    std::memcpy(&word, at, sizeof word);
    if constexpr (std::endian::native == std::endian::big) {
        std::uint64_t swapped = 0;
        for (std::size_t byte = 0; byte < sizeof word; ++byte) {
            swapped = (swapped << 8) | ((word >> (8 * byte)) & 0xFF);
        }
        word = swapped;
    }
    return word;
}

// The high bit of every zero byte of word. Exact for the lowest one; a borrow may mark a byte
// above it as well, which never matters, since only the first marked byte is used.
constexpr std::uint64_t zeroBytes(std::uint64_t word) {
    return (word - kOnes) & ~word & kHighBits;
}

// The high bit of every byte of word that is not zero, exact for every byte (nothing carries from
// one byte into the next).
constexpr std::uint64_t nonZeroBytes(std::uint64_t word) {
    return (((word & kLowBits) + kLowBits) | word) & kHighBits;
}

// The bytes that end a plain run inside a string: a quotation mark, a backslash, a control
// character and the bytes of a UTF-8 sequence. Exact for the lowest one, as zeroBytes.
constexpr std::uint64_t stringStops(std::uint64_t word) {
    return zeroBytes(word ^ (kOnes * '"')) | zeroBytes(word ^ (kOnes * '\\')) |
           (((word - kOnes * 0x20) | word) & kHighBits);
}

// The bytes that are not blanks (space, line feed, carriage return, tab), exact for every byte.
constexpr std::uint64_t nonBlanks(std::uint64_t word) {
    return nonZeroBytes(word ^ (kOnes * ' ')) & nonZeroBytes(word ^ (kOnes * '\n')) &
           nonZeroBytes(word ^ (kOnes * '\r')) & nonZeroBytes(word ^ (kOnes * '\t'));
}

// The position, counted from 0, of the lowest byte marked in a mask of high bits.
inline std::size_t firstMarkedByte(std::uint64_t marks) {
    return static_cast<std::size_t>(std::countr_zero(marks)) / 8;
}

inline bool isStringStop(unsigned char byte) {
    return byte == '"' || byte == '\\' || byte < 0x20 || byte >= 0x80;
}

// The length of the well-formed UTF-8 sequence at text[0] (RFC 3629: no overlong forms, no
// surrogates, nothing above U+10FFFF), or 0.
inline std::size_t utf8SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(0);
    const auto continuation = [&](std::size_t at, unsigned char low, unsigned char high) {
        return at < text.size() && byte(at) >= low && byte(at) <= high;
    };
    if (lead >= 0xC2 && lead <= 0xDF) {
        return continuation(1, 0x80, 0xBF) ? 2 : 0;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        return continuation(1, low, high) && continuation(2, 0x80, 0xBF) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        return continuation(1, low, high) && continuation(2, 0x80, 0xBF) && continuation(3, 0x80, 0xBF) ? 4
                                                                                                        : 0;
    }
    return 0;
}

} // namespace jsonscan
