// Building Hugo's menu tree from its entries, without recursion: a cycle of parents or a chain of
// a million of them is found in one pass each.
#include "hugomenu.h"

#include <algorithm>
#include <unordered_map>

namespace {

// Stands for "no parent" in parentOf and ends the walks upwards. It is the largest value of the
// type, so it cannot be the index of a real entry.
constexpr std::size_t kTop = static_cast<std::size_t>(-1);

// The lookup of parents, the check for duplicates and the messages all use this name, so two
// entries without identifier but with the same name count as duplicates.
std::string identifierOf(const HugoMenuEntry& entry) {
    return entry.identifier.empty() ? entry.name : entry.identifier;
}

// The name wins when there is one; pageRef serves only a nameless entry. "/posts/first.md/" loses
// its last slash, then all up to the slash before "first.md", then the extension, and gives
// "first".
std::string captionOf(const HugoMenuEntry& entry) {
    if (!entry.name.empty() || entry.pageRef.empty()) {
        return entry.name;
    }
    std::string_view ref = entry.pageRef;
    while (!ref.empty() && ref.back() == '/') {
        ref.remove_suffix(1);
    }
    std::string_view last =
        ref.substr(ref.find_last_of('/') == std::string_view::npos ? 0 : ref.find_last_of('/') + 1);
    // A dot at the very start is no extension: ".notes" stays whole where cutting would leave
    // nothing.
    if (const std::size_t dot = last.rfind('.'); dot != std::string_view::npos && dot > 0) {
        last = last.substr(0, dot);
    }
    return std::string(last);
}

// Hugo's order of siblings.
bool entryBefore(const HugoMenuEntry& a, const HugoMenuEntry& b) {
    // Weight 0 goes behind any other weight, negative ones included: -1, 5, 10, 0. Testing both
    // sides for 0 only after the weights proved different keeps the order consistent, as sorting
    // requires.
    if (a.weight != b.weight) {
        if (a.weight == 0) {
            return false;
        }
        if (b.weight == 0) {
            return true;
        }
        return a.weight < b.weight;
    }
    if (a.name != b.name) {
        return a.name < b.name;
    }
    return identifierOf(a) < identifierOf(b);
}

} // namespace

