// Colour text, whole numbers, the pilcrow escape, companion names and line splitting of the
// project file formats.
#include "colortext.h"
#include "errors.h"
#include "pilcrow.h"
#include "projecttext.h"
#include "wholenumber.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

// A value with a name is written as that name, any other as a dollar sign and eight upper-case hex
// digits with leading zeros kept, so 1 becomes $00000001. Each text must also read back to the
// value it came from, including values with the top bit set such as $FFFFFFFF.
TEST(ColorText, WritesNamesOrEightHexDigits) {
    struct Case {
        std::uint32_t value;
        const char* text;
    };
    const Case cases[] = {
        {0x00000000, "clBlack"},      {0x000000FF, "clRed"},        {0x00FF0000, "clBlue"},
        {0x1FFFFFFF, "clNone"},       {0x80000008, "clWindowText"}, {0x20000000, "clDefault"},
        {0x00C0DCC0, "clMoneyGreen"}, {0x00123456, "$00123456"},    {0x00ABCDEF, "$00ABCDEF"},
        {0x8000001F, "$8000001F"},    {0xFFFFFFFF, "$FFFFFFFF"},    {0x00000001, "$00000001"},
    };
    for (const Case& c : cases) {
        const auto color = static_cast<TColor>(c.value);
        EXPECT_EQ(ColorToText(color), c.text);
        EXPECT_EQ(TextToColor(ColorToText(color)), color) << c.text;
    }
}

// Going from name to value and back also shows that no two listed names share a value: ColorToText
// can return only one text for a value, so the other name would fail here.
TEST(ColorText, EveryNamedColourReadsBackToItsName) {
    const char* names[] = {"clBlack",
                           "clMaroon",
                           "clGreen",
                           "clOlive",
                           "clNavy",
                           "clPurple",
                           "clTeal",
                           "clGray",
                           "clSilver",
                           "clRed",
                           "clLime",
                           "clYellow",
                           "clBlue",
                           "clFuchsia",
                           "clAqua",
                           "clWhite",
                           "clMoneyGreen",
                           "clSkyBlue",
                           "clCream",
                           "clMedGray",
                           "clActiveBorder",
                           "clActiveCaption",
                           "clAppWorkSpace",
                           "clBackground",
                           "clBtnFace",
                           "clBtnHighlight",
                           "clBtnShadow",
                           "clBtnText",
                           "clCaptionText",
                           "clDefault",
                           "clGradientActiveCaption",
                           "clGradientInactiveCaption",
                           "clGrayText",
                           "clHighlight",
                           "clHighlightText",
                           "clHotLight",
                           "clInactiveBorder",
                           "clInactiveCaption",
                           "clInactiveCaptionText",
                           "clInfoBk",
                           "clInfoText",
                           "clMenu",
                           "clMenuBar",
                           "clMenuHighlight",
                           "clMenuText",
                           "clNone",
                           "clScrollBar",
                           "cl3DDkShadow",
                           "cl3DLight",
                           "clWindow",
                           "clWindowFrame",
                           "clWindowText"};
    // Pins the length of the list, so a name dropped or added by accident stops the test before
    // the loop.
    ASSERT_EQ(std::size(names), 52u);
    for (const char* name : names) {
        EXPECT_EQ(ColorToText(TextToColor(name)), name);
    }
}

// Reading accepts more forms than writing produces, so these cases go one way only: "255" reads as
// 0x000000FF, which is written back as clRed. A negative number keeps its 32-bit pattern, which
// makes "-1" 0xFFFFFFFF.
TEST(ColorText, ReadsNamesInAnyCaseAndNumbers) {
    struct Case {
        const char* text;
        std::uint32_t value;
    };
    const Case cases[] = {
        {"clred", 0x000000FF},
        {"CLNONE", 0x1FFFFFFF},
        {"$00123456", 0x00123456},
        {"255", 255},
        {"  255", 255},
        {"-1", 0xFFFFFFFF},
        {"0x10", 16},
        {"0XfF", 255},
        {"$ff", 255},
        {"+7", 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextToColor(c.text), static_cast<TColor>(c.value)) << c.text;
    }
}

// Text that is neither a known name nor a complete number throws. Blanks may lead a number but not
// follow it, so "12 " fails, and the message must quote the text unchanged, with that blank.
TEST(ColorText, OtherTextFailsWithTheConversionMessage) {
    for (const std::string& text : {""s, "rot"s, "$00GG0000"s, "12 "s, "clRedd"s, "99999999999"s}) {
        try {
            TextToColor(text);
            // Reached only when TextToColor returns normally; without it, wrongly accepted text
            // would pass unnoticed.
            ADD_FAILURE() << text;
        } catch (const ConversionError& error) {
            EXPECT_EQ(error.what(), "'" + text + "' is not a valid integer value");
        }
    }
}

