// The streaming JSON reader and writer of pavonet-cli: the writer's bytes against the JSON
// library's own dump of the same document, random documents read back exactly, and the rules a
// JSON object model gives for free (the last of two equal keys, syntax errors before content).
#include "enginedocument.h"
#include "jsondocument.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <random>
#include <string>

namespace {

using OrderedJson = nlohmann::ordered_json;

// The document as a JSON object model, built the plain way; its dump is what the writer must
// write byte for byte.
OrderedJson itemsAsModel(const MenuItem& parent) {
    OrderedJson items = OrderedJson::array();
    for (int position = 0; position < parent.ChildCount(); ++position) {
        const MenuItem& item = *parent.Child(position);
        OrderedJson entry = OrderedJson::object();
        entry["caption"] = Cp1252ToUtf8(item.Caption());
        entry["link"] = Cp1252ToUtf8(item.Data()->Link);
        entry["target"] = Cp1252ToUtf8(item.Data()->Target);
        entry["linkId"] = Cp1252ToUtf8(item.Data()->LinkID);
        entry["children"] = itemsAsModel(item);
        items.push_back(std::move(entry));
    }
    return items;
}

std::string dumpOfModel(const ThwHTML& document, int format) {
    OrderedJson json = OrderedJson::object();
    json["name"] = Cp1252ToUtf8(document.Tree().Root().Caption());
    json["format"] = format;
    OrderedJson settings = OrderedJson::object();
    for (const SettingKey& row : kSettingsTable) {
        const std::string text = row.kind == SettingKey::Kind::Colour
                                     ? ColorToText(document.GetColor(row.index))
                                 : row.kind == SettingKey::Kind::Text ? document.GetStringValue(row.index)
                                                                      : document.GetSetting(row.index);
        settings[row.key] = Cp1252ToUtf8(text);
    }
    json["settings"] = std::move(settings);
    json["items"] = itemsAsModel(document.Tree().Root());
    OrderedJson variables = OrderedJson::array();
    for (int index = 0; index < document.Variables().Count(); ++index) {
        const VarEntry& entry = document.Variables().Entry(index);
        variables.push_back({{"name", Cp1252ToUtf8(entry.Name)}, {"value", Cp1252ToUtf8(entry.Data.Value)}});
    }
    json["variables"] = std::move(variables);
    return json.dump(2) + "\n";
}

// A document of random shape whose texts take every byte but NUL (control characters, quotes,
// backslashes, the upper half of Windows-1252).
void fillRandomly(EngineDocument& engine, unsigned seed) {
    std::mt19937 random(seed);
    const auto text = [&random] {
        std::string bytes(random() % 12, ' ');
        for (char& c : bytes) {
            c = static_cast<char>(1 + random() % 255);
        }
        return bytes;
    };
    engine.tree.SetCaption(engine.tree.Root(), text());
    std::vector<MenuItem*> parents{&engine.tree.Root()};
    const int items = static_cast<int>(random() % 60);
    for (int i = 0; i < items; ++i) {
        MenuItem& parent = *parents[random() % parents.size()];
        MenuItem& item = engine.add(parent, text(), text(), text(), text());
        if (item.Depth() < 5) {
            parents.push_back(&item);
        }
    }
    for (int index = 1; index <= ThwHTML::kStringCount; ++index) {
        engine.document.SetStringValue(index, text());
    }
    for (int index = 1; index <= ThwHTML::kColorCount; ++index) {
        engine.document.SetColor(index, static_cast<TColor>(random()));
    }
    engine.document.SetSetting(ThwHTML::kSettingTemplate, text());
    const int variables = static_cast<int>(random() % 4);
    for (int i = 0; i < variables; ++i) {
        engine.document.Variables().Add(text(), text() + "\r\n" + text(), false);
    }
}

TEST(JsonDocument, TheWriterWritesWhatTheJsonLibraryDumpsAndTheReaderReadsItBack) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        EngineDocument original;
        fillRandomly(original, seed);
        const std::string text = jsonDocumentText(original.document, 1);
        ASSERT_EQ(text, dumpOfModel(original.document, 1));

        EngineDocument read;
        readJsonDocument(text, read.document);
        read.tree.SetCaption(read.tree.Root(), original.tree.Root().Caption().str());
        EXPECT_EQ(jsonDocumentText(read.document, 1), text);
    }
}

