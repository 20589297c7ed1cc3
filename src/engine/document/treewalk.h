// A pre-order walk over the menu items below an item that knows each item's depth, without
// recursion (a tree may be deeper than the stack allows) and without walking up to count it.
#pragma once

#include "menutree.h"

#include <utility>
#include <vector>

// Calls visit(item, depth) for every item below top in pre-order, top's children having depth
// topDepth + 1. visit returns whether to go on into the item's children.
template <typename Visit>
void WalkItemsBelow(const MenuItem& top, int topDepth, Visit&& visit) {
    // Each entry: a parent and the position of its next child to visit.
    std::vector<std::pair<const MenuItem*, int>> path{{&top, 0}};
    while (!path.empty()) {
        auto& [parent, next] = path.back();
        if (next >= parent->ChildCount()) {
            path.pop_back();
            continue;
        }
        const MenuItem& item = *parent->Child(next++);
        const int depth = topDepth + static_cast<int>(path.size());
        if (visit(item, depth) && item.HasChildren()) {
            path.emplace_back(&item, 0);
        }
    }
}
