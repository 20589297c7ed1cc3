// Colour names and numbers in project files.
#include "colortext.h"

#include "cstring.h"
#include "errors.h"
#include "message.h"
#include "wholenumber.h"

#include <array>
#include <cstdint>

namespace {

// Translates colours to text and back through one table, searched from the top in both directions:
// ColorToText looks for the value, TextToColor for the name. What the table lacks goes through a
// number instead, written as "$" with hexadecimal digits and read by ParseWholeNumber.
// StoreSettings and LoadSettings use the pair for every colour row, so a renamed entry would make
// colours saved under the old name unreadable.
struct NamedColor {
    const char* name;
    std::uint32_t value;
};

// The order decides which name a value gets when several share it: the first one.
constexpr std::array<NamedColor, 52> kNamedColors{{
    {"clBlack", 0x00000000},
    {"clMaroon", 0x00000080},
    {"clGreen", 0x00008000},
    {"clOlive", 0x00008080},
    {"clNavy", 0x00800000},
    {"clPurple", 0x00800080},
    {"clTeal", 0x00808000},
    {"clGray", 0x00808080},
    {"clSilver", 0x00C0C0C0},
    {"clRed", 0x000000FF},
    {"clLime", 0x0000FF00},
    {"clYellow", 0x0000FFFF},
    {"clBlue", 0x00FF0000},
    {"clFuchsia", 0x00FF00FF},
    {"clAqua", 0x00FFFF00},
    {"clWhite", 0x00FFFFFF},
    {"clMoneyGreen", 0x00C0DCC0},
    {"clSkyBlue", 0x00F0CAA6},
    {"clCream", 0x00F0FBFF},
    {"clMedGray", 0x00A4A0A0},
    {"clActiveBorder", 0x8000000A},
    {"clActiveCaption", 0x80000002},
    {"clAppWorkSpace", 0x8000000C},
    {"clBackground", 0x80000001},
    {"clBtnFace", 0x8000000F},
    {"clBtnHighlight", 0x80000014},
    {"clBtnShadow", 0x80000010},
    {"clBtnText", 0x80000012},
    {"clCaptionText", 0x80000009},
    {"clDefault", 0x20000000},
    {"clGradientActiveCaption", 0x8000001B},
    {"clGradientInactiveCaption", 0x8000001C},
    {"clGrayText", 0x80000011},
    {"clHighlight", 0x8000000D},
    {"clHighlightText", 0x8000000E},
    {"clHotLight", 0x8000001A},
    {"clInactiveBorder", 0x8000000B},
    {"clInactiveCaption", 0x80000003},
    {"clInactiveCaptionText", 0x80000013},
    {"clInfoBk", 0x80000018},
    {"clInfoText", 0x80000017},
    {"clMenu", 0x80000004},
    {"clMenuBar", 0x8000001E},
    {"clMenuHighlight", 0x8000001D},
    {"clMenuText", 0x80000007},
    {"clNone", 0x1FFFFFFF},
    {"clScrollBar", 0x80000000},
    {"cl3DDkShadow", 0x80000015},
    {"cl3DLight", 0x80000016},
    {"clWindow", 0x80000005},
    {"clWindowFrame", 0x80000006},
    {"clWindowText", 0x80000008},
}};

} // namespace

std::string ColorToText(TColor color) {
    // Working on unsigned bits keeps the comparison and the shifts below free of sign effects for
    // values with the top bit set, such as 0x80000005.
    const auto bits = static_cast<std::uint32_t>(color);
    for (const NamedColor& named : kNamedColors) {
        // All 32 bits must agree: 0x000000FF gives "clRed", but 0x010000FF matches no entry and
        // becomes "$010000FF".
        if (named.value == bits) {
            return named.name;
        }
    }
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text = "$";
    // Takes four bits at a time from the top, so leading zeros are kept and the text has eight
    // digits: for 0x00123456, shifts 28 and 24 give "0", shift 20 gives "1" and shift 0 gives "6".
    for (int shift = 28; shift >= 0; shift -= 4) {
        text.push_back(kDigits[(bits >> shift) & 0xFu]);
    }
    return text;
}

TColor TextToColor(std::string_view text) {
    for (const NamedColor& named : kNamedColors) {
        if (SameTextAscii(text, named.name)) {
            return static_cast<TColor>(named.value);
        }
    }
    // The number is taken as it is, with no check that it is a sensible colour.
    if (const auto number = ParseWholeNumber(text)) {
        return *number;
    }
    // An empty text ends here too. LoadSettings passes "clNone" as the fallback for a colour row
    // the file lacks, so a missing key does not; the exception otherwise ends the load, and
    // LoadProject shows its message.
    throw LocalizedError<ConversionError>(Message(MessageId::ProjectInvalidInteger, {std::string(text)}));
}
