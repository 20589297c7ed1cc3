// The undo steps of the menu tree: items added, renamed, deleted and moved, link and target
// stored. Every item a step names stays alive while the step exists: a deleted or un-added
// item is detached from the tree, not destroyed, and the step that detached it owns it.
#pragma once

#include "documentcommand.h"
#include "menutree.h"

#include <string>

class ThwHTML;

// A new item with its empty record as the last child of parent. The first caption given to the
// item while the add is the latest step joins the add, so that adding an item and typing its
// caption is one step.
class AddItemCommand : public DocumentCommand {
public:
    AddItemCommand(ThwHTML& document, MenuItem& parent, std::string caption, bool subMenu);
    void redo() override;
    void undo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;
    // The added item; null before the first redo.
    MenuItem* item() const { return m_item; }

private:
    QString stepName() const;

    ThwHTML& m_document;
    MenuItem& m_parent;
    std::string m_caption;
    bool m_subMenu;
    bool m_captionJoined = false;
    int m_position = 0;
    MenuItem* m_item = nullptr;
    DetachedSubtree m_undone;
};

class RenameItemCommand : public DocumentCommand {
public:
    RenameItemCommand(MenuTree& tree, MenuItem& item, std::string caption);
    void redo() override;
    void undo() override;
    // Shared with AddItemCommand, which takes in the caption of the item it added.
    int id() const override;
    const MenuItem& renamedItem() const { return m_item; }
    const std::string& caption() const { return m_after; }

private:
    MenuTree& m_tree;
    MenuItem& m_item;
    std::string m_before;
    std::string m_after;
};

// The item with its whole sub-tree, every caption, link, target and link ID kept for the undo.
// cut: the item went to the clipboard, and the step is named after the cut.
class DeleteItemCommand : public DocumentCommand {
public:
    DeleteItemCommand(MenuTree& tree, MenuItem& item, bool cut = false);
    void redo() override;
    void undo() override;
    // The items below the deleted one.
    int descendantCount() const { return m_descendants; }

private:
    MenuTree& m_tree;
    MenuItem& m_item;
    MenuItem& m_parent;
    int m_position;
    int m_descendants = 0;
    DetachedSubtree m_deleted;
};

// A move as the engine's Move does it: before the child now at toPosition of toParent.
class MoveItemCommand : public DocumentCommand {
public:
    MoveItemCommand(MenuTree& tree, MenuItem& item, MenuItem& toParent, int toPosition);
    void redo() override;
    void undo() override;

private:
    MenuTree& m_tree;
    MenuItem& m_item;
    MenuItem& m_fromParent;
    int m_fromPosition;
    MenuItem& m_toParent;
    int m_toPosition;
};

// "URL:" and "Targetframe" stored into an item's record; named after what of the two changed.
class ItemLinkCommand : public DocumentCommand {
public:
    ItemLinkCommand(MenuItem& item, std::string link, std::string target);
    void redo() override;
    void undo() override;

private:
    void store(const std::string& link, const std::string& target);

    MenuItem& m_item;
    std::string m_linkBefore;
    std::string m_targetBefore;
    std::string m_link;
    std::string m_target;
};

// Where a step puts item back so that it stands at position among parent's children again, in
// the engine's Move convention (the destination counted before the move).
int movePositionToRestore(const MenuItem& item, const MenuItem& parent, int position);
