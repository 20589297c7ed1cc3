// The undo steps of the menu tree, each calling the engine's tree operations both ways.
#include "menucommands.h"

#include "hwhtml.h"
#include "stepnames.h"
#include "undomergeids.h"

#include <QCoreApplication>

#include <vector>

namespace {

// What one detached item keeps: the item, its place in its parent's list, and every text too
// long to lie in the item itself.
std::size_t subtreeBytes(const MenuItem& top, int& items) {
    // The walk keeps its own stack instead of recursing, so the nesting depth of the menu costs no
    // call stack. items is reset here and counts top as well.
    std::size_t bytes = 0;
    items = 0;
    std::vector<const MenuItem*> pending{&top};
    const auto longText = [](const ItemText& text) {
        return text.size() > ItemText::kInlineCapacity ? text.size() : std::size_t{0};
    };
    while (!pending.empty()) {
        const MenuItem* item = pending.back();
        pending.pop_back();
        ++items;
        bytes += sizeof(MenuItem) + sizeof(MenuItem*) + longText(item->Caption());
        if (const TMTItem* record = item->Data()) {
            bytes += longText(record->Link) + longText(record->Target) + longText(record->LinkID);
        }
        for (int i = 0; i < item->ChildCount(); ++i) {
            pending.push_back(item->Child(i));
        }
    }
    return bytes;
}

} // namespace

// For example, an item moved from 3 to 0 among four siblings now stands at 0; to restore 3 this
// gives 4, before the end, and taking the item out of the front lets it land at 3. Moved from 0 to
// the end, it stands at 3, and 0 is returned unchanged.
int movePositionToRestore(const MenuItem& item, const MenuItem& parent, int position) {
    // Within one parent, a later destination counts the item itself, which still stands before it.
    return item.Parent() == &parent && item.Position() < position ? position + 1 : position;
}

// The position is fixed here as the end of parent's list, so the first redo must find the list as
// it was at construction.
AddItemCommand::AddItemCommand(ThwHTML& document, MenuItem& parent, std::string caption, bool subMenu)
    : DocumentCommand(QString())
    , m_document(document)
    , m_parent(parent)
    , m_caption(std::move(caption))
    , m_subMenu(subMenu)
    , m_position(parent.ChildCount()) {
    // Set in the body because stepName() reads m_subMenu and m_caption, which are initialised only
    // after the base class.
    setText(stepName());
    setMemoryCost(sizeof(MenuItem) + m_caption.size());
}

QString AddItemCommand::stepName() const {
    return (m_subMenu ? QCoreApplication::translate("DocumentHistory", "Untermenü %1")
                      : QCoreApplication::translate("DocumentHistory", "Hinzufügen von %1"))
        .arg(quotedCp1252(m_caption));
}

// The same id as RenameItemCommand gives, which is what makes QUndoStack offer a following rename
// to mergeWith().
int AddItemCommand::id() const {
    return static_cast<int>(UndoMergeId::AddedItemCaption);
}

// Takes in one rename of the very item this step added. A second add shares the id but fails the
// cast, and a second rename finds m_captionJoined set; both stay steps of their own.
bool AddItemCommand::mergeWith(const QUndoCommand* other) {
    const auto* rename = dynamic_cast<const RenameItemCommand*>(other);
    if (m_captionJoined || rename == nullptr || &rename->renamedItem() != m_item) {
        return false;
    }
    // The rename has been done already: the item holds the caption, and the undo detaches it
    // with it.
    m_captionJoined = true;
    // From here on m_caption serves only the step's name and cost: a later redo reattaches the
    // item, which carries the new caption itself.
    m_caption = rename->caption();
    setText(stepName());
    setMemoryCost(sizeof(MenuItem) + m_caption.size());
    return true;
}

void AddItemCommand::redo() {
    // Only the first redo creates the item. Later ones put the same object back, because steps
    // after this one, such as a rename, hold references to it.
    if (m_item == nullptr) {
        m_item = &m_document.Tree().InsertChild(m_parent, m_position, m_caption);
        m_document.AttachItemData(*m_item);
    } else {
        m_document.Tree().Reattach(m_undone, m_parent, m_position);
    }
}

// Needs an earlier redo, since m_item is null until then. m_undone owns the item until the next
// redo.
void AddItemCommand::undo() {
    m_undone = m_document.Tree().Detach(*m_item);
}

