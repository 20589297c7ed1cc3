// Captions and links made fit for an HTML attribute value.
#include "htmlattribute.h"

#include <gtest/gtest.h>

namespace {

// Captions go through EscapeForAttribute, which writes markup characters as references, and links
// through EncodeLinkForAttribute, which percent-encodes unsuitable bytes and also turns & into
// &amp;. Tables fix the exact output of both, and a last test runs every ASCII byte through them.
struct Case {
    std::string input;
    std::string expected;
};

TEST(HtmlAttributeTest, EscapesWhatEndsOrConfusesAnAttribute) {
    // Only a complete reference is kept, judged by form: "&b;" stays although no such name is
    // known, while "&#12" without its semicolon is escaped. Literals are split before "e" because
    // a hex escape would swallow that letter.
    const Case cases[] = {
        {"Preise & Lieferung", "Preise &amp; Lieferung"},
        {"Das \"Beste\"", "Das &quot;Beste&quot;"},
        {"Tom's <b>", "Tom&#39;s &lt;b&gt;"},
        // References the author wrote stay references.
        {"M&uuml;ller &#228; &#xE4; &#Xe4;", "M&uuml;ller &#228; &#xE4; &#Xe4;"},
        {"a&b; &; &#; &#x; &#12 &x", "a&b; &amp;; &amp;#; &amp;#x; &amp;#12 &amp;x"},
        {"F\xFC\xDF"
         "e",
         "F\xFC\xDF"
         "e"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EscapeForAttribute(c.input), c.expected) << c.input;
    }
}

TEST(HtmlAttributeTest, EncodesLinksForAnHref) {
    // The place in the link matters. A backslash becomes "/" in the path but %5C in the query or
    // after "javascript:", and brackets stay only around the host. A percent sign is kept only
    // before two hex digits, so "%41%4" gives "%41%254".
    const Case cases[] = {
        {"seite.html", "seite.html"},
        {"  seite.html ", "seite.html"},
        {"mein ordner/seite 1.html", "mein%20ordner/seite%201.html"},
        {"suche.php?q=a\"b&x=<1>", "suche.php?q=a%22b&amp;x=%3C1%3E"},
        {"a.html#teil#zwei", "a.html#teil%23zwei"},
        {"100%.html?p=%41%4", "100%25.html?p=%41%254"},
        {"a{b}|c^d`e", "a%7Bb%7D%7Cc%5Ed%60e"},
        {"tab\there", "tab%09here"},
        {"unter\\ordner\\seite.html?w=a\\b", "unter/ordner/seite.html?w=a%5Cb"},
        {"https://example.org\\a\\b", "https://example.org/a/b"},
        {"javascript:alert('a\\nb')", "javascript:alert('a%5Cnb')"},
        {"http://[::1]:8080/x[1].html", "http://[::1]:8080/x%5B1%5D.html"},
        {"mailto:a@example.org?subject=Hallo Welt", "mailto:a@example.org?subject=Hallo%20Welt"},
        {"stra\xDF"
         "e.html?ort=K\xF6ln",
         "stra\xDF"
         "e.html?ort=K\xF6ln"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeLinkForAttribute(c.input), c.expected) << c.input;
    }
}

TEST(HtmlAttributeTest, EncodesTheBytesOfAUtf8LinkWhenAsked) {
    EXPECT_EQ(EncodeLinkForAttribute("f\xC3\xBC\xC3\x9F"
                                     "e.htm?ort=K\xC3\xB6ln&x=a b",
                                     true),
              "f%C3%BC%C3%9Fe.htm?ort=K%C3%B6ln&amp;x=a%20b");
    EXPECT_EQ(EncodeLinkForAttribute("plain.htm#teil", true), "plain.htm#teil");
}

TEST(HtmlAttributeTest, NoEncodedLinkHoldsAByteThatEndsTheAttribute) {
    for (int byte = 0; byte < 128; ++byte) {
        // The letters on both sides keep a blank from being trimmed away before it can be encoded.
        const std::string link = "a" + std::string(1, static_cast<char>(byte)) + "b";
        const std::string encoded = EncodeLinkForAttribute(link);
        for (const char forbidden : {'"', '<', '>', ' ', '\t', '\n', '\r', '\0'}) {
            EXPECT_EQ(encoded.find(forbidden), std::string::npos) << "byte " << byte;
        }
        EXPECT_EQ(EscapeForAttribute(link).find('"'), std::string::npos) << "byte " << byte;
    }
}

} // namespace
