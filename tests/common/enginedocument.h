// The engine in the test's own process: documents built and loaded with it, the project files it
// writes, and the field-by-field comparison of the program's JSON with such a document.
#pragma once

#include "colortext.h"
#include "cp1252.h"
#include "hwhtml.h"
#include "menuitems.h"
#include "recordinghost.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

struct EngineDocument {
    explicit EngineDocument(std::filesystem::path templatesFolder = {})
        : host(std::move(templatesFolder)) {}

    RecordingHost host;
    MenuTree tree;
    ThwHTML document{tree, host, {}};

    MenuItem& add(MenuItem& parent, const std::string& caption, const std::string& link = {},
                  const std::string& target = {}, const std::string& linkId = {}) {
        return AddMenuItem(document, parent, caption, link, target, linkId);
    }

    // The engine's messages as the program prints them: UTF-8, one a line.
    std::string messagesAsPrinted() const {
        std::string text;
        for (const std::string& message : host.messages) {
            text += Cp1252ToUtf8(message) + "\n";
        }
        return text;
    }
};

// The files a save in format writes at path: the project file, and for a text project its
// settings and variables files.
inline std::vector<std::filesystem::path> SavedFiles(const std::filesystem::path& path, int format) {
    std::vector<std::filesystem::path> files{path};
    if (format == FormatText) {
        files.push_back(std::filesystem::path(path).replace_extension(".pvs"));
        files.push_back(std::filesystem::path(path).replace_extension(".pvv"));
    }
    return files;
}

inline std::string Utf8(std::string_view cp1252) {
    return Cp1252ToUtf8(cp1252);
}

inline void ExpectItemsMatch(const nlohmann::json& items, const MenuItem& parent, const std::string& where) {
    ASSERT_TRUE(items.is_array()) << where;
    ASSERT_EQ(items.size(), static_cast<std::size_t>(parent.ChildCount())) << where;
    for (int position = 0; position < parent.ChildCount(); ++position) {
        const MenuItem& item = *parent.Child(position);
        const nlohmann::json& entry = items[static_cast<std::size_t>(position)];
        const std::string at = where + "[" + std::to_string(position) + "]";
        ASSERT_TRUE(entry.is_object()) << at;
        EXPECT_EQ(entry.size(), 5u) << at;
        EXPECT_EQ(entry.value("caption", "?"), Utf8(item.Caption())) << at;
        EXPECT_EQ(entry.value("link", "?"), Utf8(item.Data()->Link)) << at;
        EXPECT_EQ(entry.value("target", "?"), Utf8(item.Data()->Target)) << at;
        EXPECT_EQ(entry.value("linkId", "?"), Utf8(item.Data()->LinkID)) << at;
        ExpectItemsMatch(entry.value("children", nlohmann::json()), item, at + ".children");
    }
}

// Every field of the program's JSON against the engine's document: the root caption, the format
// number, the 18 settings in the table's order (colours as colour text), items and variables.
inline void ExpectJsonMatchesDocument(const nlohmann::ordered_json& json, const ThwHTML& document,
                                      int format) {
    ASSERT_TRUE(json.is_object());
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"name", "format", "settings", "items", "variables"}));
    EXPECT_EQ(json.value("name", "?"), Utf8(document.Tree().Root().Caption()));
    EXPECT_EQ(json.value("format", -1), format);

    const nlohmann::ordered_json& settings = json.at("settings");
    ASSERT_EQ(settings.size(), kSettingsTable.size());
    std::size_t row = 0;
    for (const auto& [key, value] : settings.items()) {
        const SettingKey& setting = kSettingsTable[row++];
        EXPECT_EQ(key, setting.key);
        std::string expected;
        switch (setting.kind) {
        case SettingKey::Kind::Colour:
            expected = ColorToText(document.GetColor(setting.index));
            break;
        case SettingKey::Kind::Text:
            expected = document.GetStringValue(setting.index);
            break;
        case SettingKey::Kind::Setting:
            expected = document.GetSetting(setting.index);
            break;
        }
        EXPECT_EQ(value, Utf8(expected)) << key;
    }

    ExpectItemsMatch(nlohmann::json::parse(json.at("items").dump()), document.Tree().Root(), "items");

    const nlohmann::ordered_json& variables = json.at("variables");
    ASSERT_EQ(variables.size(), static_cast<std::size_t>(document.Variables().Count()));
    for (int index = 0; index < document.Variables().Count(); ++index) {
        const VarEntry& entry = document.Variables().Entry(index);
        const nlohmann::ordered_json& variable = variables[static_cast<std::size_t>(index)];
        EXPECT_EQ(variable.size(), 2u);
        EXPECT_EQ(variable.value("name", "?"), Utf8(entry.Name));
        EXPECT_EQ(variable.value("value", "?"), Utf8(entry.Data.Value));
    }
}
