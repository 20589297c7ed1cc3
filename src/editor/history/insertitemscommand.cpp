// Pasted or duplicated items as one undo step: copied in once, then detached and reattached.
#include "insertitemscommand.h"

#include <utility>

namespace {

// What the copies keep: every item and its texts.
std::size_t copiedBytes(const MenuTree& tree) {
    // An estimate from object sizes and text lengths: an item with a 5-byte caption and no record
    // counts sizeof(MenuItem) + sizeof(MenuItem*) + 5.
    std::size_t bytes = 0;
    tree.ForEachPreOrder([&bytes](const MenuItem& item) {
        bytes += sizeof(MenuItem) + sizeof(MenuItem*) + item.Caption().size();
        if (const TMTItem* record = item.Data()) {
            bytes += sizeof(TMTItem) + record->Link.size() + record->Target.size() + record->LinkID.size();
        }
    });
    return bytes;
}

} // namespace

// The parent must lie outside source: child counts are read while copying, so the loop would meet
// its own copies.
MenuItem& copyMenuSubtree(const MenuItem& source, ThwHTML& document, MenuItem& parent, int position) {
    MenuTree& tree = document.Tree();
    const auto copyOne = [&tree, &document](const MenuItem& from, MenuItem& toParent, int at) -> MenuItem& {
        MenuItem& copy = tree.InsertChild(toParent, at, from.Caption().str());
        // Must come before the texts, which are written through copy.Data().
        document.AttachItemData(copy);
        if (const TMTItem* record = from.Data()) {
            copy.Data()->Link = record->Link.str();
            copy.Data()->Target = record->Target.str();
            copy.Data()->LinkID = record->LinkID.str();
        }
        return copy;
    };
    MenuItem& top = copyOne(source, parent, position);
    // Without recursion: a menu may be deeper than the stack allows.
    std::vector<std::pair<const MenuItem*, MenuItem*>> open{{&source, &top}};
    while (!open.empty()) {
        // Taken by value, because emplace_back below may move the vector's storage.
        const auto [from, to] = open.back();
        open.pop_back();
        for (int child = 0; child < from->ChildCount(); ++child) {
            MenuItem& copied = copyOne(*from->Child(child), *to, child);
            if (from->Child(child)->HasChildren()) {
                open.emplace_back(from->Child(child), &copied);
            }
        }
    }
    return top;
}

// The cost is set here because push adds it to the account before the first redo, and that redo
// gives up the source.
InsertItemsCommand::InsertItemsCommand(const QString& name, ThwHTML& document,
                                       std::unique_ptr<ItemSource> source, MenuItem& parent, int position)
    : DocumentCommand(name)
    , m_document(document)
    , m_source(std::move(source))
    , m_parent(parent)
    , m_position(position) {
    setMemoryCost(copiedBytes(m_source->tree));
}

void InsertItemsCommand::redo() {
    if (m_source) {
        const MenuItem& root = m_source->tree.Root();
        // Three copies at position 2 land at 2, 3 and 4, in source order.
        for (int index = 0; index < root.ChildCount(); ++index) {
            m_items.push_back(&copyMenuSubtree(*root.Child(index), m_document, m_parent, m_position + index));
        }
        // An empty m_source sends later redos to the reattaching branch. The pointers in m_items
        // stay in use, which relies on Reattach bringing the same items back.
        m_source.reset();
        return;
    }
    // Ascending order keeps each target position valid, since the earlier items are already in
    // place.
    for (std::size_t index = 0; index < m_undone.size(); ++index) {
        m_document.Tree().Reattach(m_undone[index], m_parent, m_position + static_cast<int>(index));
    }
    m_undone.clear();
}

void InsertItemsCommand::undo() {
    // The last first, so that each comes off the end of the inserted run.
    std::vector<DetachedSubtree> detached(m_items.size());
    // Counts from size down to 1 and uses index - 1, so the unsigned index never wraps; detached
    // keeps the original order for redo.
    for (std::size_t index = m_items.size(); index > 0; --index) {
        detached[index - 1] = m_document.Tree().Detach(*m_items[index - 1]);
    }
    m_undone = std::move(detached);
}
