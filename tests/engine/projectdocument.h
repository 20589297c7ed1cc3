// A document over its own tree and a recording host, with helpers to build menus and to describe
// a tree compactly, for the project file tests.
#pragma once

#include "hwhtml.h"
#include "menuitems.h"
#include "recordinghost.h"

#include <filesystem>
#include <string>
#include <vector>

struct ProjectDocument {
    MenuTree tree;
    RecordingHost host;
    std::vector<bool> notifications;
    ThwHTML document{tree, host, [this](bool modified) { notifications.push_back(modified); }};

    MenuItem& add(MenuItem& parent, const std::string& caption, const std::string& link = {},
                  const std::string& target = {}, const std::string& linkId = {}) {
        return AddMenuItem(document, parent, caption, link, target, linkId);
    }
    MenuItem& top(const std::string& caption, const std::string& link = {}, const std::string& target = {}) {
        return add(tree.Root(), caption, link, target);
    }

    // One line per item below the root: two blanks per depth beyond 1, then caption|link|target.
    std::string outline() const {
        std::string text;
        tree.ForEachPreOrder([&text](MenuItem& item) {
            if (item.IsRoot()) {
                return;
            }
            text += std::string(static_cast<std::size_t>(2 * (item.Depth() - 1)), ' ') + item.Caption() +
                    "|" + item.Data()->Link + "|" + item.Data()->Target + "\n";
        });
        return text;
    }

    // Name=value lines of the variable list, in order.
    std::string variables() const {
        std::string text;
        for (int i = 0; i < document.Variables().Count(); ++i) {
            const VarEntry& entry = document.Variables().Entry(i);
            text += entry.Name + "=" + entry.Data.Value + "\n";
        }
        return text;
    }
};

inline std::filesystem::path ProjectFixture(const std::string& name) {
    return std::filesystem::path(PAVONET_TEST_DATA_DIR) / "projects" / name;
}
