// The menu tree: ownership of items, positions, pre-order walks and change notification.
#include "menutree.h"

#include <algorithm>
#include <functional>

// Changes and walks a tree whose items lie in pool slots, linked by parent pointers and ordered
// child lists. A change of shape tells the observers before and after; in between, the child
// lists, the stored positions and, where items come or go, the count are brought into line.
// Removal runs the hook over a subtree before destroying it, while detaching only moves its items
// to a separate count. Once nothing but the root is left and nothing is detached, the storage is
// reused as a whole.
int MenuItem::Depth() const {
    int depth = 0;
    for (const MenuItem* item = m_parent; item != nullptr; item = item->m_parent) {
        ++depth;
    }
    return depth;
}

// Starts at other's parent, so an item does not count as its own ancestor. Move relies on this to
// keep an item out of its own subtree.
bool MenuItem::IsAncestorOf(const MenuItem* other) const {
    if (other == nullptr) {
        return false;
    }
    for (const MenuItem* item = other->m_parent; item != nullptr; item = item->m_parent) {
        if (item == this) {
            return true;
        }
    }
    return false;
}

MenuTree::MenuTree()
    : m_root(new MenuItem(nullptr, std::string())) {}

// The items and their records go with the tree; the removal hook is not called, since its owner
// (the document) may already be gone. Observers that outlive the tree (views destroyed after their
// window's members) learn that it is gone.
MenuTree::~MenuTree() {
    // The list is moved out first, so that the loop does not depend on the member while observers
    // are being told.
    const std::vector<MenuTreeObserver*> observers = std::move(m_observers);
    for (auto* observer : observers) {
        observer->TreeDestroyed();
    }
    // The root is left out because it does not lie in the pool; its unique_ptr frees it.
    for (MenuItem* child : m_root->m_children) {
        destroySubtree(*child);
    }
    m_root->m_children.clear();
}

// Example: the root has children A and B, and A has two children. For index 4 the walk enters the
// root's children at 1; A covers 1 to 3 and is skipped, which moves index to 4, where B is found.
MenuItem* MenuTree::ItemAt(int absoluteIndex) const {
    if (absoluteIndex < 0 || absoluteIndex >= m_count) {
        return nullptr;
    }
    // Skips whole subtrees that lie before the index, so the walk visits one path plus siblings.
    MenuItem* item = m_root.get();
    int index = 0;
    while (index != absoluteIndex) {
        ++index; // the first child follows its parent directly
        MenuItem* next = nullptr;
        for (MenuItem* child : item->m_children) {
            const int size = subtreeSize(*child);
            // index is the child's own absolute index here, so its subtree covers index up to
            // index + size - 1.
            if (absoluteIndex < index + size) {
                next = child;
                break;
            }
            index += size;
        }
        // No child covers the index. This can happen while AppendLoadedChildrenOf is telling
        // observers: the count then already includes items that are not yet linked in.
        if (next == nullptr) {
            return nullptr;
        }
        item = next;
    }
    return item;
}

void MenuTree::ForEachPreOrder(const std::function<void(MenuItem&)>& visit) const {
    std::vector<MenuItem*> pending{m_root.get()};
    while (!pending.empty()) {
        MenuItem* item = pending.back();
        pending.pop_back();
        // The item's children are read after visit returns, so a visit that removed the item would
        // leave the loop reading a destroyed one.
        visit(*item);
        // Pushed in reverse, so that the first child is on top of the stack and is visited next.
        for (auto child = item->m_children.rbegin(); child != item->m_children.rend(); ++child) {
            pending.push_back(*child);
        }
    }
}

void MenuTree::SetCaption(MenuItem& item, std::string caption) {
    // Copied before the observers hear of it: nothing after that may fail.
    ItemText text(caption);
    for (auto* observer : m_observers) {
        observer->BeforeCaptionChange(item);
    }
    // text was built here and so never points into a tree's storage; the move just takes over its
    // bytes or its allocation.
    item.m_caption = std::move(text);
    for (auto* observer : m_observers) {
        observer->AfterCaptionChange(item);
    }
}

MenuItem& MenuTree::AddChild(MenuItem& parent, std::string caption) {
    return InsertChild(parent, parent.ChildCount(), std::move(caption));
}

MenuItem& MenuTree::AddSibling(MenuItem& item, std::string caption) {
    MenuItem& parent = item.m_parent != nullptr ? *item.m_parent : item;
    return AddChild(parent, std::move(caption));
}

