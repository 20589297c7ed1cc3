// Menu items as JSON on their own, as the editor's clipboard carries them: the same text as the
// items of "show", read back into the same sub-trees, a whole document's items too, and clear
// failures for text of another shape.
#include "enginedocument.h"
#include "jsondocument.h"
#include "jsonitems.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

// A small menu: "Start", "Über uns" with "Team" (which has "Leute") and "Chronik", "Kontakt".
void fill(EngineDocument& menu) {
    MenuItem& root = menu.tree.Root();
    menu.add(root, "Start", "index.htm", "", "7");
    MenuItem& about = menu.add(root,
                               "\xDC"
                               "ber uns",
                               "ueber.htm", "haupt");
    MenuItem& team = menu.add(about, "Team", "team.htm");
    menu.add(team, "Leute \"alle\"", "leute.htm");
    menu.add(about, "Chronik");
    menu.add(root, "Kontakt", "kontakt.htm");
}

std::vector<std::string> captionsInOrder(const MenuTree& tree) {
    std::vector<std::string> captions;
    tree.ForEachPreOrder([&captions](const MenuItem& item) {
        captions.push_back(
            std::to_string(item.Depth()) + " " + item.Caption().str() + " " +
            (item.Data() != nullptr
                 ? item.Data()->Link.str() + "|" + item.Data()->Target.str() + "|" + item.Data()->LinkID.str()
                 : std::string("-")));
    });
    return captions;
}

TEST(JsonItemsTest, TheItemsTextIsTheItemsOfShow) {
    EngineDocument menu;
    fill(menu);
    MenuItem& root = menu.tree.Root();
    std::vector<const MenuItem*> all;
    for (int position = 0; position < root.ChildCount(); ++position) {
        all.push_back(root.Child(position));
    }
    const nlohmann::ordered_json document = nlohmann::ordered_json::parse(jsonDocumentText(menu.document, 1));
    EXPECT_EQ(nlohmann::ordered_json::parse(jsonItemsText(all)), document["items"]);
    // The layout of show: the same dump, two blanks per level.
    EXPECT_EQ(jsonItemsText(all), document["items"].dump(2) + "\n");
    // One item with its sub-tree: the second of the list.
    EXPECT_EQ(nlohmann::ordered_json::parse(jsonItemsText({root.Child(1)})),
              nlohmann::ordered_json::array({document["items"][1]}));
    EXPECT_EQ(jsonItemsText({}), "[]\n");
}

TEST(JsonItemsTest, ItemsReadBackAsTheSameSubTrees) {
    EngineDocument menu;
    fill(menu);
    MenuItem& root = menu.tree.Root();
    EngineDocument pasted;
    readJsonItems(jsonItemsText({root.Child(1), root.Child(2)}), pasted.document);
    EXPECT_EQ(captionsInOrder(pasted.tree),
              (std::vector<std::string>{"0 Unbenannt -",
                                        "1 \xDC"
                                        "ber uns ueber.htm|haupt|",
                                        "2 Team team.htm||", "3 Leute \"alle\" leute.htm||", "2 Chronik ||",
                                        "1 Kontakt kontakt.htm||"}));

    // A whole document as show prints it gives its items; settings and variables do not count.
    EngineDocument whole;
    readJsonItems(jsonDocumentText(menu.document, 1), whole.document);
    EXPECT_EQ(captionsInOrder(whole.tree), captionsInOrder(menu.tree));
}

struct FailureCase {
    const char* text;
    bool syntax;      // a JsonSyntaxError, else a JsonDocumentError
    std::size_t byte; // for a syntax error
};

TEST(JsonItemsTest, TextOfAnotherShapeFailsClearly) {
    const FailureCase cases[] = {
        {"", false, 0},
        {"   ", false, 0},
        {"\"Start\"", false, 0},
        {"42", false, 0},
        {"[{\"caption\": \"A\"}", true, 18},
        {"[{\"caption\": \"A\", }]", true, 19},
        {"[{\"caption\": 5}]", false, 0},
        {"[{\"titel\": \"A\"}]", false, 0},
        {"[\"A\"]", false, 0},
        {"[{\"caption\": \"\xE2\x82\xAC ist gut, \xE2\x9C\x93 nicht\"}]", false, 0},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.text);
        EngineDocument pasted;
        if (c.syntax) {
            try {
                readJsonItems(c.text, pasted.document);
                ADD_FAILURE() << "no syntax error";
            } catch (const JsonSyntaxError& failure) {
                EXPECT_EQ(failure.byte(), c.byte);
            }
        } else {
            EXPECT_THROW(readJsonItems(c.text, pasted.document), JsonDocumentError);
        }
    }
}

} // namespace
