// The one-pass JSON reader against the JSON library's parser: for every text, well-formed or not,
// readJsonDocument must end as the library's reader alone does, with the same document, the same
// refusal and message, and a syntax error at the same byte.
#include "enginedocument.h"
#include "errors.h"
#include "jsondocument.h"
#include "jsondocumentfastreader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

// What a reader made of a text: the document's JSON, or the kind and text of its refusal.
std::string outcomeOf(void (*read)(std::string_view, ThwHTML&), const std::string& text) {
    EngineDocument engine;
    std::string outcome;
    try {
        read(text, engine.document);
        outcome = "read";
    } catch (const JsonSyntaxError& failure) {
        outcome = "syntax at " + std::to_string(failure.byte()) + ": " + failure.what();
    } catch (const JsonDocumentError& failure) {
        outcome = std::string("content: ") + failure.what();
    } catch (const ConversionError& failure) {
        outcome = std::string("conversion: ") + failure.what();
    }
    return outcome + "\n" + jsonDocumentText(engine.document, 1);
}

void expectSameOutcome(const std::string& text) {
    EXPECT_EQ(outcomeOf(readJsonDocument, text), outcomeOf(readJsonDocumentWithLibraryParser, text)) << text;
}

} // namespace

TEST(JsonDocumentReaderPaths, EveryKindOfTextEndsAsWithTheLibraryParser) {
    const char* const taken[] = {
        // Well-formed and faultless: what the one-pass reader takes.
        R"({})",
        " \r\n\t{ \"items\" : [ ] , \"variables\":[] }\n",
        R"({"name": {"a": [1, -2, true, false, null, "x"]}, "format": 0, "items": [{"caption": "A"}]})",
        R"({"items": [{"children": [{"caption": "B1"}], "caption": "B", "link": "b.htm", "linkId": "7"}]})",
        R"({"items": [{"caption": "\u00fc\u20AC\"\\\/\b\f\n\r\t\u0000", "link": "\u00e4"}]})",
        "{\"items\": [{\"caption\": \"\xC3\xBC\xE2\x82\xAC\", \"target\": \"_top\"}]}",
        R"({"settings": {"Title": "T", "TextColor": "clRed", "LinkColor": "$00FF00", "Template": "Baum"}, "variables": [{"name": "n", "value": "v"}, {}]})",
    };
    const char* const left[] = {
        // Left to the library parser: keys given twice, numbers it reads as doubles, a byte order
        // mark, characters Windows-1252 lacks, faults of content and of syntax.
        R"({"items": [{"caption": "A", "caption": "B"}], "items": []})",
        R"({"settings": {"Title": "a", "Title": "b"}})",
        R"({"format": 1.5, "items": []})",
        R"({"format": 1e999})",
        R"({"format": 12345678901234567890})",
        "\xEF\xBB\xBF{\"items\": []}",
        R"({"items": [{"caption": "\u4e2d"}]})",
        "{\"items\": [{\"caption\": \"\xE4\"}]}",
        R"({"items": [{"caption": 5}]})",
        R"({"items": [{"bogus": "x"}]})",
        R"({"items": [{"children": {}}]})",
        R"({"settings": {"TextColor": "no colour"}})",
        R"({"settings": {"Unknown": "x"}})",
        R"({"variables": [{"name": "n", "other": "v"}]})",
        R"({"bogus": 1, "items": [)",
        R"({"items": [{"caption": "\ud800"}]})",
        R"({"items": [{"caption": "\ud83d\ude00"}]})",
        R"({"items": [{"caption": "a)",
        R"({"items": [01]})",
        R"([1, 2])",
        R"({"items": []} x)",
        "{\"items\": [{\"caption\": \"a\tb\"}]}",
        "",
    };
    for (const char* text : taken) {
        expectSameOutcome(text);
        EngineDocument engine;
        EXPECT_TRUE(readWellFormedJsonDocument(text, engine.document)) << text;
    }
    for (const char* text : left) {
        expectSameOutcome(text);
        EngineDocument engine;
        EXPECT_FALSE(readWellFormedJsonDocument(text, engine.document)) << text;
    }
}

TEST(JsonDocumentReaderPaths, MenusDeeperThanAnyProjectEndAsWithTheLibraryParser) {
    for (const int depth : {kMaxJsonMenuDepth, kMaxJsonMenuDepth + 1}) {
        std::string json = R"({"items": )";
        for (int i = 0; i < depth; ++i) {
            json += R"([{"caption": "x", "children": )";
        }
        json += "[]";
        for (int i = 0; i < depth; ++i) {
            json += "}]";
        }
        json += "}";
        expectSameOutcome(json);
    }
}

