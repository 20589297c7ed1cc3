// The refusal of a menu whose texts hold a NUL byte, which would end the text for a browser.
#pragma once

#include "message.h"

#include <cstdint>
#include <optional>

class MenuTree;

// The message for the first item in menu order, down to maxLevel, whose caption, link or target
// holds a NUL byte; nothing when none does. The item is named by its position ("2.1": the second
// top-menu item's first child), as its caption may be what is wrong.
std::optional<Message> NulInMenuMessage(const MenuTree& tree, std::int32_t maxLevel);