MenuItem& MenuTree::InsertChild(MenuItem& parent, int position, std::string caption) {
    return insertItem(parent, position, ItemText(caption));
}

// Shared by the calls that add a single item outside a load. A negative position becomes 0 and one
// past the end appends. The new item has no record: Data() stays null until AttachData is called.
MenuItem& MenuTree::insertItem(MenuItem& parent, int position, ItemText caption) {
    position = std::clamp(position, 0, parent.ChildCount());
    for (auto* observer : m_observers) {
        observer->BeforeInsert(parent, position);
    }
    void* storage = m_pool.Allocate();
    MenuItem* item = nullptr;
    try {
        item = new (storage) MenuItem(&parent, std::move(caption));
        // A first child usually brings siblings: starting with room for a few saves the list
        // several reallocations while a large menu loads.
        if (parent.m_children.capacity() == 0) {
            parent.m_children.reserve(kFirstChildrenCapacity);
        }
        parent.m_children.insert(parent.m_children.begin() + position, item);
    } catch (...) {
        // item is set only once the constructor has finished, so only then is there an object to
        // destroy. The slot goes back to the pool either way.
        if (item != nullptr) {
            item->~MenuItem();
        }
        m_pool.Release(storage);
        throw;
    }
    MenuItem& inserted = *item;
    // Gives the new item its position as well as moving the later siblings up by one.
    renumber(parent, position);
    ++m_count;
    for (auto* observer : m_observers) {
        observer->AfterInsert(parent, position);
    }
    return inserted;
}

void MenuTree::Remove(MenuItem& item) {
    if (item.m_parent == nullptr) {
        return;
    }
    // Parent and position are read now because item no longer exists when the observers are told
    // at the end.
    MenuItem& parent = *item.m_parent;
    const int position = item.m_position;
    for (auto* observer : m_observers) {
        observer->BeforeRemove(parent, position, position);
    }
    m_count -= subtreeSize(item);
    // The hook runs while the item is still linked to its parent, so Parent and Depth still work
    // in it; the count has already dropped.
    releaseSubtree(item);
    parent.m_children.erase(parent.m_children.begin() + position);
    destroySubtree(item);
    // Checked after the destruction, since the storage may be reset only when no item lies in it
    // any more.
    if (storageUnused()) {
        reuseStorage();
    }
    // Only later siblings shift: with position 1 of four children removed, those at 2 and 3 become
    // 1 and 2.
    renumber(parent, position);
    for (auto* observer : m_observers) {
        observer->AfterRemove(parent, position, position);
    }
}

void MenuTree::RemoveChildren(MenuItem& item) {
    if (item.m_children.empty()) {
        return;
    }
    const int last = item.ChildCount() - 1;
    for (auto* observer : m_observers) {
        observer->BeforeRemove(item, 0, last);
    }
    // The hook sees every subtree before the first one is destroyed, hence two loops. No
    // renumbering follows, as no child is left.
    for (MenuItem* child : item.m_children) {
        m_count -= subtreeSize(*child);
        releaseSubtree(*child);
    }
    for (MenuItem* child : item.m_children) {
        destroySubtree(*child);
    }
    item.m_children.clear();
    if (storageUnused()) {
        reuseStorage();
    }
    for (auto* observer : m_observers) {
        observer->AfterRemove(item, 0, last);
    }
}

DetachedSubtree MenuTree::Detach(MenuItem& item) {
    DetachedSubtree detached;
    if (item.m_parent == nullptr) {
        return detached;
    }
    MenuItem& parent = *item.m_parent;
    const int position = item.m_position;
    const int size = subtreeSize(item);
    for (auto* observer : m_observers) {
        observer->BeforeRemove(parent, position, position);
    }
    parent.m_children.erase(parent.m_children.begin() + position);
    item.m_parent = nullptr;
    item.m_position = 0;
    // The items move from one count to the other. With 10 items, detaching 3 gives 7 and 3. While
    // the second count is not 0, storageUnused stays false, so emptying the tree does not reset
    // the slots these items still occupy.
    m_count -= size;
    m_detachedCount += size;
    renumber(parent, position);
    detached.m_tree = this;
    detached.m_item = &item;
    detached.m_size = size;
    for (auto* observer : m_observers) {
        observer->AfterRemove(parent, position, position);
    }
    return detached;
}

