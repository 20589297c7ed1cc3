// Prepared item snippets against the step-by-step substitution: hand-picked lines where a value
// can make new placeholders, and random snippets and values, compared byte for byte.
#include "itemplaceholders.h"
#include "preparedsnippet.h"
#include "randomplaceholdertext.h"
#include "substitution.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string_view> itemSearches() {
    std::vector<std::string_view> searches;
    for (const ItemPlaceholder& placeholder : kItemPlaceholders) {
        searches.push_back(placeholder.search);
    }
    return searches;
}

std::vector<std::string> stepByStep(std::vector<std::string> lines,
                                    const std::vector<std::string_view>& searches,
                                    const std::vector<std::string>& values) {
    std::vector<Substitution> steps;
    for (std::size_t index = 0; index < searches.size(); ++index) {
        steps.push_back({std::string(searches[index]), values[index]});
    }
    ApplySubstitutions(lines, steps);
    return lines;
}

std::vector<std::string> prepared(const std::vector<std::string>& lines,
                                  const std::vector<std::string_view>& searches,
                                  const std::vector<std::string>& values) {
    const PreparedSnippet snippet(lines, searches);
    const std::vector<std::string_view> views(values.begin(), values.end());
    return snippet.Substitute(views);
}

std::string printable(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += "[" + line + "]";
    }
    return text;
}

struct JoinCase {
    const char* line;
    std::vector<std::string> values; // in the order of kItemPlaceholders
    const char* expected;
};

} // namespace

// Lines where the values join their neighbours into new placeholders, which a later step (or the
// restart of the same step) replaces.
TEST(PreparedSnippetTest, ValuesThatMakePlaceholdersGiveTheStepByStepResult) {
    const std::vector<JoinCase> cases{
        // An empty caption joins "$Li" and "nk$" into "$Link$"; that step has run, "$LinkID$" has not.
        {"$Li$Linkname$nkID$", {"h", "t", "l", "", "7", "", ""}, "7"},
        {"$Li$Linkname$nk$", {"h", "t", "l", "", "7", "", ""}, "$Link$"},
        // A link of name letters makes "$LinkID$", whose step comes later; one with a blank does not.
        {"$Lin$Link$ID$", {"h", "t", "k", "n", "7", "n", ""}, "7"},
        {"$Lin$Link$ID$", {"h", "t", "k ", "n", "7", "n", ""}, "$Link ID$"},
        // A value holding a later placeholder, and one holding its own (never replaced again).
        {"<$Link$>", {"h", "t", "$LinkID$", "n", "7", "n", ""}, "<7>"},
        {"<$LinkID$>", {"h", "t", "l", "n", "a$LinkID$b", "n", ""}, "<a$LinkID$b>"},
        // The trailing "$" of a placeholder still waiting for its step begins a new one, which the
        // restart of the same step replaces, so the waiting one loses its end.
        {"$LinkID$$Linkname$kname$", {"h", "t", "l", "Lin", "7", "L", "in"}, "$LinkIDLin"},
        {"$LINKIDHREF$|$linktarget$|$lInK$|$LinkName$|$LINKid$|$firstletter$|$RESTLETTER$",
         {"h", "t", "l", "Nn", "7", "N", "n"},
         "h|t|l|Nn|7|N|n"},
        // Line breaks and "$" in values go in as they are.
        {"a$Linkname$b", {"h", "t", "l", "x\r\n$y", "7", "x", "\r\n$y"}, "ax\r\n$yb"},
    };
    const auto searches = itemSearches();
    for (const JoinCase& c : cases) {
        const std::vector<std::string> lines{c.line};
        EXPECT_EQ(stepByStep(lines, searches, c.values), std::vector<std::string>{c.expected}) << c.line;
        EXPECT_EQ(prepared(lines, searches, c.values), std::vector<std::string>{c.expected}) << c.line;
    }
}

// The lines of several items go into one text one after another; where a line has to go step by
// step, SubstituteNeededInto leaves the text and the line ends as they were (a line of the same
// item already appended too), and SubstituteInto then appends the step-by-step result.
TEST(PreparedSnippetTest, LinesAppendToOneTextAndAFailedNeededSubstitutionLeavesItAsItWas) {
    const auto searches = itemSearches();
    const std::vector<std::string> lines{"<$Link$>", "a$Linkname$b", ""};
    const PreparedSnippet snippet(lines, searches);
    const std::vector<std::string> plainValues{"h", "t", "l", "n", "7", "n", ""};
    const std::vector<std::string> dollarValues{"h", "t", "l", "x$y", "7", "x", "$y"};
    const std::vector<std::string_view> plain(plainValues.begin(), plainValues.end());
    const std::vector<std::string_view> dollar(dollarValues.begin(), dollarValues.end());

    std::string text = "before";
    std::vector<std::size_t> ends{text.size()};
    ASSERT_TRUE(snippet.SubstituteNeededInto(plain, text, ends));
    EXPECT_EQ(text, "before<l>anb");
    EXPECT_EQ(ends, (std::vector<std::size_t>{6, 9, 12, 12}));

    EXPECT_FALSE(snippet.SubstituteNeededInto(dollar, text, ends));
    EXPECT_EQ(text, "before<l>anb");
    EXPECT_EQ(ends, (std::vector<std::size_t>{6, 9, 12, 12}));

    snippet.SubstituteInto(dollar, text, ends);
    const std::vector<std::string> all = LinesAt(text, ends);
    std::vector<std::string> expected{"before", "<l>", "anb", ""};
    for (const std::string& line : stepByStep(lines, searches, dollarValues)) {
        expected.push_back(line);
    }
    EXPECT_EQ(all, expected);
    EXPECT_EQ(all[5], "ax$yb");
}

// Random snippets made of placeholders in mixed case, pieces of them, "$", line breaks and other
// bytes, and random values made of the same; both paths must give the same bytes.
TEST(PreparedSnippetTest, RandomSnippetsAndValuesMatchTheStepByStepPath) {
    const auto searches = itemSearches();
    RandomPlaceholderText random(
        15, PlaceholderFragments({"$Rest", "$First", "Href$", "Target", "<a href=\"", "\">", "1"}));
    for (int round = 0; round < 4000; ++round) {
        std::vector<std::string> lines(1 + random.pick(4));
        for (std::string& line : lines) {
            line = random.text(8, true);
        }
        const PreparedSnippet snippet(lines, searches);
        for (int valueSet = 0; valueSet < 8; ++valueSet) {
            std::vector<std::string> values(searches.size());
            for (std::string& value : values) {
                value = random.text(3, random.pick(2) == 0);
            }
            const std::vector<std::string_view> views(values.begin(), values.end());
            const std::vector<std::string> expected = stepByStep(lines, searches, values);
            ASSERT_EQ(snippet.Substitute(views), expected)
                << "snippet " << printable(lines) << " values " << printable(values);
        }
    }
}

// Search texts of another form than "$name$" leave every line to the step-by-step path.
TEST(PreparedSnippetTest, SearchesOfAnotherFormAreSubstitutedStepByStep) {
    const std::vector<std::string_view> searches{"ab", "$x$y$"};
    const std::vector<std::string> lines{"aab $x$y$ b", "zz"};
    const std::vector<std::string> values{"a", "q"};
    EXPECT_EQ(prepared(lines, searches, values), stepByStep(lines, searches, values));
}
