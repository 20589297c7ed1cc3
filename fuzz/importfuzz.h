// What every import fuzz target does with a reader's menu: put it into a document, as the
// import does. A reader may refuse its input only with ImportError; anything else it throws, a
// crash, or a menu deeper than a project can hold is a finding.
#pragma once

#include "fuzzhost.h"
#include "hwhtml.h"
#include "importbuilder.h"
#include "importedmenu.h"

#include <cstdlib>
#include <functional>

inline int depthOf(const std::vector<ImportedItem>& items) {
    int deepest = 0;
    std::vector<std::pair<const std::vector<ImportedItem>*, int>> pending{{&items, 1}};
    while (!pending.empty()) {
        const auto [list, depth] = pending.back();
        pending.pop_back();
        for (const ImportedItem& item : *list) {
            deepest = std::max(deepest, depth);
            pending.emplace_back(&item.children, depth + 1);
        }
    }
    return deepest;
}

inline void FuzzImport(const std::function<ImportedMenu()>& read) {
    ImportedMenu menu;
    try {
        menu = read();
    } catch (const ImportError&) {
        return;
    }
    if (depthOf(menu.items) > kMaxImportDepth) {
        std::abort();
    }
    FuzzHost host;
    MenuTree tree;
    ThwHTML document(tree, host, {});
    BuildImportedMenu(menu.items, document);
}