MenuItem* MenuTree::Reattach(DetachedSubtree& subtree, MenuItem& parent, int position) {
    // The tree pointer is compared because the items lie in the pool of the tree they were
    // detached from.
    if (subtree.m_tree != this || subtree.m_item == nullptr) {
        return nullptr;
    }
    position = std::clamp(position, 0, parent.ChildCount());
    // Room first: nothing after the observers heard of the insertion may fail.
    parent.m_children.reserve(std::max(kFirstChildrenCapacity, parent.m_children.size() + 1));
    MenuItem* item = subtree.m_item;
    for (auto* observer : m_observers) {
        observer->BeforeInsert(parent, position);
    }
    item->m_parent = &parent;
    parent.m_children.insert(parent.m_children.begin() + position, item);
    renumber(parent, position);
    m_count += subtree.m_size;
    m_detachedCount -= subtree.m_size;
    // Emptied so that the destructor of subtree does not destroy items that are back in the tree.
    subtree.m_tree = nullptr;
    subtree.m_item = nullptr;
    subtree.m_size = 0;
    for (auto* observer : m_observers) {
        observer->AfterInsert(parent, position);
    }
    return item;
}

// Detach already took the items out of the child list and m_count, so only the detached count
// changes. These may have been the last items holding the storage, hence the check.
void MenuTree::destroyDetached(MenuItem& item, int size) noexcept {
    destroySubtree(item);
    m_detachedCount -= size;
    if (storageUnused()) {
        reuseStorage();
    }
}

// Clearing the fields makes a second call do nothing, as does a call after Reattach.
void DetachedSubtree::Reset() noexcept {
    if (m_tree != nullptr && m_item != nullptr) {
        m_tree->destroyDetached(*m_item, m_size);
    }
    m_tree = nullptr;
    m_item = nullptr;
    m_size = 0;
}

bool MenuTree::Move(MenuItem& item, MenuItem& toParent, int toPosition) {
    if (item.m_parent == nullptr || &item == &toParent || item.IsAncestorOf(&toParent)) {
        return false;
    }
    MenuItem& fromParent = *item.m_parent;
    const int fromPosition = item.m_position;
    toPosition = std::clamp(toPosition, 0, toParent.ChildCount());
    // Both positions mean "stay": for an item at 2, position 2 is before itself and 3 is before
    // its next sibling.
    if (&fromParent == &toParent && (toPosition == fromPosition || toPosition == fromPosition + 1)) {
        return false;
    }
    for (auto* observer : m_observers) {
        observer->BeforeMove(fromParent, fromPosition, toParent, toPosition);
    }
    MenuItem* moving = fromParent.m_children[static_cast<std::size_t>(fromPosition)];
    fromParent.m_children.erase(fromParent.m_children.begin() + fromPosition);
    // The destination position counts the children before the move; within one parent the item
    // itself no longer stands before a later position.
    const int insertAt =
        (&fromParent == &toParent && toPosition > fromPosition) ? toPosition - 1 : toPosition;
    moving->m_parent = &toParent;
    // Example within one parent: moving A in A, B, C, D to position 3 leaves B, C, D after the
    // erase, so insertAt is 2 and the result is B, C, A, D.
    toParent.m_children.insert(toParent.m_children.begin() + insertAt, moving);
    renumber(fromParent, 0);
    if (&fromParent != &toParent) {
        renumber(toParent, 0);
    }
    for (auto* observer : m_observers) {
        // The observers get toPosition as counted before the move, the same value as in
        // BeforeMove, not insertAt.
        observer->AfterMove(fromParent, fromPosition, toParent, toPosition);
    }
    return true;
}

// Null and an observer already in the list are ignored, so each one is told once per change.
void MenuTree::AddObserver(MenuTreeObserver* observer) {
    if (observer != nullptr &&
        std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end()) {
        m_observers.push_back(observer);
    }
}

// An observer that is not registered is ignored. Must not be called from within a notification:
// those loops run over m_observers itself, and erasing would invalidate them.
void MenuTree::RemoveObserver(MenuTreeObserver* observer) {
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
}

void MenuTree::releaseSubtree(MenuItem& item) {
    if (!m_removalHook) {
        return;
    }
    // Children before their parent, without recursion: a deep chain must not exhaust the stack.
    std::vector<std::pair<MenuItem*, std::size_t>> path{{&item, 0}};
    // Each entry on path holds an item and the number of its next child to enter. For A with
    // children B and C, the hook gets B, C, then A.
    while (!path.empty()) {
        auto& [current, nextChild] = path.back();
        if (nextChild < current->m_children.size()) {
            // The counter is advanced before emplace_back, which may move the entries and leave
            // current and nextChild dangling.
            MenuItem* child = current->m_children[nextChild++];
            path.emplace_back(child, 0);
        } else {
            // Copied out first, because current refers to the entry that pop_back destroys.
            MenuItem* done = current;
            path.pop_back();
            m_removalHook(*done);
        }
    }
}

