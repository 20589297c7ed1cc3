// A JSON project for the worked set whose files can be told apart by their title.
#pragma once

#include <string>

// topCount top items with one child each, so that the worked set makes the main file and topCount
// sub-menu files, each showing title in its header.
inline std::string ProjectTitled(const std::string& title, int topCount) {
    std::string items;
    for (int i = 1; i <= topCount; ++i) {
        items += std::string(i == 1 ? "" : ",") + R"({"caption": "T)" + std::to_string(i) +
                 R"(", "children": [{"caption": "S"}]})";
    }
    return R"({"settings": {"Title": ")" + title + R"(", "Template": "worked"}, "items": [)" + items + "]}";
}
