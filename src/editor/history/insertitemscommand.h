// Menu items with their sub-trees inserted together, pasted or duplicated, as one undo step.
#pragma once

#include "documentcommand.h"
#include "hwhtml.h"
#include "menutree.h"

#include <memory>
#include <vector>

class Host;

// A document of its own that holds the items to insert: read from the clipboard, or copied from
// the document. Only its items count.
struct ItemSource {
    explicit ItemSource(Host& host)
        : document(tree, host, {}) {}
    MenuTree tree;
    ThwHTML document;
};

// Copies source with its sub-tree (captions, links, targets, link IDs) into document's tree,
// before the child now at position of parent (at the end when position >= ChildCount). Returns
// the copy.
MenuItem& copyMenuSubtree(const MenuItem& source, ThwHTML& document, MenuItem& parent, int position);

// Copies of the top items of source (each with its sub-tree) before the child now at position of
// parent; undone, they are detached, and redone, the very same items go back.
class InsertItemsCommand : public DocumentCommand {
public:
    InsertItemsCommand(const QString& name, ThwHTML& document, std::unique_ptr<ItemSource> source,
                       MenuItem& parent, int position);
    void redo() override;
    void undo() override;
    // The inserted top items; empty before the first redo.
    const std::vector<MenuItem*>& items() const { return m_items; }

private:
    ThwHTML& m_document;
    // Dropped once its items are copied.
    std::unique_ptr<ItemSource> m_source;
    MenuItem& m_parent;
    int m_position;
    std::vector<MenuItem*> m_items;
    std::vector<DetachedSubtree> m_undone;
};