// Must be built before the caption changes: both the step's name and m_before come from the item's
// present caption.
RenameItemCommand::RenameItemCommand(MenuTree& tree, MenuItem& item, std::string caption)
    : DocumentCommand(
          QCoreApplication::translate("DocumentHistory", "Umbenennen von %1").arg(quotedCaption(item)))
    , m_tree(tree)
    , m_item(item)
    , m_before(item.Caption().str())
    , m_after(std::move(caption)) {
    setMemoryCost(m_before.size() + m_after.size());
}

int RenameItemCommand::id() const {
    return static_cast<int>(UndoMergeId::AddedItemCaption);
}

void RenameItemCommand::redo() {
    m_tree.SetCaption(m_item, m_after);
}

void RenameItemCommand::undo() {
    m_tree.SetCaption(m_item, m_before);
}

// The item must have a parent, which is dereferenced here, so the root cannot be deleted this way.
// Parent and position are read now because they are needed after the item has left the tree.
DeleteItemCommand::DeleteItemCommand(MenuTree& tree, MenuItem& item, bool cut)
    : DocumentCommand((cut ? QCoreApplication::translate("DocumentHistory", "Ausschneiden von %1")
                           : QCoreApplication::translate("DocumentHistory", "Löschen von %1"))
                          .arg(quotedCaption(item)))
    , m_tree(tree)
    , m_item(item)
    , m_parent(*item.Parent())
    , m_position(item.Position()) {
    int items = 0;
    setMemoryCost(subtreeBytes(item, items));
    // The count includes the item itself: an item with two children, one of which has a child,
    // gives 4 items and 3 descendants.
    m_descendants = items - 1;
}

void DeleteItemCommand::redo() {
    m_deleted = m_tree.Detach(m_item);
}

void DeleteItemCommand::undo() {
    m_tree.Reattach(m_deleted, m_parent, m_position);
}

// The origin is recorded before the first redo; the item must have a parent.
MoveItemCommand::MoveItemCommand(MenuTree& tree, MenuItem& item, MenuItem& toParent, int toPosition)
    : DocumentCommand(
          QCoreApplication::translate("DocumentHistory", "Verschieben von %1").arg(quotedCaption(item)))
    , m_tree(tree)
    , m_item(item)
    , m_fromParent(*item.Parent())
    , m_fromPosition(item.Position())
    , m_toParent(toParent)
    , m_toPosition(toPosition) {}

void MoveItemCommand::redo() {
    m_tree.Move(m_item, m_toParent, m_toPosition);
}

void MoveItemCommand::undo() {
    // The position is worked out against the tree as it stands now, with the item still at its
    // destination.
    m_tree.Move(m_item, m_fromParent, movePositionToRestore(m_item, m_fromParent, m_fromPosition));
}

ItemLinkCommand::ItemLinkCommand(MenuItem& item, std::string link, std::string target)
    : DocumentCommand(QString())
    , m_item(item)
    , m_link(std::move(link))
    , m_target(std::move(target)) {
    // An item without a record leaves both old texts empty, and store() then changes nothing in
    // either direction.
    if (const TMTItem* record = item.Data()) {
        m_linkBefore = record->Link.str();
        m_targetBefore = record->Target.str();
    }
    // Compared before the name is chosen, so the members must already hold old and new texts; this
    // is why the base starts with an empty name.
    const bool linkChanged = m_link != m_linkBefore;
    const bool targetChanged = m_target != m_targetBefore;
    // "Ändern" with nothing changed is still a step; it is named as the link's.
    const QString name = targetChanged && linkChanged
                             ? QCoreApplication::translate("DocumentHistory", "Link und Zielfenster von %1")
                         : targetChanged
                             ? QCoreApplication::translate("DocumentHistory", "Zielfenster von %1")
                             : QCoreApplication::translate("DocumentHistory", "Link von %1");
    setText(name.arg(quotedCaption(item)));
    setMemoryCost(m_link.size() + m_target.size() + m_linkBefore.size() + m_targetBefore.size());
}

void ItemLinkCommand::store(const std::string& link, const std::string& target) {
    if (TMTItem* record = m_item.Data()) {
        record->Link = link;
        record->Target = target;
    }
}

void ItemLinkCommand::redo() {
    store(m_link, m_target);
}

void ItemLinkCommand::undo() {
    store(m_linkBefore, m_targetBefore);
}
