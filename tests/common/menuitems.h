// Adding a menu item to a document the way the loaders do: created, given its record, filled in.
#pragma once

#include "hwhtml.h"

#include <string>

inline MenuItem& AddMenuItem(ThwHTML& document, MenuItem& parent, const std::string& caption,
                             const std::string& link = {}, const std::string& target = {},
                             const std::string& linkId = {}) {
    MenuItem& item = document.Tree().AddChild(parent, caption);
    document.AttachItemData(item);
    item.Data()->Link = link;
    item.Data()->Target = target;
    item.Data()->LinkID = linkId;
    return item;
}
