// A document that uses what the formats hold: two menu levels (optionally a third), texts outside
// ASCII, named and numbered colours, link IDs, a multi-line variable. Kept once as a table, from
// which the test builds both the JSON the tool reads and the same document in the engine.
#pragma once

#include "enginedocument.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// One row of the menu, in the order the tree reads from top to bottom. A depth of 1 is a top item,
// and a deeper row belongs to the nearest row above that is one level shallower. A row may
// therefore go at most one level deeper than the row before it.
struct RichItem {
    int depth;
    const char* caption; // Windows-1252
    const char* link;
    const char* target;
    const char* linkId;
};

struct RichColour {
    int index;
    const char* text; // as the JSON gives it
    TColor value;
};

struct RichText {
    // Counted separately for settings and layout texts: 1 stands for a layout text in one row and
    // a setting in another, so isSetting must be looked at first.
    int index;
    bool isSetting; // document setting (Template, Filename, fileext) or layout text
    const char* value;
};

struct RichVariable {
    const char* name;
    const char* value;
};

inline std::vector<RichItem> RichItems(bool withThirdLevel) {
    std::vector<RichItem> items{
        {1, "Start", "index.htm", "", "child1"},   {1, "K\xE4se & \x80", "k\xE4se.htm", "main", "child2"},
        {2, "Gouda \xB6 alt", "", "", "child2,1"}, {2, "Emmentaler", "emm.htm", "_blank", "child2,2"},
        {1, "\x84Kontakt\x93", "", "", "child3"},
    };
    if (withThirdLevel) {
        // Position 4 lies between Emmentaler and Kontakt, so depth 3 makes this a child of
        // Emmentaler, in line with its link ID. At the end of the list it would follow a top item
        // and skip a level.
        items.insert(items.begin() + 4, RichItem{3, "Tief", "tief.htm", "", "child2,2,1"});
    }
    return items;
}

// text and value must name the same colour, since one goes into the JSON and the other into the
// engine: decimal 16711680 is 0x00FF0000.
inline const std::vector<RichColour> RichColours{
    {1, "clred", 0x000000FF},
    {2, "$00123456", 0x00123456},
    {3, "clWindowText", static_cast<TColor>(0x80000008u)},
    {6, "16711680", 0x00FF0000},
};

// The first literal is split because a hex escape takes in every hex digit after it, and the e
// would become part of \xDF.
inline const std::vector<RichText> RichTexts{
    {1, false,
     "Gr\xFC\xDF"
     "e"},
    {2, false, "Arial"},
    {8, false, "<hr class=\"trenner\">"},
    {1, true, "worked"},
    {2, true, "/srv/www/men\xFC.htm"},
    {3, true, "shtml"},
};

inline const std::vector<RichVariable> RichVariables{
    {"Logo", "<img src=\"logo.png\">"},
    {"Fu\xDF", "Zeile 1\r\nZeile 2"},
    {"Leer", ""},
};

inline nlohmann::ordered_json RichJson(bool withThirdLevel) {
    nlohmann::ordered_json settings = nlohmann::ordered_json::object();
    for (const RichColour& colour : RichColours) {
        settings[kSettingsTable[static_cast<std::size_t>(colour.index - 1)].key] = colour.text;
    }
    for (const RichText& text : RichTexts) {
        // Rows 0 to 6 are colours, layout texts start at row 7 and settings at row 15: text 8
        // lands in row 14, setting 1 in row 15.
        const std::size_t row = static_cast<std::size_t>(text.index - 1 + (text.isSetting ? 15 : 7));
        settings[kSettingsTable[row].key] = Utf8(text.value);
    }
    // Items nest by depth: a stack of the arrays that are open.
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    std::vector<nlohmann::ordered_json*> open{&items};
    for (const RichItem& item : RichItems(withThirdLevel)) {
        // Closes the arrays deeper than this item's parent. This also drops the pointers that the
        // next push_back could leave dangling when it moves the array's elements.
        open.resize(static_cast<std::size_t>(item.depth));
        nlohmann::ordered_json entry = {{"caption", Utf8(item.caption)},
                                        {"link", Utf8(item.link)},
                                        {"target", Utf8(item.target)},
                                        {"linkId", Utf8(item.linkId)},
                                        {"children", nlohmann::ordered_json::array()}};
        open.back()->push_back(entry);
        // push_back stored a copy, so the pointer must lead to the children of the stored element
        // and not to those of entry.
        open.push_back(&open.back()->back()["children"]);
    }
    nlohmann::ordered_json variables = nlohmann::ordered_json::array();
    for (const RichVariable& variable : RichVariables) {
        variables.push_back({{"name", Utf8(variable.name)}, {"value", Utf8(variable.value)}});
    }
    return {{"settings", settings}, {"items", items}, {"variables", variables}};
}

// Feeds the engine the Windows-1252 bytes unconverted, where RichJson turns them into UTF-8.
// Nothing is cleared first, so it expects a new EngineDocument.
inline void BuildRichDocument(EngineDocument& engine, bool withThirdLevel) {
    for (const RichColour& colour : RichColours) {
        engine.document.SetColor(colour.index, colour.value);
    }
    for (const RichText& text : RichTexts) {
        if (text.isSetting) {
            engine.document.SetSetting(text.index, text.value);
        } else {
            engine.document.SetStringValue(text.index, text.value);
        }
    }
    std::vector<MenuItem*> parents{&engine.tree.Root()};
    for (const RichItem& item : RichItems(withThirdLevel)) {
        // Same walk as in RichJson: after the cut, the last pointer is the parent, which is the
        // root for depth 1.
        parents.resize(static_cast<std::size_t>(item.depth));
        parents.push_back(&engine.add(*parents.back(), item.caption, item.link, item.target, item.linkId));
    }
    for (const RichVariable& variable : RichVariables) {
        engine.document.Variables().Add(variable.name, variable.value, false);
    }
}
