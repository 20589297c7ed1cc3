// Splitting, field access, replacing and trimming of Windows-1252 texts.
#include "cstring.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Texts are split, searched for fields, replaced and trimmed, mostly from tables of input and
// expected result. ReplaceAll and GetField are also compared with slow reference functions that
// carry out their rules literally, the first on generated texts and the second on every short
// separator pattern. The replacing reference folds case with LowerAscii, which has its own test at
// the end, so a fault there can surface in both places. That reference runs until nothing is
// found, so its caller has to leave out inputs that never settle.
struct SplitCase {
    std::string text;
    TStringArray pieces;
};

TEST(SplitStringTest, PiecesBetweenSeparators) {
    // A separator closes the piece before it, and nothing after the last one opens no further
    // piece: "a,b," gives two pieces, while "a,b,," gives a third, empty one. Empty text gives no
    // pieces at all.
    const SplitCase cases[] = {
        {"", {}},          {",", {""}},          {"a,b", {"a", "b"}},       {"a,,b", {"a", "", "b"}},
        {",a", {"", "a"}}, {"a,b,", {"a", "b"}}, {"a,b,,", {"a", "b", ""}}, {"abc", {"abc"}},
    };
    for (const auto& testCase : cases) {
        // Starts filled to show that SplitString discards earlier content, even when the text is
        // empty.
        TStringArray pieces{"left over"};
        SplitString(testCase.text, ',', pieces);
        EXPECT_EQ(pieces, testCase.pieces) << "text '" << testCase.text << "'";
    }
}

TEST(ArrayItemTest, CountsFromOneAndGivesEmptyBeyondTheEnd) {
    const TStringArray array{"first", "second"};
    EXPECT_EQ(ArrayItem(array, 1), "first");
    EXPECT_EQ(ArrayItem(array, 2), "second");
    EXPECT_EQ(ArrayItem(array, 3), "");
    EXPECT_EQ(ArrayItem(array, 255), "");
    EXPECT_EQ(ArrayItem({}, 1), "");
}

struct ReplaceCase {
    std::string text;
    std::string search;
    std::string replacement;
    bool caseSensitive;
    std::string expected;
};

TEST(ReplaceAllTest, GivesTheResultOfRestartingFromTheBeginning) {
    // Inserted text takes part in later matches: "aab" with "ab" by "b" becomes "ab" and then "b".
    // Folding affects only the comparison, so the replacement keeps its own case, and an empty
    // search text changes nothing.
    const ReplaceCase cases[] = {
        {"Ab aB ab", "ab", "x", false, "x x x"},
        {"Ab aB ab", "ab", "x", true, "Ab aB x"},
        {"\r\n\r\n\r\n\r\n", "\r\n\r\n", "\r\n", true, "\r\n"},
        {"a\r\n\r\n\r\n\r\n\r\nb\r\n\r\nc", "\r\n\r\n", "\r\n", true, "a\r\nb\r\nc"},
        {"aab", "ab", "b", true, "b"},
        {"aaaab", "ab", "b", true, "b"},
        {"AaAb", "ab", "B", false, "B"},
        {"abc", "", "x", true, "abc"},
        {"", "a", "b", true, ""},
        {"a\\b\\\\c", "\\", "/", true, "a/b//c"},
        {"$Name$ and $name$", "$NAME$", "Pavonet", false, "Pavonet and Pavonet"},
        {"$Name$ and $name$", "$NAME$", "Pavonet", true, "$Name$ and $name$"},
        // The replacement joins its left neighbour into a new occurrence that ends inside it.
        {"aab", "ab", "bc", true, "bcc"},
        // A replacement that is shorter than the search text and meets the following text.
        {"abbcc", "bc", "", true, "a"},
        // Only A-Z fold: the Windows-1252 letters \xC4 and \xE4 stay different.
        {"\xC4x \xE4x", "\xE4X", "y", false, "\xC4x y"},
        {"ABC", "b", "", false, "AC"},
    };
    for (const auto& testCase : cases) {
        std::string text = testCase.text;
        ReplaceAll(text, testCase.search, testCase.replacement, testCase.caseSensitive);
        EXPECT_EQ(text, testCase.expected) << "text '" << testCase.text << "', search '" << testCase.search
                                           << "', replacement '" << testCase.replacement << "'";
    }
}

