// The page "Menüstruktur" from the keyboard and through the clipboard: Delete, Insert, the
// moves with Ctrl and the arrows, and copy, cut, paste and duplicate of the selected items with
// their sub-trees; every change one undo step.
#include "menustructurepage.h"

#include "commandmenu.h"
#include "documenthistory.h"
#include "groupcommand.h"
#include "hwhtml.h"
#include "insertitemscommand.h"
#include "menuclipboard.h"
#include "menucommands.h"
#include "menutreemodel.h"
#include "moveonlytreeview.h"
#include "stepnames.h"
#include "userdialogs.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

#include <algorithm>

void MenuStructurePage::buildKeyboardCommands() {
    // Shortcuts of the tree itself, so that they never reach into a field or the caption editor;
    // the popup menu shows them beside its entries.
    const auto makeCommand = [this](const QString& caption, const QKeySequence& keys, const char* name,
                                    void (MenuStructurePage::*command)()) {
        auto* action = new QAction(caption, this);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, [this, command] { (this->*command)(); });
        m_tree->addAction(action);
        return action;
    };
    m_copyAction =
        makeCommand(tr("&Kopieren"), QKeySequence::Copy, "popupCopy", &MenuStructurePage::copyItem);
    m_cutAction =
        makeCommand(tr("Auss&chneiden"), QKeySequence::Cut, "popupCut", &MenuStructurePage::cutItem);
    m_pasteAction =
        makeCommand(tr("&Einfügen"), QKeySequence::Paste, "popupPaste", &MenuStructurePage::pasteItems);
    m_duplicateAction = makeCommand(tr("&Duplizieren"), QKeySequence(Qt::CTRL | Qt::Key_D), "popupDuplicate",
                                    &MenuStructurePage::duplicateItem);
    m_popup->addSeparator();
    m_popup->addActions({m_copyAction, m_cutAction, m_pasteAction, m_duplicateAction});

    // A double click renames, as F2 does; the arrows beside the items open and close them.
    m_tree->setExpandsOnDoubleClick(false);
    m_tree->setEditTriggers(m_tree->editTriggers() | QAbstractItemView::DoubleClicked);
    m_tree->installEventFilter(this);
}

void MenuStructurePage::updateClipboardCommands() {
    const MenuItem* selected = selectedItem();
    const bool isMenuItem = selected != nullptr && !selected->IsRoot();
    m_copyAction->setEnabled(isMenuItem);
    m_cutAction->setEnabled(isMenuItem);
    m_duplicateAction->setEnabled(isMenuItem);
    m_pasteAction->setEnabled(MenuClipboard::mayHoldItems(QGuiApplication::clipboard()->mimeData()));
}