// Well-formed documents cut and changed at random bytes: most become faulty or no JSON at all,
// and each must end as it does with the library parser.
TEST(JsonDocumentReaderPaths, RandomlyDamagedDocumentsEndAsWithTheLibraryParser) {
    const std::string seed =
        R"({"name": "m", "format": 1, "settings": {"Title": "T\u00e4", "HoverColor": "clBlue"}, "items": [)"
        R"({"caption": "A\"1", "link": "a.htm", "target": "", "linkId": "child1", "children": [)"
        R"({"caption": "\u20ac", "children": []}]}, {"children": [], "caption": "B"}],)"
        R"( "variables": [{"name": "n", "value": "v\n"}]})";
    const std::string alphabet = "{}[]\",:\\ u0aE-1.\xC3\xA4tfn";
    std::mt19937 random(15);
    const auto pick = [&](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    for (int round = 0; round < 3000; ++round) {
        std::string text = seed;
        for (std::size_t changes = 1 + pick(3); changes > 0; --changes) {
            const std::size_t at = pick(text.size());
            switch (pick(3)) {
            case 0:
                text[at] = alphabet[pick(alphabet.size())];
                break;
            case 1:
                text.erase(at, 1);
                break;
            default:
                text.insert(at, 1, alphabet[pick(alphabet.size())]);
                break;
            }
        }
        expectSameOutcome(text);
        if (testing::Test::HasFailure()) {
            break;
        }
    }
}

namespace {

// A document long enough for its top items to be read in parts on several threads, as the
// program writes it: 400 top items of 150 items each, texts with and without conversion.
std::string longDocument() {
    EngineDocument engine;
    MenuItem& root = engine.document.Tree().Root();
    for (int top = 0; top < 400; ++top) {
        MenuItem& item =
            engine.add(root, "Bereich " + std::to_string(top), "b" + std::to_string(top) + ".htm");
        for (int child = 0; child < 150; ++child) {
            engine.add(item,
                       "Seite " + std::to_string(child) +
                           " \xFC"
                           "ber \x80",
                       "b/s" + std::to_string(child) + ".htm", child % 2 == 0 ? "_blank" : "",
                       child % 7 == 0 ? "id\"" + std::to_string(child) : "");
        }
    }
    return jsonDocumentText(engine.document, 1);
}

// The text with what stands at the occurrence of from that follows at (counted in bytes from the
// start) replaced by to.
std::string replacedAfter(std::string text, std::size_t at, const std::string& from, const std::string& to) {
    const std::size_t found = text.find(from, at);
    EXPECT_NE(found, std::string::npos) << from;
    return found == std::string::npos ? text : text.replace(found, from.size(), to);
}

} // namespace

// The top items of a long list are read in parts, each beginning at a "{" indented as the first
// top item's; whatever else stands there, and wherever a fault lies, the reading must end as the
// library parser's does.
TEST(JsonDocumentReaderPaths, LongListsReadInPartsEndAsWithTheLibraryParser) {
    const std::string written = longDocument();
    ASSERT_GT(written.size(), std::size_t{9} * 1024 * 1024);
    // Every child of every other top item indented as a top item: most places where a part
    // could begin are no top items.
    std::string reindented;
    bool oddTop = false;
    std::size_t lineStart = 0;
    while (lineStart < written.size()) {
        const std::size_t lineEnd = std::min(written.find('\n', lineStart), written.size() - 1) + 1;
        std::string_view line = std::string_view(written).substr(lineStart, lineEnd - lineStart);
        if (line.starts_with("    {")) {
            oddTop = !oddTop;
        }
        if (oddTop && line.starts_with("        {")) {
            line.remove_prefix(4);
        }
        reindented += line;
        lineStart = lineEnd;
    }
    const std::size_t middle = written.size() / 2;
    const struct {
        const char* name;
        std::string text;
        bool taken;
    } cases[] = {
        {"as written", written, true},
        {"children indented as top items", reindented, true},
        {"a text that is no text in the last item",
         replacedAfter(written, written.rfind("\"target\""), "\"\"", "5"), false},
        {"a key given twice in the middle", replacedAfter(written, middle, "\"linkId\"", "\"link\""), false},
        {"a syntax error in the middle", replacedAfter(written, middle, "},", "}"), false},
        {"an escaped control character U+0085 in the middle",
         replacedAfter(written, middle, "\xE2\x82\xAC", "\\u0085"), false},
        {"a control character U+009F in the middle",
         replacedAfter(written, middle, "\xE2\x82\xAC", "\xC2\x9F"), false},
    };
    for (const auto& [name, text, taken] : cases) {
        const std::string fast = outcomeOf(readJsonDocument, text);
        const std::string library = outcomeOf(readJsonDocumentWithLibraryParser, text);
        EXPECT_TRUE(fast == library) << name << ": " << fast.substr(0, 200) << "\nagainst\n"
                                     << library.substr(0, 200);
        if (taken) {
            EXPECT_EQ(fast.substr(0, 5), "read\n") << name;
            EngineDocument engine;
            EXPECT_TRUE(readWellFormedJsonDocument(text, engine.document)) << name;
        }
    }
}

namespace {

// A JSON text whose one field holds text, and the field's name in messages.
struct FieldOfDocument {
    const char* before;
    const char* after;
    const char* field;
};

constexpr FieldOfDocument kTextFields[] = {
    {R"({"items":[{"caption":")", R"(","link":"x.htm"}]})", "items[0].caption"},
    {R"({"items":[{"caption":"a","link":")", R"("}]})", "items[0].link"},
    {R"({"items":[{"caption":"a","target":")", R"("}]})", "items[0].target"},
    {R"({"items":[{"caption":"a","linkId":")", R"("}]})", "items[0].linkId"},
    {R"({"items":[{"caption":"a","children":[{"caption":"b"},{"caption":")", R"("}]}]})",
     "items[0].children[1].caption"},
    {R"({"variables":[{"name":")", R"(","value":"v"}]})", "variables[0].name"},
    {R"({"variables":[{"name":"n","value":")", R"("}]})", "variables[0].value"},
    {R"({"settings":{"Title":")", R"("}})", "settings.Title"},
    {R"({"settings":{"Template":")", R"("}})", "settings.Template"},
};

} // namespace

// U+0080 to U+009F are two bytes of UTF-8 as U+00A0 to U+00FF are, but only the latter are the
// same number in Windows-1252: of the C1 controls, the five the code page leaves undefined are
// read as their own byte, and the other 27 (whose numbers are the bytes of "€", "…" and the like)
// are refused, escaped or not, in every text field, in a short string and in one long enough to be
// scanned by words after a Latin-1 letter.
TEST(JsonDocumentReaderPaths, ControlCharactersOfTheUpperHalfAreNeverTakenForTheirByte) {
    const auto isUndefinedInCp1252 = [](unsigned codePoint) {
        return codePoint == 0x81 || codePoint == 0x8D || codePoint == 0x8F || codePoint == 0x90 ||
               codePoint == 0x9D;
    };
    const std::string longRun = "Eine recht lange Beschriftung ";
    for (const FieldOfDocument& field : kTextFields) {
        for (unsigned codePoint = 0x80; codePoint <= 0x9F; ++codePoint) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04X", codePoint);
            const std::string raw{'\xC2', static_cast<char>(codePoint)};
            for (const std::string& character : {std::string(escaped), raw}) {
                for (const std::string& text :
                     {"a" + character + "b", longRun + "\\u00e4" + character + longRun,
                      longRun + "\xC3\xA4" + character + longRun}) {
                    const std::string json = field.before + text + field.after;
                    SCOPED_TRACE(json);
                    const std::string outcome = outcomeOf(readJsonDocument, json);
                    EXPECT_EQ(outcome, outcomeOf(readJsonDocumentWithLibraryParser, json));
                    EngineDocument engine;
                    const bool readInOnePass = readWellFormedJsonDocument(json, engine.document);
                    if (isUndefinedInCp1252(codePoint)) {
                        EXPECT_TRUE(readInOnePass);
                        EXPECT_EQ(outcome.substr(0, 5), "read\n");
                        EXPECT_NE(outcome.find(raw), std::string::npos) << outcome;
                    } else {
                        char code[8];
                        std::snprintf(code, sizeof code, "U+%04X", codePoint);
                        EXPECT_FALSE(readInOnePass);
                        EXPECT_EQ(outcome.substr(0, outcome.find('\n')),
                                  std::string("content: Das Zeichen ") + code + " im Feld " + field.field +
                                      " gibt es in Windows-1252 nicht.");
                    }
                }
            }
        }
    }
}
