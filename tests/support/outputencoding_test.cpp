// The output encoding a template set names, and the engine's texts converted into it.
#include "outputencoding.h"

#include <gtest/gtest.h>

namespace {

TEST(OutputEncodingTest, UnderstandsOnlyTheNamesOfUtf8) {
    const std::pair<const char*, OutputEncoding> cases[] = {
        {"UTF-8", OutputEncoding::Utf8},         {"utf-8", OutputEncoding::Utf8},
        {"Utf8", OutputEncoding::Utf8},          {"  UTF-8 ", OutputEncoding::Utf8},
        {"", OutputEncoding::Windows1252},       {"windows-1252", OutputEncoding::Windows1252},
        {"UTF-16", OutputEncoding::Windows1252}, {"UTF_8", OutputEncoding::Windows1252},
        {"latin1", OutputEncoding::Windows1252}, {"UTF-8x", OutputEncoding::Windows1252},
    };
    for (const auto& [name, encoding] : cases) {
        EXPECT_EQ(OutputEncodingNamed(name), encoding) << name;
    }
}

TEST(OutputEncodingTest, ConvertsToUtf8AndLeavesWindows1252Alone) {
    struct Case {
        std::string cp1252;
        std::string utf8;
    };
    const Case cases[] = {
        {"F\xFC\xDF"
         "e",
         "F\xC3\xBC\xC3\x9F"
         "e"},
        {"\x80 \x84x\x93 \x99", "\xE2\x82\xAC \xE2\x80\x9Ex\xE2\x80\x9C \xE2\x84\xA2"},
        // The bytes the code page leaves undefined become the C1 controls of the same number.
        {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
        {"plain ASCII $Title$\r\n", "plain ASCII $Title$\r\n"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToOutputEncoding(c.cp1252, OutputEncoding::Utf8), c.utf8);
        EXPECT_EQ(ToOutputEncoding(c.cp1252, OutputEncoding::Windows1252), c.cp1252);
    }
    // No byte order mark, and every byte has its character.
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        all += static_cast<char>(byte);
    }
    const std::string converted = ToOutputEncoding(all, OutputEncoding::Utf8);
    EXPECT_NE(converted.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(converted.substr(0, 128), all.substr(0, 128));
    EXPECT_EQ(ToOutputEncoding(all, OutputEncoding::Windows1252), all);
}

} // namespace
