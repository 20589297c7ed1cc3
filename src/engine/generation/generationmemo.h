// What one generation works out once and then copies into every file: each item snippet prepared
// for its placeholders, an item's snippet with its placeholders replaced, and the file-wide substitution of a
// line when it does not depend on the file being written. A menu of a hundred top items otherwise substitutes
// each top item, and every header line, once per sub-menu file.
#pragma once

#include "preparedsnippet.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class MenuItem;

class GenerationMemo {
public:
    enum Kind { MenuPoint, Open, Parent };

    struct Emission {
        bool useHref = false;
        std::string href;
        std::vector<std::string> lines;
    };

    // The snippet (by the address of its lines) prepared for the item placeholders.
    void Prepare(const std::vector<std::string>& snippet, std::span<const std::string_view> searches,
                 bool lineConditions) {
        if (m_prepared.count(&snippet) == 0) {
            m_prepared.emplace(&snippet,
                               std::make_unique<PreparedSnippet>(snippet, searches, lineConditions));
        }
    }
    const PreparedSnippet* FindPrepared(const std::vector<std::string>& snippet) const {
        const auto found = m_prepared.find(&snippet);
        return found == m_prepared.end() ? nullptr : found->second.get();
    }

    // The item snippet of a kind at a level (by the level entry's address), once it was read.
    void RememberSnippet(const void* level, Kind kind, const std::vector<std::string>& snippet) {
        m_snippets[level][kind] = &snippet;
    }
    const std::vector<std::string>* FindSnippet(const void* level, Kind kind) const {
        const auto found = m_snippets.find(level);
        return found == m_snippets.end() ? nullptr : found->second[kind];
    }

    void RememberItem(const MenuItem& item, Kind kind, Emission emission) {
        m_items[&item][kind] = std::move(emission);
    }

    // What was remembered for the item as that kind with that href, or null.
    const std::vector<std::string>* FindItem(const MenuItem& item, Kind kind, bool useHref,
                                             const std::string& href) const {
        if (m_items.empty()) {
            return nullptr; // an all-in-one set remembers none
        }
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

    // The lines the items remembered so far give, for working out their file-wide substitution.
    template <typename Visit>
    void ForEachItemLine(Visit visit) const {
        for (const auto& [item, kinds] : m_items) {
            for (const auto& emission : kinds) {
                if (emission) {
                    for (const std::string& line : emission->lines) {
                        visit(line);
                    }
                }
            }
        }
    }

    // A line (one of the generation's snippet lines or remembered item lines, by the address of
    // its bytes, which no other line shares while the generation runs) whose file-wide
    // substitution gives the same text in every file.
    void RememberGlobal(const std::string& line, std::string result) {
        m_globals.emplace(line.data(), Global{line.size(), std::move(result)});
    }
    const std::string* FindGlobal(std::string_view line) const {
        const auto found = m_globals.find(line.data());
        return found == m_globals.end() || found->second.size != line.size() ? nullptr
                                                                             : &found->second.result;
    }

    // Everything here is only read once the generation's files are being built, so several threads
    // may ask at once.

private:
    std::unordered_map<const std::vector<std::string>*, std::unique_ptr<PreparedSnippet>> m_prepared;
    std::unordered_map<const void*, std::array<const std::vector<std::string>*, 3>> m_snippets;
    std::unordered_map<const MenuItem*, std::array<std::optional<Emission>, 3>> m_items;
    struct Global {
        std::size_t size; // the line's
        std::string result;
    };
    std::unordered_map<const char*, Global> m_globals;
};