// A replacement that holds the search text would be found again on every restart: one pass from
// left to right replaces the occurrences of the original text and never looks at inserted text.
TEST(ReplaceAllTest, ReplacementHoldingTheSearchTextMakesOnePass) {
    // Whether the replacement holds the search text is decided under the same case rule as the
    // search: "xAB" holds "ab" only when case is ignored. In "aaa" the first two letters become
    // "aaa" and the third stays, giving "aaaa".
    const ReplaceCase cases[] = {
        {"a b a", "a", "aa", true, "aa b aa"},
        {"ab", "ab", "ab", true, "ab"},
        {"abab", "ab", "xab", true, "xabxab"},
        {"aab", "ab", "bab", true, "abab"},
        {"aaa", "aa", "aaa", true, "aaaa"},
        {"Ab ab", "ab", "xAB", false, "xAB xAB"},
        // Case-sensitive, "xAB" does not hold "ab", so the restart rule applies.
        {"aab", "ab", "b", true, "b"},
        {"ABab", "ab", "xAB", true, "ABxAB"},
    };
    for (const auto& testCase : cases) {
        std::string text = testCase.text;
        ReplaceAll(text, testCase.search, testCase.replacement, testCase.caseSensitive);
        EXPECT_EQ(text, testCase.expected) << "text '" << testCase.text << "', search '" << testCase.search
                                           << "', replacement '" << testCase.replacement << "'";
    }
}

TEST(ReplaceAllTest, ReplacementRecreatingTheSearchTextEndsWithOnePass) {
    // 'ab' by 'bbaa' recreates 'ab' from the tail of each insertion, so restarting never ends.
    std::string text = "aab";
    // One pass turns "aab" into "a" plus "bbaa". The result begins with "ab" again, and that new
    // occurrence must stay.
    ReplaceAll(text, "ab", "bbaa", true);
    EXPECT_EQ(text, "abbaa");
    std::vector<std::string> lines{"x$A$$A$", "$a$A$"};
    ReplaceInLines(lines, "$a$", "A$", false); // recreates "$A$" with the "$" before it
    for (const auto& line : lines) {
        // Each replacement puts two bytes in place of three, so no line can grow; the loose bound
        // checks this without fixing the exact text.
        EXPECT_LT(line.size(), 100U) << line;
    }
}

// The defining rule, word for word: replace the first occurrence, then search again from the start.
std::string replaceByRestarting(std::string text, const std::string& search, const std::string& replacement,
                                bool caseSensitive) {
    // An empty search text is found at position 0 every time, so the loop below would never end.
    if (search.empty()) {
        return text;
    }
    const std::string wanted = caseSensitive ? search : LowerAscii(search);
    for (;;) {
        // Folded afresh on each round because the text has changed. Folding keeps the length, so
        // an offset found here is valid in the unfolded text.
        const std::string compared = caseSensitive ? text : LowerAscii(text);
        const auto found = compared.find(wanted);
        if (found == std::string::npos) {
            return text;
        }
        text.replace(found, search.size(), replacement);
    }
}

