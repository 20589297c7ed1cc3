// The lines an item's snippet gives within one generation. An item's snippet, href and link data
// are the same in every file in which it appears, so each is made once and then copied; a menu of
// a hundred top items otherwise substitutes each top item once per sub-menu file.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class MenuItem;

class EmittedItems {
public:
    enum Kind { MenuPoint, Open, Parent };

    struct Emission {
        bool useHref = false;
        std::string href;
        std::vector<std::string> lines;
    };

    void Remember(const MenuItem& item, Kind kind, Emission emission) {
        m_items[&item][kind] = std::move(emission);
    }

    // What was remembered for the item as that kind with that href, or null. Only reads, so
    // several threads may ask at once once the remembering is done.
    const std::vector<std::string>* Find(const MenuItem& item, Kind kind, bool useHref,
                                         const std::string& href) const {
        const auto found = m_items.find(&item);
        if (found == m_items.end() || !found->second[kind]) {
            return nullptr;
        }
        const Emission& emission = *found->second[kind];
        if (emission.useHref != useHref || (useHref && emission.href != href)) {
            return nullptr;
        }
        return &emission.lines;
    }

private:
    std::unordered_map<const MenuItem*, std::array<std::optional<Emission>, 3>> m_items;
};