ImportedMenu HugoMenuTree(const std::vector<HugoMenuEntry>& entries, const std::string& sourceName) {
    ImportedMenu menu;
    std::unordered_map<std::string, std::size_t> byIdentifier;
    std::vector<std::size_t> duplicates;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        // try_emplace keeps the first entry under an identifier and reports the later ones, which
        // remain in the tree but are never found as a parent.
        if (!byIdentifier.try_emplace(identifierOf(entries[index]), index).second) {
            duplicates.push_back(index);
        }
    }
    std::vector<std::size_t> parentOf(entries.size(), kTop);
    std::vector<bool> parentMissing(entries.size(), false);
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const std::string& parent = entries[index].parent;
        if (parent.empty()) {
            continue;
        }
        const auto found = byIdentifier.find(parent);
        if (found == byIdentifier.end()) {
            // parentOf stays kTop, so the entry lands at the top. The finding has to wait until
            // places are known.
            parentMissing[index] = true;
        } else {
            parentOf[index] = found->second;
        }
    }
    // Each entry's depth, found by walking up until a known depth: 0 unknown, -1 on the walk now.
    std::vector<int> depth(entries.size(), 0);
    // The vectors here run parallel to entries and share its indexes. A walk stops at the top, at
    // an entry of known depth, or at one it has itself marked -1. An entry joins a chain only
    // once, so all walks together take linear time.
    for (std::size_t start = 0; start < entries.size(); ++start) {
        std::vector<std::size_t> chain;
        std::size_t at = start;
        while (at != kTop && depth[at] == 0) {
            depth[at] = -1;
            chain.push_back(at);
            at = parentOf[at];
        }
        if (at != kTop && depth[at] == -1) {
            // The chain may lead into a cycle without being part of it. If A's parent is B, B's is
            // C and C's is B, the chain is A, B, C and the walk stops at B: the message names "B"
            // and "C" but not A.
            const auto cycleStart = std::find(chain.begin(), chain.end(), at);
            std::string names;
            for (auto member = cycleStart; member != chain.end(); ++member) {
                names += (names.empty() ? "\"" : ", \"") + identifierOf(entries[*member]) + "\"";
            }
            throw ImportError(Message(MessageId::ImportHugoParentCycle, {sourceName, names}));
        }
        // The chain runs from the starting entry upwards, so it is numbered from its far end. For
        // leaf, middle, top with nothing known above, top gets 1, middle 2 and leaf 3; had the
        // walk met an entry of depth 4, numbering would go on from 5.
        int below = at == kTop ? 0 : depth[at];
        for (auto member = chain.rbegin(); member != chain.rend(); ++member) {
            depth[*member] = ++below;
        }
    }
    std::vector<std::vector<std::size_t>> childrenOf(entries.size());
    std::vector<std::size_t> top;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        // Checked before places are built, since each place is a copy of the parent's path plus
        // one number: the limit on depth also limits that copying.
        if (depth[index] > kMaxImportDepth) {
            throw ImportError(
                Message(MessageId::ImportTooDeep, {sourceName, std::to_string(kMaxImportDepth),
                                                   "\"" + identifierOf(entries[index]) + "\""}));
        }
        (parentOf[index] == kTop ? top : childrenOf[parentOf[index]]).push_back(index);
    }
    const auto sorted = [&](std::vector<std::size_t>& siblings) {
        // Entries equal in weight, name and identifier keep the order of the configuration,
        // because the sort is stable.
        std::stable_sort(siblings.begin(), siblings.end(),
                         [&](std::size_t a, std::size_t b) { return entryBefore(entries[a], entries[b]); });
    };
    // Places first, top-down, so that findings can name them; then the items, bottom-up.
    std::vector<std::vector<int>> places(entries.size());
    std::vector<std::size_t> pending;
    sorted(top);
    for (std::size_t position = 0; position < top.size(); ++position) {
        places[top[position]] = {static_cast<int>(position)};
        pending.push_back(top[position]);
    }
    std::vector<std::size_t> order;
    while (!pending.empty()) {
        const std::size_t index = pending.back();
        pending.pop_back();
        order.push_back(index);
        // Siblings must be sorted before they are numbered, as a place is made of positions in the
        // final order. The third child of the first top entry gets {0, 2}.
        sorted(childrenOf[index]);
        for (std::size_t position = 0; position < childrenOf[index].size(); ++position) {
            const std::size_t child = childrenOf[index][position];
            places[child] = places[index];
            places[child].push_back(static_cast<int>(position));
            pending.push_back(child);
        }
    }
    std::vector<ImportedItem> built(entries.size());
    // order lists a parent ahead of its children, so going through it backwards completes the
    // children first. Only then can they be moved into the parent, whole subtrees at a time and
    // without recursion.
    for (auto index = order.rbegin(); index != order.rend(); ++index) {
        const HugoMenuEntry& entry = entries[*index];
        ImportedItem& item = built[*index];
        item.caption = captionOf(entry);
        item.link = entry.url.empty() ? entry.pageRef : entry.url;
        item.target = entry.target;
        for (const std::size_t child : childrenOf[*index]) {
            item.children.push_back(std::move(built[child]));
        }
    }
    for (const std::size_t index : top) {
        menu.items.push_back(std::move(built[index]));
    }
    // Findings come in the order of the configuration, those for unknown parents ahead of those
    // for duplicates. Each entry has a place by now, since cycles, which no walk from the top
    // would reach, were refused earlier.
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (parentMissing[index]) {
            const std::string place = ItemPlace(places[index]);
            menu.findings.push_back(
                {place, Message(MessageId::ImportHugoUnknownParent, {place, entries[index].parent})});
        }
    }
    for (const std::size_t index : duplicates) {
        const std::string place = ItemPlace(places[index]);
        menu.findings.push_back({place, Message(MessageId::ImportHugoDuplicateIdentifier,
                                                {place, identifierOf(entries[index])})});
    }
    return menu;
}