TEST(ReplaceAllTest, AgreesWithTheRestartingRuleOnManySmallTexts) {
    // The fixed seed and the plain remainder, instead of a library distribution, give the same
    // texts on every platform.
    std::mt19937 random(20240601);
    const std::string letters = "abAB";
    auto randomText = [&](std::size_t maximumLength, std::size_t alphabet) {
        std::string text(random() % (maximumLength + 1), ' ');
        for (char& byte : text) {
            byte = letters[random() % alphabet];
        }
        return text;
    };
    int compared = 0;
    for (int round = 0; round < 40000; ++round) {
        const bool caseSensitive = round % 2 == 0;
        // Two letters leave only "ab", four add the capitals. Since 2 and 3 share no factor, both
        // alphabets occur with both case rules.
        const std::size_t alphabet = round % 3 == 0 ? 2 : 4;
        const std::string text = randomText(14, alphabet);
        const std::string search = randomText(4, alphabet);
        const std::string replacement = randomText(4, alphabet);
        const auto fold = [&](const std::string& value) { return caseSensitive ? value : LowerAscii(value); };
        // Growing replacements can take exponentially many steps; keep to the ones that end soon.
        if (!search.empty() && (fold(replacement).find(fold(search)) != std::string::npos ||
                                replacement.size() > search.size())) {
            // The pairs left over are sure to end: a shorter replacement shrinks the text, and a
            // different one of equal length moves the folded text in the same direction of byte
            // order at each step.
            continue;
        }
        std::string result = text;
        ReplaceAll(result, search, replacement, caseSensitive);
        ASSERT_EQ(result, replaceByRestarting(text, search, replacement, caseSensitive))
            << "text '" << text << "', search '" << search << "', replacement '" << replacement << "'";
        ++compared;
    }
    // Guards against the skip above leaving too few comparisons to mean anything.
    EXPECT_GT(compared, 10000);
}

TEST(ReplaceAllTest, LongRunsCollapseInOneCall) {
    std::string text;
    for (int i = 0; i < 100000; ++i) {
        text += "\r\n";
    }
    text += "end";
    // Taken literally, the rule needs 99999 replacements here, each moving the rest of a text of
    // about 200000 bytes.
    ReplaceAll(text, "\r\n\r\n", "\r\n", true);
    EXPECT_EQ(text, "\r\nend");
}

TEST(ReplaceInLinesTest, ReplacesInEveryLineAndKeepsTheLines) {
    std::vector<std::string> lines{"$Caption$", "", "<a>$caption$</a>", "no placeholder"};
    // A line break inside the replacement does not split the element, so the vector keeps its four
    // lines.
    ReplaceInLines(lines, "$CAPTION$", "Start\r\nSeite", false);
    const std::vector<std::string> expected{"Start\r\nSeite", "", "<a>Start\r\nSeite</a>", "no placeholder"};
    EXPECT_EQ(lines, expected);
}

TEST(ReplaceInLinesTest, AppliesTheRestartingRuleWithinEachLine) {
    std::vector<std::string> lines{"aab", "ab", "b"};
    ReplaceInLines(lines, "ab", "b", true);
    EXPECT_EQ(lines, (std::vector<std::string>{"b", "b", "b"}));
}

struct FieldCase {
    std::string text;
    std::uint8_t field;
    std::string expected;
};

TEST(GetFieldTest, FieldsCountFromOne) {
    // Field 0 and fields past the end give an empty string, just as an empty field does, so
    // callers cannot tell them apart. Text without a separator is field 1 as a whole.
    const FieldCase cases[] = {
        {"a;b;c", 1, "a"}, {"a;b;c", 2, "b"}, {"a;b;c", 3, "c"}, {"a;b;c", 4, ""}, {"a;b;c", 5, ""},
        {"abc", 1, "abc"}, {"abc", 2, ""},    {"a;b;", 3, ""},   {"a;b;", 2, "b"}, {"a;b;c", 0, ""},
        {"", 1, ""},       {";x", 1, ""},     {";x", 2, "x"},    {"a;;c", 2, ""},  {"a;;c", 3, "c"},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(GetField(testCase.text, ';', testCase.field), testCase.expected)
            << "text '" << testCase.text << "', field " << int{testCase.field};
    }
}

