// The menu tree: one root that stands for the document, and below it the menu items in menu order.
#pragma once

#include "itemtext.h"
#include "slotpool.h"
#include "textfile.h"
#include "textstore.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

// The link data of one menu item. The root has none.
struct TMTItem {
    ItemText Link;
    ItemText Target;
    ItemText LinkID;
};

class MenuTree;

class MenuItem {
public:
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    const ItemText& Caption() const { return m_caption; }
    // The record given by AttachItemData; null for the root and for an item not yet attached.
    TMTItem* Data() const { return m_hasData ? &m_data : nullptr; }
    MenuItem* Parent() const { return m_parent; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    bool HasChildren() const { return !m_children.empty(); }
    // The child at a position counted from 0; null outside the range.
    MenuItem* Child(int position) const {
        return position >= 0 && position < ChildCount() ? m_children[static_cast<std::size_t>(position)]
                                                        : nullptr;
    }
    // The position among its siblings, counted from 0; 0 for the root.
    int Position() const { return m_position; }
    // Root 0, top-menu items 1, their children 2.
    int Depth() const;
    // True when this item lies on the path from the root down to other (its parent, grandparent...).
    // An item is not its own ancestor.
    bool IsAncestorOf(const MenuItem* other) const;
    bool IsRoot() const { return m_parent == nullptr; }

    // Gives the item a new, empty record.
    void AttachData() {
        m_data = TMTItem();
        m_hasData = true;
    }
    // Releases the record; true when the item had one.
    bool ReleaseData() {
        const bool had = m_hasData;
        m_data = TMTItem();
        m_hasData = false;
        return had;
    }

private:
    friend class MenuTree;
    MenuItem(MenuItem* parent, ItemText caption)
        : m_caption(std::move(caption))
        , m_parent(parent) {}

    ItemText m_caption;
    // Held in the item itself: one allocation per item, which large menus load and free in bulk.
    // Mutable because the record is the item's payload; constness guards the tree's shape. An
    // item without a record keeps empty texts here (no allocation), beside a flag that packs
    // into the item's padding.
    mutable TMTItem m_data;
    MenuItem* m_parent;
    // Owned by the tree, which keeps the items in its pool.
    std::vector<MenuItem*> m_children;
    int m_position = 0;
    bool m_hasData = false;
};

// Told before and after every change of the tree's shape or captions; the editor's Qt model is one.
// Positions follow Qt's conventions: an insertion at position p puts the item before the child now
// at p; a move names the destination position among the destination's children before the move.
class MenuTreeObserver {
public:
    virtual ~MenuTreeObserver() = default;
    virtual void BeforeInsert(MenuItem& /*parent*/, int /*position*/) {}
    virtual void AfterInsert(MenuItem& /*parent*/, int /*position*/) {}
    // The children first..last (inclusive) of parent go, with their subtrees.
    virtual void BeforeRemove(MenuItem& /*parent*/, int /*first*/, int /*last*/) {}
    virtual void AfterRemove(MenuItem& /*parent*/, int /*first*/, int /*last*/) {}
    virtual void BeforeMove(MenuItem& /*fromParent*/, int /*fromPosition*/, MenuItem& /*toParent*/,
                            int /*toPosition*/) {}
    virtual void AfterMove(MenuItem& /*fromParent*/, int /*fromPosition*/, MenuItem& /*toParent*/,
                           int /*toPosition*/) {}
    virtual void BeforeCaptionChange(MenuItem& /*item*/) {}
    virtual void AfterCaptionChange(MenuItem& /*item*/) {}
    // The tree is being destroyed: the observer must not touch it (nor unregister) afterwards.
    virtual void TreeDestroyed() {}
};

// A sub-tree taken out of its tree by MenuTree::Detach: the items keep their captions and records
// (and stay where they are in memory, so that pointers to them stay good) until the sub-tree goes
// back with MenuTree::Reattach or is destroyed with this object. It must go before its tree.
class DetachedSubtree {
public:
    DetachedSubtree() = default;
    DetachedSubtree(const DetachedSubtree&) = delete;
    DetachedSubtree& operator=(const DetachedSubtree&) = delete;
    DetachedSubtree(DetachedSubtree&& other) noexcept { take(other); }
    DetachedSubtree& operator=(DetachedSubtree&& other) noexcept {
        if (this != &other) {
            Reset();
            take(other);
        }
        return *this;
    }
    ~DetachedSubtree() { Reset(); }

