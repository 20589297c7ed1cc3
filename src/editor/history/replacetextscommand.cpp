// The texts of one replace, stored and taken back together.
#include "replacetextscommand.h"

#include "menutree.h"

ReplaceTextsCommand::ReplaceTextsCommand(const QString& name, MenuTree& tree,
                                         std::vector<ItemTextChange> changes)
    : DocumentCommand(name)
    , m_tree(tree)
    , m_changes(std::move(changes)) {
    // The cost covers both versions of each text, as both are kept for as long as the step exists.
    std::size_t bytes = 0;
    for (const ItemTextChange& change : m_changes) {
        bytes += sizeof(ItemTextChange) + change.before.size() + change.after.size();
    }
    setMemoryCost(bytes);
}

// Captions go through the tree, links and targets straight into the item's record; without a
// record the change is skipped. change.item must not be null.
void ReplaceTextsCommand::store(const ItemTextChange& change, const std::string& text) {
    if (change.field == ItemTextChange::Field::Caption) {
        m_tree.SetCaption(*change.item, text);
        return;
    }
    if (TMTItem* record = change.item->Data()) {
        (change.field == ItemTextChange::Field::Link ? record->Link : record->Target) = text;
    }
}

void ReplaceTextsCommand::redo() {
    for (const ItemTextChange& change : m_changes) {
        store(change, change.after);
    }
}

// Runs backwards so that a field listed twice ends at its oldest text: after a to b and b to c,
// the undo writes b, then a.
void ReplaceTextsCommand::undo() {
    for (auto change = m_changes.rbegin(); change != m_changes.rend(); ++change) {
        store(*change, change->before);
    }
}