// The writer copies runs of plain ASCII eight bytes at a time: every byte that JSON escapes or
// that Windows-1252 to UTF-8 changes, and their plain neighbours, at every place of the first
// three words of a text, and in a text longer than the writer's chunk.
TEST(JsonDocument, TheWriterFindsEveryByteToChangeWhereverItStandsInARunOfPlainText) {
    const std::string bytes[] = {"\x01", "\x1F", " ",    "!",    "\"",   "#",    "[",
                                 "\\",   "]",    "\x7F", "\x80", "\x85", "\xFC", "\xFF"};
    for (const std::string& byte : bytes) {
        for (std::size_t length = 1; length <= 24; ++length) {
            SCOPED_TRACE(testing::Message()
                         << "byte " << static_cast<int>(static_cast<unsigned char>(byte[0])) << ", length "
                         << length);
            EngineDocument engine;
            for (std::size_t at = 0; at < length; ++at) {
                std::string text(length, 'a');
                text.replace(at, 1, byte);
                engine.add(engine.tree.Root(), text, text + "x", "", "");
            }
            ASSERT_EQ(jsonDocumentText(engine.document, 1), dumpOfModel(engine.document, 1));
        }
    }
    EngineDocument large;
    large.add(large.tree.Root(), std::string(3 << 20, 'a') + "\xFC\"", "a", "", "");
    EXPECT_EQ(jsonDocumentText(large.document, 1), dumpOfModel(large.document, 1));
}

// The menu of a document as one line: captions, children in brackets.
std::string outline(const MenuItem& parent) {
    std::string text;
    for (int position = 0; position < parent.ChildCount(); ++position) {
        const MenuItem& item = *parent.Child(position);
        text += (position > 0 ? " " : "") + item.Caption().str() + "|" + item.Data()->Link.str();
        if (item.HasChildren()) {
            text += "(" + outline(item) + ")";
        }
    }
    return text;
}

TEST(JsonDocument, OfAKeyGivenTwiceTheLastValueCounts) {
    struct Case {
        const char* json;
        const char* menu;
        const char* title;
        const char* font;
        int variables;
    };
    const Case cases[] = {
        {R"({"items": [{"caption": "A"}], "items": [{"caption": "B"}]})", "B|", "", "", 0},
        {R"({"settings": {"Title": "a", "Font": "f"}, "settings": {"Title": "b"}})", "", "b", "", 0},
        {R"({"settings": {"Title": 5, "Title": "gut"}})", "", "gut", "", 0},
        {R"({"items": [{"caption": "x", "children": [{"caption": "c1"}], "link": "l",
                        "caption": "y", "children": [{"caption": "c2"}]}]})",
         "y|l(c2|)", "", "", 0},
        {R"({"variables": [{"name": "a"}], "variables": [{"name": "b", "value": 1, "value": "v"}]})", "", "",
         "", 1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.json);
        EngineDocument engine;
        readJsonDocument(row.json, engine.document);
        EXPECT_EQ(outline(engine.tree.Root()), row.menu);
        EXPECT_EQ(engine.document.GetStringValue(1), row.title);
        EXPECT_EQ(engine.document.GetStringValue(2), row.font);
        EXPECT_EQ(engine.document.Variables().Count(), row.variables);
    }
}

// The byte at which the JSON library's own parser gives up on text, as the program reports it.
std::size_t syntaxErrorByte(const std::string& text) {
    try {
        const OrderedJson parsed = OrderedJson::parse(text);
        static_cast<void>(parsed);
    } catch (const OrderedJson::parse_error& failure) {
        return failure.byte;
    }
    return 0;
}

TEST(JsonDocument, TextThatIsNoJsonIsReportedAsSuchWhereverItsContentGoesWrongFirst) {
    const char* const cases[] = {
        R"({"bogus": 1, "items": [)",
        R"({"items": [{"caption": 5}], "settings": {} }x)",
        R"([1, 2)",
        R"({"items": [{"caption": "\u00fc", "link": "\ud800"}]})",
    };
    for (const std::string text : cases) {
        SCOPED_TRACE(text);
        const std::size_t expected = syntaxErrorByte(text);
        ASSERT_GT(expected, 0u);
        EngineDocument engine;
        try {
            readJsonDocument(text, engine.document);
            ADD_FAILURE() << "read without a syntax error";
        } catch (const JsonSyntaxError& failure) {
            EXPECT_EQ(failure.byte(), expected);
        }
    }
}

TEST(JsonDocument, ANumberTooLargeForTheParserIsNoJsonEither) {
    EngineDocument engine;
    EXPECT_THROW(readJsonDocument(R"({"format": 1e999, "items": []})", engine.document), JsonSyntaxError);
}

TEST(JsonDocument, AMenuDeeperThanAnyProjectIsRefusedWithoutRecursion) {
    // Items nested far deeper than the limit: the reader stops at the limit and names the list.
    std::string json = R"({"items": )";
    const int depth = 100000;
    for (int i = 0; i < depth; ++i) {
        json += R"([{"children": )";
    }
    json += "[]";
    for (int i = 0; i < depth; ++i) {
        json += "}]";
    }
    json += "}";
    EngineDocument engine;
    try {
        readJsonDocument(json, engine.document);
        ADD_FAILURE() << "read a menu deeper than " << kMaxJsonMenuDepth;
    } catch (const JsonDocumentError& failure) {
        std::string list = "items";
        for (int i = 0; i < kMaxJsonMenuDepth; ++i) {
            list += "[0].children";
        }
        EXPECT_EQ(failure.what(),
                  "Das Men\u00FC hat mehr als 256 Ebenen; so tiefe Men\u00FCs kann kein Projekt halten (" +
                      list + ").");
    }
}

} // namespace
