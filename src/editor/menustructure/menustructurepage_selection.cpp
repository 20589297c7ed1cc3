// The page "Menüstruktur" with several items selected: which items an action takes, and the
// deletes and drops of several items, each as one undo step.
#include "menustructurepage.h"

#include "documenthistory.h"
#include "groupcommand.h"
#include "hwhtml.h"
#include "menucommands.h"
#include "menutreemodel.h"
#include "moveonlytreeview.h"
#include "stepnames.h"

#include <QItemSelection>
#include <QStatusBar>

std::vector<MenuItem*> MenuStructurePage::selectedItems() const {
    std::vector<MenuItem*> items;
    for (const QModelIndex& index : m_tree->selectionModel()->selectedRows()) {
        items.push_back(m_model->itemAt(index));
    }
    return MenuTreeModel::outermostInMenuOrder(items);
}

std::vector<MenuItem*> MenuStructurePage::commandItems() const {
    MenuItem* command = commandItem();
    if (command == nullptr || command->IsRoot()) {
        return {};
    }
    if (m_tree->selectionModel()->isSelected(m_model->indexOf(command))) {
        return selectedItems();
    }
    return {command};
}

void MenuStructurePage::selectItems(const std::vector<MenuItem*>& items) {
    if (items.empty()) {
        return;
    }
    QItemSelection selection;
    for (const MenuItem* item : items) {
        const QModelIndex index = m_model->indexOf(item);
        m_tree->expand(index.parent());
        selection.select(index, index);
    }
    const QModelIndex first = m_model->indexOf(items.front());
    m_tree->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    m_tree->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    m_tree->scrollTo(first);
}

void MenuStructurePage::deleteItems(const std::vector<MenuItem*>& items, const QString& oneName,
                                    const QString& manyName) {
    if (items.empty()) {
        return;
    }
    // A link typed for an item goes with it, and comes back with its undo.
    storePendingLink();
    const QString caption = quotedCaption(*items.front());
    const auto count = static_cast<int>(items.size());
    // Detached, not destroyed: the step keeps the sub-trees with every record for its undo, so no
    // question is asked; the status bar says what went.
    auto group = std::make_unique<GroupCommand>(count == 1 ? oneName.arg(caption) : manyName.arg(count));
    int below = 0;
    for (MenuItem* item : items) {
        auto step = std::make_unique<DeleteItemCommand>(m_context.document.Tree(), *item);
        below += step->descendantCount();
        group->runAndKeep(std::move(step));
    }
    pushChange(m_context, group.release());
    if (m_context.statusBar == nullptr) {
        return;
    }
    if (count > 1) {
        m_context.statusBar->showMessage(
            tr("%1 Menüpunkte gelöscht – Strg+Z stellt sie wieder her").arg(count));
        return;
    }
    const QString what = below == 0   ? caption
                         : below == 1 ? tr("%1 mit 1 Unterpunkt").arg(caption)
                                      : tr("%1 mit %2 Unterpunkten").arg(caption).arg(below);
    m_context.statusBar->showMessage(what + tr(" gelöscht – Strg+Z stellt es wieder her"));
}

bool MenuStructurePage::dropItems(const std::vector<MenuItem*>& items, MenuItem* target) {
    auto group = std::make_unique<GroupCommand>(tr("Verschieben von %1 Menüpunkten").arg(items.size()));
    // One after the other in the menu's order, each planned where the one before left the tree,
    // so that they arrive in the order they stood in.
    for (MenuItem* item : items) {
        MenuTreeModel::DropPlan plan;
        if (!m_model->planDrop(item, target, plan)) {
            group->rollBack();
            return false;
        }
        if (plan.toParent != nullptr && !MenuTreeModel::isMoveInPlace(*item, plan)) {
            group->runAndKeep(std::make_unique<MoveItemCommand>(m_context.document.Tree(), *item,
                                                                *plan.toParent, plan.toPosition));
        }
    }
    if (group->isEmpty()) {
        return false;
    }
    pushChange(m_context, group.release());
    return true;
}