    bool Empty() const { return m_item == nullptr; }
    // The top item of the sub-tree (its parent is null while it is detached), or null.
    MenuItem* Item() const { return m_item; }
    // The number of items in it, its top item included.
    int Size() const { return m_size; }
    // Destroys the items (the removal hook is not called: they left the tree when detached).
    void Reset() noexcept;

private:
    friend class MenuTree;
    void take(DetachedSubtree& other) noexcept {
        m_tree = other.m_tree;
        m_item = other.m_item;
        m_size = other.m_size;
        other.m_tree = nullptr;
        other.m_item = nullptr;
        other.m_size = 0;
    }

    MenuTree* m_tree = nullptr;
    MenuItem* m_item = nullptr;
    int m_size = 0;
};

class MenuTree {
public:
    // Called for every item that leaves the tree (each item of a removed subtree, children before
    // their parent), so that the document can release its record and mark itself modified.
    using RemovalHook = std::function<void(MenuItem&)>;

    MenuTree();
    ~MenuTree();
    MenuTree(const MenuTree&) = delete;
    MenuTree& operator=(const MenuTree&) = delete;

    MenuItem& Root() { return *m_root; }
    const MenuItem& Root() const { return *m_root; }
    // Items in the whole tree, root included.
    int Count() const { return m_count; }
    // The item at an absolute index (pre-order, root 0), or null. Walks the tree: for loops over
    // all items use ForEachPreOrder instead.
    MenuItem* ItemAt(int absoluteIndex) const;

    // Calls visit for every item in pre-order (root first, every item before its children).
    // The tree must not change during the walk.
    void ForEachPreOrder(const std::function<void(MenuItem&)>& visit) const;

    void SetCaption(MenuItem& item, std::string caption);

    // Creates an item as the last child of parent.
    MenuItem& AddChild(MenuItem& parent, std::string caption);
    // Creates an item as the last child of item's parent (of the root itself when item is the root).
    MenuItem& AddSibling(MenuItem& item, std::string caption);
    // Creates an item before the child now at position (at the end when position >= ChildCount).
    MenuItem& InsertChild(MenuItem& parent, int position, std::string caption);
    // Creates an item as the last child of parent, with its record, for a load: the texts are
    // kept in the tree's text store rather than in an allocation each, or left where they are
    // when they lie in bytes given to KeepTexts.
    MenuItem& AddLoadedChild(MenuItem& parent, std::string_view caption, std::string_view link,
                             std::string_view target);
    // Moves the children of other's root, with everything below them, to the end of parent's
    // children, together with the storage they lie in (slots, texts, kept bytes), so that parts
    // of a load may be read into trees of their own on several threads and joined. The observers
    // hear of one insertion per child moved (Count includes all of them from the first on); the
    // removal hook is not called. other must have no detached subtree; it is left with nothing
    // but its root. A failure (no memory) changes neither tree.
    void AppendLoadedChildrenOf(MenuItem& parent, MenuTree& other);
    // Keeps bytes (a project file just read) for as long as loaded items may point into them,
    // that is until the tree is emptied, and returns where they now lie.
    std::string_view KeepTexts(FileBytes bytes);

    // Removes item with its subtree. The root cannot be removed (use RemoveChildren).
    void Remove(MenuItem& item);
    // Removes all children of item with their subtrees.
    void RemoveChildren(MenuItem& item);

    // Takes item with its subtree out of the tree without destroying anything: the observers hear
    // of a removal, the removal hook is not called (the records stay with the items), and the
    // items keep their memory, so that Reattach can put the very same items back (an undo).
    // Costs one walk over the subtree. The root cannot be detached: the result is then empty.
    DetachedSubtree Detach(MenuItem& item);
    // Puts a detached subtree of this tree back before the child now at position of parent (at
    // the end when position >= ChildCount); the observers hear of one insertion. Returns its top
    // item; subtree is left empty. Does nothing with an empty subtree or one of another tree.
    MenuItem* Reattach(DetachedSubtree& subtree, MenuItem& parent, int position);

