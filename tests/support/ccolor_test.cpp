// Colour values and their HTML form.
#include "ccolor.h"
#include "errors.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct HtmlCase {
    std::string text;
    // Red is the low byte and blue the third, the reverse of the digits: "FF8000" is red FF, green
    // 80, blue 00 and gives 0x000080FF.
    TColor expected;
};

// An empty text means no colour, but a lone "#" gives black: leading blanks and punctuation are
// dropped, the rest is filled up with zeros on the left to six digits, and what follows the sixth
// is ignored. So "#00F" is read as 00000F, a blue of 0F, not as the CSS short form for full blue.
TEST(HtmlToColorTest, ReadsRedGreenBlueDigits) {
    const HtmlCase cases[] = {
        {"", clNone},
        {"#FF8000", 0x000080FF},
        {"ff8000", 0x000080FF},
        {"#00F", 0x000F0000},
        {"#0000FF", 0x00FF0000},
        {"FF", 0x00FF0000},
        {"#000000", 0},
        {"#FFFFFF", 0x00FFFFFF},
        {"  ##\"!#abcdef", 0x00EFCDAB},
        {"#FF8000zz", 0x000080FF},
        {"#", 0},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(HtmlToColor(testCase.text), testCase.expected) << "text '" << testCase.text << "'";
    }
}

// The message shows the text after padding and reordering, behind "$00": "#1G" is padded to
// 00001G, its pairs are turned round to 1G, 00, 00, and the error names $001G0000.
TEST(HtmlToColorTest, ReportsTheReorderedDigitsOfAnInvalidColour) {
    const std::pair<std::string, std::string> cases[] = {
        {"#GG0000", "'$000000GG' is not a valid integer value"},
        {"12345x", "'$005x3412' is not a valid integer value"},
        {"#00 000", "'$0000 000' is not a valid integer value"},
        {"#1G", "'$001G0000' is not a valid integer value"},
    };
    for (const auto& [text, message] : cases) {
        try {
            HtmlToColor(text);
            ADD_FAILURE() << "no error for '" << text << "'";
        } catch (const ConversionError& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
}

TEST(ColorToHtmlTest, WritesRedFirstInUpperCase) {
    EXPECT_EQ(ColorToHtml(clNone, true), "");
    EXPECT_EQ(ColorToHtml(clNone, false), "");
    EXPECT_EQ(ColorToHtml(0, true), "#000000");
    EXPECT_EQ(ColorToHtml(0x000000FF, false), "FF0000");
    EXPECT_EQ(ColorToHtml(0x000000FF, true), "#FF0000");
    EXPECT_EQ(ColorToHtml(0x00FF8000, false), "0080FF");
    EXPECT_EQ(ColorToHtml(0x00ABCDEF, false), "EFCDAB");
    // The top byte (a system colour's mark) is ignored, not translated.
    EXPECT_EQ(ColorToHtml(static_cast<TColor>(0x80000005), true), "#050000");
}

// Each component is converted on its own, so every value of each component, combined with a
// spread of the others, stands for every RGB colour.
TEST(ColorToHtmlTest, RgbColoursReadBack) {
    std::vector<TColor> colors;
    for (TColor value = 0; value < 256; ++value) {
        // Value 255 times 0x010203 is 0x010100FD, more than 24 bits; the mask keeps 0x0100FD,
        // since a top byte is not written and could not be read back.
        colors.insert(colors.end(),
                      {value, value << 8, value << 16, value * 0x010101, value * 0x010203 & 0xFFFFFF});
    }
    // 251 is odd, so the low byte runs through all its 256 values while the higher bytes move on.
    for (TColor color = 0; color <= 0x00FFFFFF; color += 251) {
        colors.push_back(color);
    }
    for (const TColor color : colors) {
        ASSERT_EQ(HtmlToColor(ColorToHtml(color, true)), color);
        ASSERT_EQ(HtmlToColor(ColorToHtml(color, false)), color);
    }
}

} // namespace
