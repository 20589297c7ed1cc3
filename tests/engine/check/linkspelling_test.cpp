// Links the published menu cannot carry as they are: which faults a link has, in the order they
// first occur, and the link as it should be written.
#include "linkspelling.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Checks how links are examined and mended: a table of single links with their expected faults and
// correction, then random links that compare ExamineLink with the functions that write links,
// MendLink and EncodeLinkForAttribute. A link comes with the encoding of the page, since bytes
// outside ASCII in the query are a fault only in a Windows-1252 page. The faults are compared as a
// list, so their order counts, and each kind is listed once however often it occurs.
struct LinkCase {
    const char* name;
    std::string link;
    PublishedEncoding encoding;
    std::vector<LinkFault> faults;
    std::string corrected;
};

// Lets GoogleTest print the case's name when a test fails, instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const LinkCase& row) {
    return out << row.name;
}

class ExamineLinkTable : public testing::TestWithParam<LinkCase> {};

TEST_P(ExamineLinkTable, FindsTheFaultsAndMendsThem) {
    const LinkCase& row = GetParam();
    const LinkSpelling spelling = ExamineLink(row.link, row.encoding);
    EXPECT_EQ(spelling.faults, row.faults);
    EXPECT_EQ(spelling.corrected, row.corrected);
}

constexpr auto cp1252 = PublishedEncoding::Windows1252;
constexpr auto utf8 = PublishedEncoding::Utf8;
using F = LinkFault;

// Some literals are split, as in "F\xFC\xDF" "e", because a hex escape takes in every hex digit
// that follows it; unsplit, the "e" would become part of the escape. In "a%2 " the blank is
// dropped and the percent sign escaped, which gives "a%252", to be read as "%25" followed by "2".
// The percent sign stands first in the link, so its fault is listed before the blank. Byte 0x80 is
// the euro sign, U+20AC, whose UTF-8 bytes E2 82 AC give "%E2%82%AC".
INSTANTIATE_TEST_SUITE_P(
    Cases, ExamineLinkTable,
    testing::Values(
        LinkCase{"plain", "sortiment/index.htm?a=1&b=2#top", cp1252, {}, "sortiment/index.htm?a=1&b=2#top"},
        LinkCase{"absolute",
                 "https://example.org/a%20b?q=%C3%BC",
                 cp1252,
                 {},
                 "https://example.org/a%20b?q=%C3%BC"},
        LinkCase{"blank inside", "ueber uns.htm", cp1252, {F::Blank}, "ueber%20uns.htm"},
        // A browser drops blanks around a link: escaping them would change where it leads.
        LinkCase{"blanks around", "  index.htm ", cp1252, {F::Blank}, "index.htm"},
        LinkCase{"quote", "say\"hi\".htm", cp1252, {F::Quote}, "say%22hi%22.htm"},
        LinkCase{"angle brackets", "<x>.htm", cp1252, {F::AngleBracket}, "%3Cx%3E.htm"},
        LinkCase{"faults in order of first occurrence",
                 "a b\"c<d",
                 cp1252,
                 {F::Blank, F::Quote, F::AngleBracket},
                 "a%20b%22c%3Cd"},
        // Written as generation writes them.
        LinkCase{
            "tab and line break escaped", "a\tb\r\nc.htm", cp1252, {F::ControlCharacter}, "a%09b%0D%0Ac.htm"},
        LinkCase{"backslash in a relative path", "a\\b.htm", cp1252, {F::Backslash}, "a/b.htm"},
        LinkCase{"backslash in the query", "a.php?x=\\", cp1252, {F::OtherCharacter}, "a.php?x=%5C"},
        LinkCase{"backslash of a scheme that keeps it",
                 "mailto:a\\b",
                 cp1252,
                 {F::OtherCharacter},
                 "mailto:a%5Cb"},
        LinkCase{"marks a URL may not hold",
                 "a{b}|c^d`e.htm",
                 cp1252,
                 {F::OtherCharacter},
                 "a%7Bb%7D%7Cc%5Ed%60e.htm"},
        LinkCase{"second hash", "a.htm#b#c", cp1252, {F::OtherCharacter}, "a.htm#b%23c"},
        LinkCase{"brackets in the host and outside it",
                 "http://[::1]/a[1].htm",
                 cp1252,
                 {F::OtherCharacter},
                 "http://[::1]/a%5B1%5D.htm"},
        LinkCase{"other control escaped",
                 std::string("a\x01"
                             "b\x7F"),
                 cp1252,
                 {F::ControlCharacter},
                 "a%01b%7F"},
        LinkCase{"control around", "\tindex.htm\r\n", cp1252, {F::ControlCharacter}, "index.htm"},
        LinkCase{"lone percent", "100%.htm", cp1252, {F::LonePercent}, "100%25.htm"},
        LinkCase{"percent with one digit", "a%2", cp1252, {F::LonePercent}, "a%252"},
        LinkCase{"percent before a trailing blank", "a%2 ", cp1252, {F::LonePercent, F::Blank}, "a%252"},
        LinkCase{"percent with lower-case digits", "a%2f", cp1252, {}, "a%2f"},
        LinkCase{"umlauts in the query of a Windows-1252 page",
                 "suche.php?q=F\xFC\xDF"
                 "e",
                 cp1252,
                 {F::NonAsciiInQuery},
                 "suche.php?q=F%C3%BC%C3%9Fe"},
        LinkCase{"the euro sign's UTF-8 bytes", "p?w=\x80", cp1252, {F::NonAsciiInQuery}, "p?w=%E2%82%AC"},
        LinkCase{"umlauts in the query of a UTF-8 page",
                 "suche.php?q=F\xFC\xDF"
                 "e",
                 utf8,
                 {},
                 "suche.php?q=F\xFC\xDF"
                 "e"},
        // The path and the fragment are sent as UTF-8 whatever the page's encoding.
        LinkCase{"umlauts in the path", "gehoelze/b\xE4ume.htm", cp1252, {}, "gehoelze/b\xE4ume.htm"},
        LinkCase{"umlauts in the fragment", "a.htm#\xFC", cp1252, {}, "a.htm#\xFC"},
        LinkCase{"question mark inside the fragment", "a.htm#x?\xFC", cp1252, {}, "a.htm#x?\xFC"},
        LinkCase{"query ends at the fragment",
                 "s.php?q=\xFC#\xFC",
                 cp1252,
                 {F::NonAsciiInQuery},
                 "s.php?q=%C3%BC#\xFC"},
        LinkCase{"quote in a UTF-8 page", "a\".htm", utf8, {F::Quote}, "a%22.htm"}));

