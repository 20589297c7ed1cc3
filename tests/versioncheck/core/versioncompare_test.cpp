// IsNewerVersion and its integer conversion.
#include "versioncompare.h"

#include "errors.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Checks a version comparison and the text-to-integer conversion beneath it, each from tables of
// inputs and expected outcomes. A row of the first table expects either a verdict or a conversion
// error with an exact message, and the loop picks its branch by whether the verdict is set. The
// two conversion tests then fix which texts count as integers and what a refusal says.
struct Comparison {
    const char* fileVersion;
    const char* currentVersion;
    std::optional<bool> newer; // nothing: a conversion error
    // Compared only when newer is empty; rows with a verdict leave it blank.
    const char* error;
};

// The first differing field decides: 2.5 loses to 2.53.2003.906 at 5 against 53, so its missing
// third field is never converted.
const Comparison comparisons[] = {
    {"2.60", "2.53.2003.906", true, ""},
    {"2.53.2003.906", "2.53.2003.906", false, ""},
    {"2.5", "2.53.2003.906", false, ""},
    {"10", "2.53.2003.906", true, ""},
    {"2.53", "2.53.2003.906", std::nullopt, "'' is not a valid integer value"},
    {"2.53.2003.906.7", "2.53.2003.906", false, ""},
    {"0.0.0.0", "2.53.2003.906", false, ""},
    {"2.53.2003.907", "2.53.2003.906", true, ""},
    {"2.53.2003.905", "2.53.2003.906", false, ""},
    {"3", "", std::nullopt, "'' is not a valid integer value"},
    {"2.x", "2.53.2003.906", std::nullopt, "'x' is not a valid integer value"},
    // The file's field is converted before the current one.
    {"2.x", "2.y", std::nullopt, "'x' is not a valid integer value"},
    {"2.53", "2.x", std::nullopt, "'x' is not a valid integer value"},
    // Decided at the first field: the damaged rest of either text is never converted.
    {"3.oops", "2.53.2003.906", true, ""},
    {"1.oops", "2.53.2003.906", false, ""},
    {"2.53.2003.906.junk", "2.53.2003.906", false, ""},
    {"2.053.2003.906", "2.53.2003.906", false, ""},
};

TEST(IsNewerVersion, ComparesTheFirstFourFieldsAsNumbers) {
    for (const Comparison& row : comparisons) {
        SCOPED_TRACE(std::string(row.fileVersion) + " against " + row.currentVersion);
        if (row.newer) {
            EXPECT_EQ(IsNewerVersion(row.fileVersion, row.currentVersion), *row.newer);
        } else {
            try {
                IsNewerVersion(row.fileVersion, row.currentVersion);
                ADD_FAILURE() << "no conversion error";
            } catch (const ConversionError& error) {
                EXPECT_STREQ(error.what(), row.error);
            }
        }
    }
}

TEST(StrToInt, AcceptsDecimalAndHexadecimalIntegers) {
    // The lowest value is written as -2147483647 - 1 because the literal 2147483648 does not fit a
    // 32-bit int.
    const std::pair<const char*, std::int32_t> accepted[] = {
        {"0", 0},
        {"906", 906},
        {"-7", -7},
        {"+7", 7},
        {"  12", 12},
        {"$1F", 31},
        {"0x1f", 31},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"00042", 42},
    };
    for (const auto& [text, value] : accepted) {
        EXPECT_EQ(StrToInt(text), value) << text;
    }
}

TEST(StrToInt, RefusesEverythingElseWithTheConversionMessage) {
    // Blanks are accepted before a number but not after it, and 2147483648 and -2147483649 lie one
    // past either end of the range.
    for (const char* text : {"", " ", "-", "$", "0x", "12 ", "1.5", "2147483648", "-2147483649",
                             "99999999999999999999999", "$G", "x1", "1e3"}) {
        try {
            StrToInt(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const ConversionError& error) {
            EXPECT_EQ(error.what(), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

} // namespace