// The field rule as it is defined, step by step, on a copy that loses each field and its separator.
std::string getFieldStepByStep(std::string copy, char separator, int field) {
    // The number of the field to be read next. For "a;b;c" and field 2 it goes from 1 to 3 while
    // current becomes "a" and then "b", which ends the loop.
    int counter = 1;
    std::string current;
    if (!copy.empty()) {
        bool found = true;
        while (counter <= field && found) {
            const auto position = copy.find(separator);
            found = position != std::string::npos;
            if (found) {
                current = copy.substr(0, position);
                copy.erase(0, position + 1);
                ++counter;
            } else {
                // The last field has no separator after it. The counter stays put, so the final
                // check can tell this field from a later one.
                current = copy;
            }
        }
    }
    // For "a;b;c" and field 4 the counter stops at 3, so the "c" left in current must not be
    // returned.
    return counter < field ? "" : current;
}

TEST(GetFieldTest, AgreesWithTheStepwiseRuleOnEveryShortText) {
    for (int length = 0; length <= 7; ++length) {
        for (int pattern = 0; pattern < (1 << length); ++pattern) {
            std::string text;
            for (int i = 0; i < length; ++i) {
                // Bit i of the pattern decides position i: length 3 with pattern 2 gives "a;c".
                // Letters follow their position, so a wrong field shows up as different text.
                text += (pattern >> i & 1) != 0 ? ';' : static_cast<char>('a' + i);
            }
            // Seven separators make at most eight fields, so 9 lies past the end of every text and
            // 0 before its start.
            for (int field = 0; field <= 9; ++field) {
                ASSERT_EQ(GetField(text, ';', static_cast<std::uint8_t>(field)),
                          getFieldStepByStep(text, ';', field))
                    << "text '" << text << "', field " << field;
            }
        }
    }
}

TEST(GetFieldTest, ReachesField255) {
    std::string text;
    // One field more than wanted, so that field 255, the highest a std::uint8_t can name, is
    // closed by a separator and is not the last.
    for (int i = 1; i <= 256; ++i) {
        text += std::to_string(i) + ".";
    }
    EXPECT_EQ(GetField(text, '.', 255), "255");
}

struct TrimCase {
    // The highest byte value removed, itself included: '$' also takes blanks, control bytes and
    // the marks !, " and #.
    char limit;
    std::string text;
    std::string both;
    std::string left;
};

TEST(TrimTest, RemovesBytesUpToTheLimit) {
    // Trimming stops at the first byte above the limit, so lower bytes inside stay, as in "a b". A
    // limit of 0xFF leaves nothing.
    const TrimCase cases[] = {
        {'$', " $Name$ ", "Name", "Name$ "},
        {'$', "$$", "", ""},
        {'$', "", "", ""},
        {'$', "\t!\"#Name", "Name", "Name"},
        {'#', "#FF8000", "FF8000", "FF8000"},
        {' ', "  a b  ", "a b", "a b  "},
        // Bytes are compared unsigned: 0xE4 lies above every ASCII limit.
        {'~', "\xE4x\xE4", "\xE4x\xE4", "\xE4x\xE4"},
        {'\xFF', "abc", "", ""},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(TrimUpTo(testCase.limit, testCase.text), testCase.both) << "text '" << testCase.text << "'";
        EXPECT_EQ(TrimLeftUpTo(testCase.limit, testCase.text), testCase.left)
            << "text '" << testCase.text << "'";
    }
    EXPECT_EQ(TrimBlanks("\r\n\t Name \x01"), "Name");
}

TEST(LowerAsciiTest, FoldsOnlyAToZ) {
    // The bytes @, [, ` and { lie directly beside the two letter ranges and would show a range
    // that is off by one.
    EXPECT_EQ(LowerAscii("AZaz@[`{\xC4\xD6\xDC"), "azaz@[`{\xC4\xD6\xDC");
    EXPECT_TRUE(SameTextAscii("Template", "tEMPLATE"));
    // These two differ by 0x20, just like an ASCII capital and its small letter, yet must not
    // count as equal.
    EXPECT_FALSE(SameTextAscii("\xC4", "\xE4"));
    EXPECT_FALSE(SameTextAscii("ab", "abc"));
    EXPECT_TRUE(SameTextAscii("", ""));
}

} // namespace