// The check judges a link by the rule generation writes it by: a link without faults is written as
// it stands (but for "&" as "&amp;"), and a link's correction is what generation writes for it.
TEST(ExamineLink, JudgesByTheRuleGenerationWritesLinksBy) {
    // Mostly characters that separate the parts of a URL or may not stand in one, together with
    // hex digits, so that valid escapes such as "%0A" turn up as well as lone percent signs.
    const std::string alphabet =
        std::string("ab/.:?#%&[]\\ \"<>{}|^`\t\x01\x7F") + "09AF\xFC" + "\x80" + "http";
    // The seed is fixed, so a failing link turns up again when the test is repeated with the same
    // standard library.
    std::mt19937 random(20270105);
    // Both bounds are included, so empty links are drawn too.
    std::uniform_int_distribution<std::size_t> length(0, 12);
    // The upper bound is included as well, hence the size less one.
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    for (int round = 0; round < 20000; ++round) {
        // Every third link starts with a scheme and "//", which random characters would hardly
        // ever spell. This brings in links with a host, where square brackets are judged
        // differently.
        std::string link = round % 3 == 0 ? "http://" : "";
        for (std::size_t count = length(random); count > 0; --count) {
            link += alphabet[pick(random)];
        }
        for (const PublishedEncoding encoding : {cp1252, utf8}) {
            const LinkSpelling spelling = ExamineLink(link, encoding);
            // Non-ASCII characters in a query are corrected by ExamineLink but not by MendLink, so
            // the two results are compared only when this fault is absent.
            const bool advised = std::find(spelling.faults.begin(), spelling.faults.end(),
                                           F::NonAsciiInQuery) != spelling.faults.end();
            if (!advised) {
                ASSERT_EQ(spelling.corrected, MendLink(link)) << link;
            }
            // Holds in both directions: a reported fault must change the link, and a changed link
            // must have a reported fault.
            ASSERT_EQ(spelling.faults.empty(), spelling.corrected == link) << link;
            if (spelling.faults.empty()) {
                std::string attribute;
                for (const char c : link) {
                    // Builds the expected attribute independently of the encoder: "a?b&c" becomes
                    // "a?b&amp;c", and the other characters are copied as they are.
                    attribute += c == '&' ? std::string("&amp;") : std::string(1, c);
                }
                ASSERT_EQ(EncodeLinkForAttribute(link), attribute) << link;
            }
        }
    }
}

TEST(TrimLinkBlanks, RemovesBlanksAndControlCharactersAroundOnly) {
    // The blank between "a" and "b" stays, because trimming stops at the first other character
    // from either end.
    EXPECT_EQ(TrimLinkBlanks(" \t a b \r\n"), "a b");
    EXPECT_EQ(TrimLinkBlanks("   "), "");
    EXPECT_EQ(TrimLinkBlanks(""), "");
    EXPECT_EQ(TrimLinkBlanks("\xA0x\xA0"), "\xA0x\xA0"); // a no-break space is no blank to a browser
}

} // namespace