void MenuTree::destroySubtree(MenuItem& item) {
    // Any order will do once the removal hook has seen the items; without recursion, as above.
    std::vector<MenuItem*> pending{&item};
    while (!pending.empty()) {
        MenuItem* current = pending.back();
        pending.pop_back();
        // The children must be noted before the destructor runs, since it destroys the list that
        // names them.
        pending.insert(pending.end(), current->m_children.begin(), current->m_children.end());
        // Called explicitly because the item was built with placement new; the slot is returned
        // separately afterwards.
        current->~MenuItem();
        m_pool.Release(current);
    }
}

void MenuTree::AppendLoadedChildrenOf(MenuItem& parent, MenuTree& other) {
    if (&other == this || other.m_root->m_children.empty()) {
        return;
    }
    // Room first: once the first of other's storage is taken over, nothing may fail.
    std::vector<MenuItem*>& children = parent.m_children;
    children.reserve(children.size() + other.m_root->m_children.size());
    m_keptTexts.reserve(m_keptTexts.size() + other.m_keptTexts.size());
    m_pool.MakeRoomForBlocksOf(other.m_pool);
    m_texts.MakeRoomForChunksOf(other.m_texts);
    // The items stay where they are in memory; only the ownership of their blocks changes, so the
    // child pointers below can be linked in unchanged.
    m_pool.TakeBlocks(other.m_pool);
    m_texts.TakeChunks(other.m_texts);
    // The bytes kept last here stay the ones a load of this tree points into.
    for (FileBytes& bytes : other.m_keptTexts) {
        m_keptTexts.push_back(std::move(bytes));
    }
    other.m_keptTexts.clear();
    other.m_keptBegin = nullptr;
    other.m_keptEnd = nullptr;
    // Other's root stays behind: if other counted 6, this tree gains 5.
    m_count += other.m_count - 1;
    other.m_count = 1;
    for (MenuItem* child : other.m_root->m_children) {
        const int position = parent.ChildCount();
        for (auto* observer : m_observers) {
            observer->BeforeInsert(parent, position);
        }
        child->m_parent = &parent;
        child->m_position = position;
        children.push_back(child);
        for (auto* observer : m_observers) {
            observer->AfterInsert(parent, position);
        }
    }
    // Without this, other's destructor would destroy items that now belong to this tree.
    other.m_root->m_children.clear();
}

std::string_view MenuTree::KeepTexts(FileBytes bytes) {
    if (storageUnused()) {
        // No item points into earlier bytes (a project without items was loaded before).
        m_keptTexts.clear();
        m_keptBegin = nullptr;
        m_keptEnd = nullptr;
    }
    m_keptTexts.reserve(m_keptTexts.size() + 1);
    // The view is taken from the element the tree now holds, not from the parameter it was moved
    // from.
    const std::string_view kept = m_keptTexts.emplace_back(std::move(bytes)).view();
    // The markers cover only the newest bytes. Earlier ones are still kept for the items pointing
    // into them, but keptOrStored would copy a longer text from there into the store.
    m_keptBegin = kept.data();
    m_keptEnd = kept.data() + kept.size();
    return kept;
}

// Call only when storageUnused holds, as each caller checks. The root is not affected, since it
// lies outside the pool. With both markers null, keptOrStored copies longer texts into the store.
void MenuTree::reuseStorage() noexcept {
    m_pool.ReleaseAll();
    m_texts.Reuse();
    m_keptTexts.clear();
    m_keptBegin = nullptr;
    m_keptEnd = nullptr;
}

// Positions before from must already be right, as they are not touched. Callers pass the first
// place where the list changed, or 0.
void MenuTree::renumber(MenuItem& parent, int from) {
    for (std::size_t position = static_cast<std::size_t>(std::max(from, 0));
         position < parent.m_children.size(); ++position) {
        parent.m_children[position]->m_position = static_cast<int>(position);
    }
}

// Counts item itself, so a leaf gives 1. It visits the whole subtree each time, using its own
// stack so that depth does not matter.
int MenuTree::subtreeSize(const MenuItem& item) {
    int size = 0;
    std::vector<const MenuItem*> pending{&item};
    while (!pending.empty()) {
        const MenuItem* current = pending.back();
        pending.pop_back();
        ++size;
        for (const MenuItem* child : current->m_children) {
            pending.push_back(child);
        }
    }
    return size;
}
