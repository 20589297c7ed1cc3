// A document's menu as Hugo menu entries, for a Hugo site's configuration.
#pragma once

#include "hugoconfigreader.h"
#include "hwhtml.h"

#include <string>

// The items in menu order as entries of the menu menuName: identifier (the item's place,
// "item-2-1"), name (the caption), url (the link, left out when empty), weight (the position
// among its siblings, from 1), parent (the parent's identifier) and params.target (when there
// is one), as a configuration in format that Hugo reads as its "menus" table. UTF-8.
std::string HugoMenuText(const ThwHTML& document, HugoConfigFormat format,
                         const std::string& menuName = "main");
