// Conversion between Windows-1252 bytes and UTF-8 / UTF-16, with nothing replaced silently.
#include "cp1252.h"

#include <gtest/gtest.h>

namespace {

// These tests check the code page conversion first one byte at a time, then on whole strings
// through UTF-8 and UTF-16, then on input that has no byte to go to. The strict encoders return a
// result whose Ok() tells whether bytes can be used; on failure, unmappable and position say what
// stopped them and where. The tests therefore assert Ok() before they read the rest. The replacing
// conversion comes last, as it yields a plain string with a marker instead of a report.
std::string allBytes() {
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte) {
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

TEST(Cp1252Test, KnownCodePoints) {
    // 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no character in Windows-1252 and map to the control of
    // the same number, so that no byte is lost.
    const std::pair<unsigned char, char32_t> cases[] = {
        {0x00, 0x0000}, {0x41, 0x0041}, {0x7F, 0x007F}, {0x80, 0x20AC}, {0x81, 0x0081}, {0x8A, 0x0160},
        {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x93, 0x201C}, {0x99, 0x2122}, {0x9D, 0x009D},
        {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xC4, 0x00C4}, {0xDF, 0x00DF}, {0xFF, 0x00FF},
    };
    for (const auto& [byte, codePoint] : cases) {
        EXPECT_EQ(Cp1252ToCodePoint(byte), codePoint) << "byte " << int{byte};
        EXPECT_EQ(CodePointToCp1252(codePoint), byte) << "byte " << int{byte};
    }
    EXPECT_EQ(Cp1252ToUtf8("\x80 \xE4\xF6\xFC\xDF \x84x\x93"),
              "\u20AC \u00E4\u00F6\u00FC\u00DF \u201Ex\u201C");
}

TEST(Cp1252Test, EveryByteRoundTripsThroughUtf8AndUtf16) {
    for (int value = 0; value < 256; ++value) {
        // The count-and-character constructor keeps byte 0 as a string of length one; a C string
        // would end there.
        const std::string byte(1, static_cast<char>(value));
        const auto viaUtf8 = Utf8ToCp1252(Cp1252ToUtf8(byte));
        ASSERT_TRUE(viaUtf8.Ok()) << "byte " << value;
        EXPECT_EQ(viaUtf8.bytes, byte) << "byte " << value;
        const auto viaUtf16 = Utf16ToCp1252(Cp1252ToUtf16(byte));
        ASSERT_TRUE(viaUtf16.Ok()) << "byte " << value;
        EXPECT_EQ(viaUtf16.bytes, byte) << "byte " << value;
    }
    // The whole run puts characters of one, two and three UTF-8 bytes next to each other, which
    // the single-byte loop cannot do.
    const std::string bytes = allBytes();
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(bytes)).bytes, bytes);
    EXPECT_EQ(Utf16ToCp1252(Cp1252ToUtf16(bytes)).bytes, bytes);
}

TEST(Cp1252Test, DistinctBytesGiveDistinctCharacters) {
    for (int left = 0; left < 256; ++left) {
        for (int right = left + 1; right < 256; ++right) {
            ASSERT_NE(Cp1252ToCodePoint(static_cast<unsigned char>(left)),
                      Cp1252ToCodePoint(static_cast<unsigned char>(right)));
        }
    }
}

struct Utf8Case {
    std::string utf8;
    char32_t unmappable;
    // Counted in UTF-8 bytes from 0, at the start of the offending sequence: the euro sign takes
    // three bytes, so the control after it stands at 3.
    std::size_t position;
};

TEST(Cp1252Test, Utf8ThatCannotBeHeldIsReportedWhereItStands) {
    const Utf8Case cases[] = {
        {"ab\u4E2D", 0x4E2D, 2},         // a character outside the code page
        {"\u20AC\u0080", 0x0080, 3},     // a C1 control the code page has no byte for
        {"x\U0001F600", 0x1F600, 1},     // outside the Basic Multilingual Plane
        {"ok\xC3", 0xFFFD, 2},           // cut-off sequence
        {"\xC0\x80", 0xFFFD, 0},         // overlong form of NUL
        {"\xE0\x80\xAF", 0xFFFD, 0},     // overlong form of "/"
        {"a\xED\xA0\x80", 0xFFFD, 1},    // an encoded surrogate
        {"\xF4\x90\x80\x80", 0xFFFD, 0}, // above U+10FFFF
        {"\xF5\x80\x80\x80", 0xFFFD, 0}, // no lead byte
        {"ab\x80", 0xFFFD, 2},           // a lone continuation byte
        {"\xE2\x82x", 0xFFFD, 0},        // a broken continuation
        {"\xEF\xBF\xBD", 0xFFFD, 0},     // U+FFFD itself has no byte either
    };
    for (const auto& testCase : cases) {
        const auto encoded = Utf8ToCp1252(testCase.utf8);
        // Must stop the test on failure, because the next line dereferences unmappable.
        ASSERT_FALSE(encoded.Ok()) << testCase.position;
        EXPECT_EQ(*encoded.unmappable, testCase.unmappable);
        EXPECT_EQ(encoded.position, testCase.position);
    }
}

// Positions count UTF-16 units here, so a character after the euro sign stands at 1, not 3. A
// valid surrogate pair is reported as one character at its first unit, a lone surrogate as 0xFFFD.
TEST(Cp1252Test, Utf16ThatCannotBeHeldIsReportedWhereItStands) {
    const std::tuple<std::u16string, char32_t, std::size_t> cases[] = {
        {u"ab\u4E2D", 0x4E2D, 2},
        {u"x\U0001F600", 0x1F600, 1},
        {std::u16string(u"a") + char16_t{0xD800}, 0xFFFD, 1},
        {std::u16string(u"a") + char16_t{0xDC00} + u"b", 0xFFFD, 1},
        {std::u16string{char16_t{0xD800}, char16_t{0x0041}}, 0xFFFD, 0},
        {u"\u20AC\u0085", 0x0085, 1},
    };
    for (const auto& [utf16, unmappable, position] : cases) {
        const auto encoded = Utf16ToCp1252(utf16);
        ASSERT_FALSE(encoded.Ok()) << position;
        EXPECT_EQ(*encoded.unmappable, unmappable);
        EXPECT_EQ(encoded.position, position);
    }
}

TEST(Cp1252Test, DisplayConversionMarksWhatCannotBeHeld) {
    // One marker stands for each failure, not for each byte: the three-byte character gives one
    // and the stray \xFF another. The expected literal is split because two question marks
    // followed by "!" form a trigraph.
    EXPECT_EQ(Utf8ToCp1252Replacing("\u00C4rger \u4E2D\xFF!", '?'), "\xC4rger ?"
                                                                    "?!");
    EXPECT_EQ(Utf8ToCp1252Replacing("\u20AC", '?'), "\x80");
}

} // namespace