bool MenuStructurePage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_tree && event->type() == QEvent::KeyPress &&
        treeKeyPressed(*static_cast<QKeyEvent*>(event))) {
        return true;
    }
    // Escape, when something was typed, cancels it; otherwise it goes on as before.
    if ((watched == m_menulink || watched == m_linktarget) && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier && cancelPendingLink()) {
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool MenuStructurePage::treeKeyPressed(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    // The caption editor takes its own keys: only those typed in the tree itself arrive here.
    if (modifiers == Qt::NoModifier) {
        switch (event.key()) {
        case Qt::Key_Delete:
            m_commandItem = m_model->indexOf(selectedItem());
            TiDelete();
            return true;
        case Qt::Key_Insert:
            m_commandItem = m_model->indexOf(selectedItem());
            Tiadd();
            return true;
        default:
            return false;
        }
    }
    if (modifiers == Qt::ControlModifier) {
        switch (event.key()) {
        case Qt::Key_Up:
            moveSelectedItem(ItemMove::Up);
            return true;
        case Qt::Key_Down:
            moveSelectedItem(ItemMove::Down);
            return true;
        case Qt::Key_Left:
            moveSelectedItem(ItemMove::Out);
            return true;
        case Qt::Key_Right:
            moveSelectedItem(ItemMove::In);
            return true;
        default:
            return false;
        }
    }
    return false;
}

bool MenuStructurePage::planKeyMove(MenuItem& item, ItemMove move, MenuItem*& toParent,
                                    int& toPosition) const {
    MenuItem& parent = *item.Parent();
    const int position = item.Position();
    MenuTreeModel::DropPlan plan;
    switch (move) {
    case ItemMove::Up:
        toParent = &parent;
        toPosition = position - 1;
        return position > 0;
    case ItemMove::Down:
        toParent = &parent;
        toPosition = position + 2;
        return position + 1 < parent.ChildCount();
    case ItemMove::Out:
        // Right after the item it stood in, where a drop onto that item's parent is allowed.
        if (parent.IsRoot() || !m_model->planDrop(&item, parent.Parent(), plan)) {
            return false;
        }
        toParent = parent.Parent();
        toPosition = parent.Position() + 1;
        return true;
    case ItemMove::In: {
        // The last item of the sibling before it, where a drop onto that sibling is allowed.
        MenuItem* before = position > 0 ? parent.Child(position - 1) : nullptr;
        if (before == nullptr || !m_model->planDrop(&item, before, plan)) {
            return false;
        }
        toParent = before;
        toPosition = before->ChildCount();
        return true;
    }
    }
    return false;
}

bool MenuStructurePage::moveSelectedItem(ItemMove move) {
    std::vector<MenuItem*> items = selectedItems();
    if (items.empty()) {
        return false;
    }
    const std::vector<MenuItem*> moved = items;
    // Down and out the last first, so that items moving side by side keep their order.
    if (move == ItemMove::Down || move == ItemMove::Out) {
        std::reverse(items.begin(), items.end());
    }
    auto group = std::make_unique<GroupCommand>(
        items.size() == 1 ? tr("Verschieben von %1").arg(quotedCaption(*items.front()))
                          : tr("Verschieben von %1 Menüpunkten").arg(items.size()));
    for (MenuItem* item : items) {
        MenuItem* toParent = nullptr;
        int toPosition = 0;
        // One that may not move keeps all of them where they were.
        if (!planKeyMove(*item, move, toParent, toPosition)) {
            group->rollBack();
            return false;
        }
        group->runAndKeep(
            std::make_unique<MoveItemCommand>(m_context.document.Tree(), *item, *toParent, toPosition));
    }
    pushChange(m_context, group.release());
    selectItems(moved);
    m_selectionSettled.start();
    return true;
}

void MenuStructurePage::copyItem() {
    const std::vector<MenuItem*> items = selectedItems();
    if (items.empty()) {
        return;
    }
    QGuiApplication::clipboard()->setMimeData(
        MenuClipboard::mimeDataFor(std::vector<const MenuItem*>(items.begin(), items.end())).release());
}

void MenuStructurePage::cutItem() {
    const std::vector<MenuItem*> items = selectedItems();
    if (items.empty()) {
        return;
    }
    copyItem();
    deleteItems(items, tr("Ausschneiden von %1"), tr("Ausschneiden von %1 Menüpunkten"));
}

void MenuStructurePage::pasteItems() {
    const QMimeData* clipboardData = QGuiApplication::clipboard()->mimeData();
    if (!MenuClipboard::mayHoldItems(clipboardData)) {
        return;
    }
    auto source = std::make_unique<ItemSource>(m_context.document.GetHost());
    const QString failure = MenuClipboard::readItems(*clipboardData, source->document);
    if (!failure.isEmpty()) {
        // Nothing changes: the items were read into a document of their own.
        m_context.dialogs.showMessage(this, failure);
        return;
    }
    const int count = source->tree.Root().ChildCount();
    const QString name = count == 1 ? tr("Einfügen von %1").arg(quotedCaption(*source->tree.Root().Child(0)))
                                    : tr("Einfügen von %1 Menüpunkten").arg(count);
    insertAfterSelected(name, std::move(source));
}

void MenuStructurePage::duplicateItem() {
    const std::vector<MenuItem*> items = selectedItems();
    if (items.empty()) {
        return;
    }
    const QString name = items.size() == 1 ? tr("Duplizieren von %1").arg(quotedCaption(*items.front()))
                                           : tr("Duplizieren von %1 Menüpunkten").arg(items.size());
    auto group = std::make_unique<GroupCommand>(name);
    std::vector<MenuItem*> copies;
    for (const MenuItem* item : items) {
        auto source = std::make_unique<ItemSource>(m_context.document.GetHost());
        copyMenuSubtree(*item, source->document, source->tree.Root(), 0);
        MenuItem& parent = *item->Parent();
        const int position = item->Position() + 1;
        group->runAndKeep(std::make_unique<InsertItemsCommand>(name, m_context.document, std::move(source),
                                                               parent, position));
        copies.push_back(parent.Child(position));
    }
    pushChange(m_context, group.release());
    selectItems(copies);
    m_selectionSettled.start();
}

void MenuStructurePage::insertAfterSelected(const QString& name, std::unique_ptr<ItemSource> source) {
    // After the selected item (the last of several), at its level; with the root or nothing
    // selected at the end of the top menu.
    const std::vector<MenuItem*> items = selectedItems();
    MenuItem* selected = items.empty() ? selectedItem() : items.back();
    MenuTree& tree = m_context.document.Tree();
    MenuItem& parent = selected != nullptr && !selected->IsRoot() ? *selected->Parent() : tree.Root();
    const int position =
        selected != nullptr && !selected->IsRoot() ? selected->Position() + 1 : parent.ChildCount();
    auto* step = new InsertItemsCommand(name, m_context.document, std::move(source), parent, position);
    pushChange(m_context, step);
    // The step stays alive in the history (or was run and deleted without one): find the first
    // inserted item by its place.
    MenuItem* first = parent.Child(position);
    if (first != nullptr) {
        const QModelIndex index = m_model->indexOf(first);
        m_tree->scrollTo(index);
        selectItem(index);
        m_selectionSettled.start();
    }
}
