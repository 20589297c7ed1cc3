// The placeholders that an item's snippet holds, in the order in which they are replaced, and the
// item's value for each. The one table that both the step-by-step substitution and the prepared
// snippets read: a new item placeholder is one more row.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

class MenuItem;
struct TMTItem;

// An item as one snippet shows it: with the href it links to in this file.
struct ItemSubject {
    const MenuItem& item;
    const TMTItem& record;
    bool useHref;
    const std::string& href;
    std::string_view linkId; // the run's link ID of the item (MenuFileNames::LinkId)
};

struct ItemPlaceholder {
    std::string_view search;
    // The value, pointing into the item or href; valid as long as they are.
    std::string_view (*value)(const ItemSubject& subject);
};

inline constexpr std::size_t kItemPlaceholderCount = 7;
extern const std::array<ItemPlaceholder, kItemPlaceholderCount> kItemPlaceholders;

using ItemValues = std::array<std::string_view, kItemPlaceholderCount>;
ItemValues ItemValuesOf(const ItemSubject& subject);
