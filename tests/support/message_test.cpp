// The message table (every id with its German and English text) and the forming of messages
// with their parts.
#include "cp1252.h"
#include "errors.h"
#include "message.h"
#include "messagetable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// The part numbers a text uses (%1 -> 1).
std::set<int> placeholders(std::string_view text) {
    std::set<int> found;
    for (std::size_t at = 0; at + 1 < text.size(); ++at) {
        if (text[at] == '%' && text[at + 1] >= '1' && text[at + 1] <= '9') {
            found.insert(text[at + 1] - '0');
        }
    }
    return found;
}

TEST(MessageTableTest, EveryIdHasOneRowWithAGermanAndAnEnglishText) {
    std::vector<int> rowsOfId(kMessageCount, 0);
    for (const std::span<const MessageRow> section : MessageTableSections()) {
        for (const MessageRow& row : section) {
            const auto index = static_cast<std::size_t>(row.id);
            ASSERT_LT(index, kMessageCount);
            ++rowsOfId[index];
            SCOPED_TRACE(row.german);
            ASSERT_NE(row.german, nullptr);
            ASSERT_NE(row.english, nullptr);
            EXPECT_NE(std::string_view(row.german), "");
            EXPECT_NE(std::string_view(row.english), "");
            // The engine holds its texts in Windows-1252: every character must exist there.
            EXPECT_TRUE(Utf8ToCp1252(row.german).Ok());
            EXPECT_TRUE(Utf8ToCp1252(row.english).Ok());
            // Both languages fill in the same parts.
            EXPECT_EQ(placeholders(row.german), placeholders(row.english));
        }
    }
    for (std::size_t index = 0; index < kMessageCount; ++index) {
        EXPECT_EQ(rowsOfId[index], 1) << "message id " << index << " needs exactly one row";
        EXPECT_FALSE(MessageText(static_cast<MessageId>(index), Language::German).empty()) << index;
        EXPECT_FALSE(MessageText(static_cast<MessageId>(index), Language::English).empty()) << index;
    }
}

TEST(MessageTableTest, TextsComeInTheEngineEncodingOrInUtf8) {
    EXPECT_EQ(MessageText(MessageId::ProjectPvbVersionUnsupported, Language::German),
              "Das Format dieser PVB Version wird nicht unterst\xFCtzt");
    EXPECT_EQ(MessageText(MessageId::ProjectPvbVersionUnsupported, Language::German, TextEncoding::Utf8),
              "Das Format dieser PVB Version wird nicht unterst\u00FCtzt");
    EXPECT_EQ(MessageText(MessageId::ProjectPvbVersionUnsupported, Language::English),
              "The format of this PVB version is not supported");
    EXPECT_EQ(MessageText(MessageId::Count, Language::German), "");
}

TEST(MessageTest, FillPutsEachPartInItsPlaceOnce) {
    struct Case {
        const char* pattern;
        std::vector<std::string> parts;
        const char* expected;
    };
    const Case cases[] = {
        {"%1: %2", {"a.pvb", "kaputt"}, "a.pvb: kaputt"},
        {"%2 before %1", {"one", "two"}, "two before one"},
        {"no parts", {"unused"}, "no parts"},
        // A part's own text is never read as a pattern.
        {"%1 and %2", {"%2", "b"}, "%2 and b"},
        // A percent sign that is no placeholder, and a placeholder without a part, stay.
        {"100% of %1, %3", {"x"}, "100% of x, %3"},
        {"%", {}, "%"},
        {"end %", {"x"}, "end %"},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(FillMessage(row.pattern, row.parts), row.expected) << row.pattern;
    }
}

TEST(MessageTest, APartThatIsAMessageIsFormedInTheSameLanguage) {
    const Message field(MessageId::ProjectItemField,
                        {Message(MessageId::ProjectFieldCaption), std::string("\"M\xFC\x6Cl\"")});
    const Message tooLong(MessageId::ProjectPvbTextTooLong, {field, "70000"});
    EXPECT_EQ(tooLong.Text(Language::German),
              "Im PVB-Format ist ein Text h\xF6"
              "chstens 65535 Zeichen lang; die Beschriftung des Men\xFC"
              "punkts \"M\xFC\x6Cl\" hat 70000 Zeichen. Das Projekt wurde nicht gespeichert.");
    EXPECT_EQ(tooLong.Text(Language::English),
              "In the PVB format a text is at most 65535 characters long; the caption of the menu item "
              "\"M\xFC\x6Cl\" has 70000 characters. The project has not been saved.");
}

TEST(MessageTest, AFailureCarriesItsMessageAndStaysGermanForThoseWhoDoNotAsk) {
    try {
        throw LocalizedError<FormatError>(Message(MessageId::ProjectUnknownFormat, {"7"}));
    } catch (const FormatError& failure) {
        EXPECT_STREQ(failure.what(), "Unbekanntes Projektformat 7.");
        EXPECT_EQ(FailureMessage(failure).Text(Language::English), "Unknown project format 7.");
    }
    // A failure without a message of the table is shown as it is, in every language.
    const FileError plain("Datei oder Verzeichnis nicht gefunden");
    EXPECT_EQ(FailureMessage(plain).Text(Language::English), "Datei oder Verzeichnis nicht gefunden");
    // The same in UTF-8, for the layers that speak it.
    using Utf8Failure = LocalizedError<std::runtime_error, TextEncoding::Utf8>;
    const Utf8Failure utf8(Message(MessageId::JsonMenuTooDeep, {"256", "items"}));
    EXPECT_STREQ(utf8.what(),
                 "Das Men\u00FC hat mehr als 256 Ebenen; so tiefe Men\u00FCs kann kein Projekt halten "
                 "(items).");
}

} // namespace
