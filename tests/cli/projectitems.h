// Random menus as the items of a JSON project, and a project's items as the tree text of
// randommenu.h, for the tests of import and export.
#pragma once

#include "../engine/exchange/randommenu.h"

#include <nlohmann/json.hpp>

inline nlohmann::ordered_json ItemsJson(const std::vector<RandomItem>& items) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const RandomItem& item : items) {
        list.push_back({{"caption", item.caption.text},
                        {"link", item.link},
                        {"target", item.target},
                        {"children", ItemsJson(item.children)}});
    }
    return list;
}

inline std::vector<ImportedItem> ItemsOf(const nlohmann::json& list) {
    std::vector<ImportedItem> items;
    for (const auto& entry : list) {
        items.push_back({entry.value("caption", ""), entry.value("link", ""), entry.value("target", ""),
                         ItemsOf(entry.value("children", nlohmann::json::array()))});
    }
    return items;
}