// Decimal text must fit the signed 32-bit range, while hexadecimal may fill all 32 bits:
// 2147483648 is refused but $FFFFFFFF gives -1. A sign or prefix without digits gives no value,
// and a tab is not skipped as a leading blank is.
TEST(WholeNumber, ReadsDecimalAndHexadecimalWithNothingAfter) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    const Case cases[] = {
        {"2", 2},
        {" 2", 2},
        {"-2", -2},
        {"$2", 2},
        {"0x1F", 31},
        {"-$10", -16},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"2147483648", std::nullopt},
        {"$FFFFFFFF", -1},
        {"$100000000", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"-", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"2b", std::nullopt},
        {"2 ", std::nullopt},
        {"\t2", std::nullopt},
        {"1.5", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseWholeNumber(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(Pilcrow, EscapesAndUnescapesFields) {
    // The literal is split because a hex escape takes in every hex digit that follows: the F of
    // Fleisch would otherwise become part of \xB6.
    EXPECT_EQ(EscapePilcrow("Fisch\xB6"
                            "Fleisch"),
              "Fisch&para;Fleisch");
    EXPECT_EQ(EscapePilcrow("\xB6\xB6"), "&para;&para;");
    EXPECT_EQ(EscapePilcrow("ohne"), "ohne");

    // Raw B6 bytes separate the fields and &para; stands for one inside a field, so this line
    // holds four: two with an escape, an empty one and "1". Unescaping must come after the split,
    // or the first field would break in two.
    const std::string line = "Fisch&para;Fleisch\xB6"
                             "a&PARA;b\xB6\xB6"
                             "1";
    EXPECT_EQ(PilcrowField(line, 1), "Fisch\xB6"
                                     "Fleisch");
    EXPECT_EQ(PilcrowField(line, 2), "a\xB6"
                                     "b");
    EXPECT_EQ(PilcrowField(line, 3), "");
    EXPECT_EQ(PilcrowField(line, 4), "1");
    // A field past the end reads as empty, just like the empty third field, so the result alone
    // doesn't tell a caller which it was.
    EXPECT_EQ(PilcrowField(line, 5), "");
    EXPECT_EQ(PilcrowField("a&Para;b", 1), "a\xB6"
                                           "b");
}

TEST(CompanionPath, ReplacesTheLastExtensionOfTheFileName) {
    struct Case {
        const char* path;
        const char* companion;
    };
    // Only a dot in the file name counts, so the one in site.v2 is left alone. A bare ".pvf" is
    // treated as an extension, whereas std::filesystem's replace_extension would see a name
    // without one and give ".pvf.pvs".
    const Case cases[] = {
        {"menu.pvf", "menu.pvs"},
        {"a.b.pvf", "a.b.pvs"},
        {"menu", "menu.pvs"},
        {"/srv/site.v2/menu", "/srv/site.v2/menu.pvs"},
        {"/srv/site/menu.PVF", "/srv/site/menu.pvs"},
        {"/srv/site/.pvf", "/srv/site/.pvs"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompanionPath(c.path, ".pvs"), std::filesystem::path(c.companion)) << c.path;
    }
}

TEST(TextLines, SplitsAtEveryLineBreakAndStopsAtNul) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    // CR LF is one break, so "a\r\r\n" holds two breaks and gives "a" and an empty line. A break
    // at the end opens no further line. The s suffix keeps the bytes after a NUL in the string; a
    // plain literal would be cut there and the case would prove nothing.
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"a\n\nb\n", {"a", "", "b"}},
        {"a\r\r\n", {"a", ""}},
        {"a\0b\r\nc"s, {"a"}},
        {"\0a"s, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextLines(c.bytes), c.lines);
    }
}

TEST(FlattenLineBreaks, TurnsCrIntoBlankAndDropsLf) {
    EXPECT_EQ(FlattenLineBreaks("Zeile 1\r\nZeile 2"), "Zeile 1 Zeile 2");
    // A lone LF vanishes without a blank, joining a and b, while a lone CR leaves one. That is why
    // CR LF yields exactly one blank.
    EXPECT_EQ(FlattenLineBreaks("a\nb\rc"), "ab c");
    EXPECT_EQ(FlattenLineBreaks(""), "");
}

} // namespace