    // Moves item (with its subtree) to toParent before the child now at toPosition (at the end when
    // toPosition >= ChildCount). Refuses, returning false, to move the root, to move an item into
    // its own subtree, or a move that changes nothing.
    bool Move(MenuItem& item, MenuItem& toParent, int toPosition);

    void SetRemovalHook(RemovalHook hook) { m_removalHook = std::move(hook); }
    // A first child usually brings siblings: starting with room for a few saves the list several
    // reallocations while a large menu loads.
    static constexpr std::size_t kFirstChildrenCapacity = 8;
    void AddObserver(MenuTreeObserver* observer);
    void RemoveObserver(MenuTreeObserver* observer);

private:
    friend class DetachedSubtree;
    void destroyDetached(MenuItem& item, int size) noexcept;
    // Nothing but the root is in the tree and nothing is detached: no item points into the
    // storage any more.
    bool storageUnused() const { return m_count == 1 && m_detachedCount == 0; }
    void releaseSubtree(MenuItem& item);
    // Destroys item and everything below it and gives their slots back to the pool.
    void destroySubtree(MenuItem& item);
    static void renumber(MenuItem& parent, int from);
    static int subtreeSize(const MenuItem& item);
    MenuItem& insertItem(MenuItem& parent, int position, ItemText caption);
    // Called when nothing but the root is left: the next items fill the memory in order again.
    void reuseStorage() noexcept;
    // text itself when the item will hold it in place or it lies in the bytes kept last,
    // otherwise its copy in the store.
    std::string_view keptOrStored(std::string_view text) {
        const std::less<const char*> before;
        if (text.size() <= ItemText::kInlineCapacity ||
            (!before(text.data(), m_keptBegin) && !before(m_keptEnd, text.data() + text.size()))) {
            return text;
        }
        return m_texts.Store(text);
    }

    // Declared first: the items live in them, so they go last.
    TextStore m_texts;
    std::vector<FileBytes> m_keptTexts;
    // Where the bytes kept last lie: the texts of a load point into them.
    const char* m_keptBegin = nullptr;
    const char* m_keptEnd = nullptr;
    SlotPool<MenuItem> m_pool;
    std::unique_ptr<MenuItem> m_root;
    int m_count = 1;
    // Items of detached subtrees not yet destroyed: their slots and texts must stay.
    int m_detachedCount = 0;
    RemovalHook m_removalHook;
    std::vector<MenuTreeObserver*> m_observers;
};

// Inline: a load calls it once per item.
inline MenuItem& MenuTree::AddLoadedChild(MenuItem& parent, std::string_view caption, std::string_view link,
                                          std::string_view target) {
    // Everything that may fail comes first: the texts (a failure leaves only unused bytes in the
    // store), the item's slot and room among its siblings.
    const std::string_view storedCaption = keptOrStored(caption);
    const std::string_view storedLink = keptOrStored(link);
    const std::string_view storedTarget = keptOrStored(target);
    std::vector<MenuItem*>& siblings = parent.m_children;
    if (siblings.size() == siblings.capacity()) {
        siblings.reserve(std::max(kFirstChildrenCapacity, 2 * siblings.size()));
    }
    void* storage = m_pool.Allocate();

    const int position = parent.ChildCount();
    for (auto* observer : m_observers) {
        observer->BeforeInsert(parent, position);
    }
    auto* item = new (storage) MenuItem(&parent, ItemText());
    item->m_position = position;
    item->m_caption.pointInto(storedCaption);
    item->m_hasData = true;
    item->m_data.Link.pointInto(storedLink);
    item->m_data.Target.pointInto(storedTarget);
    siblings.push_back(item);
    ++m_count;
    for (auto* observer : m_observers) {
        observer->AfterInsert(parent, position);
    }
    return *item;
}
