// The page "Menüstruktur" of the main window: the menu tree with its commands, drag and drop in
// move and sort mode, and the link and target frame of the selected item.
#pragma once

#include "editorcontext.h"

#include <QPersistentModelIndex>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <vector>

class CommandMenu;
class MenuFindBar;
struct ItemSource;
class QKeyEvent;
class MenuItem;
class MenuTreeModel;
class MoveOnlyTreeView;
class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class MenuStructurePage : public QWidget {
    Q_OBJECT
public:
    MenuStructurePage(EditorContext& context, QWidget* parent = nullptr);
    ~MenuStructurePage() override;

    // Shows the document afresh after "Neu" and after loading: nothing selected, the item fields
    // in their no-item state, the root open.
    void Refresh();

    // Enables or disables "Untermenü", "Umbenennen", "Löschen", the two item fields with their
    // labels and the link-file button; off also empties both fields and disables "Ändern".
    // "Hinzufügen" is never disabled. Off is the no-item state.
    void EnableItemFields(bool on);
    void clearSelection();
    void expandRoot();
    // Around a wholesale change of the document (loading a project): the tree is shown afresh
    // once afterwards instead of following each of the load's steps. Calls nest.
    void beginWholesaleChange();
    void endWholesaleChange();

    // --- the tree commands (command bar and popup menu) ---
    // "Hinzufügen": a new item at the end of the selected item's level, its caption edited.
    void Tiadd();
    // "Untermenü": a new item as the selected item's last child, its caption edited.
    void TiSubMenu();
    // "Umbenennen" (or F2): the selected item's caption edited in place.
    void TiRen();
    // "Löschen" (or Delete): the selected items with their sub-menus go, as one step.
    void TiDelete();
    // A right click into the tree opens the popup menu: its commands apply to the selected item.
    void PopupMenu1Popup();
    // The user selected another item (reacted to once the selection has settled): the fields are
    // refilled from it.
    void TreeView1Change();
    // "Ändern" beside the item fields (or Return in one): both fields stored into the item.
    void BitBtn1Click();
    // The link-file button beside "URL:": a relative link to the chosen file into the field.
    void Button3Click();
    // Stores what the user typed and has not stored yet (a caption being edited, a changed link
    // or target), each as one undo step, before a command that saves, generates or drops the
    // document.
    void commitPendingEdits();
    // "URL:" or "Targetframe" holds a change not yet stored into its item.
    bool hasPendingLink() const;

    // --- keys and clipboard (menustructurepage_keys.cpp); each change one undo step ---
    enum class ItemMove { Up, Down, Out, In };
    // Ctrl+Up and Ctrl+Down among the siblings; Ctrl+Left out of the item the selected one stands
    // in (right after it), Ctrl+Right into the sibling before it (as its last item), each where
    // a drop there would be allowed. Several selected items move together, as one step, and only
    // when each of them may. False when the items stay.
    bool moveSelectedItem(ItemMove move);
    // The selected items with their sub-trees onto the clipboard (cut: then deleted).
    void copyItem();
    void cutItem();
    // The clipboard's items after the (last) selected item, at its level; a clear message and no
    // change for text that holds no items.
    void pasteItems();
    // A copy of each selected item with its sub-tree right after it, as one step.
    void duplicateItem();
    // "Alle ersetzen" of the find bar: its text replaced in the captions, links and targets of
    // every item (or of the selected ones only), as one step (menustructurepage_replace.cpp).
    void replaceAll();

    // The selected menu items (the root left out) without those inside another selected one, in
    // the menu's order: what an action on the selection acts on.
    std::vector<MenuItem*> selectedItems() const;

    MoveOnlyTreeView* TreeView1() const { return m_tree; }
    MenuFindBar* findBar() const { return m_findBar; }
    MenuTreeModel* model() const { return m_model; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildKeyboardCommands();
    void updateClipboardCommands();
    bool treeKeyPressed(const QKeyEvent& event);
    void insertAfterSelected(const QString& name, std::unique_ptr<ItemSource> source);
    void buildTreeSide(QWidget* side);
    void buildItemSide(QWidget* side);
    // Creates a menu item as the last child of parent, then shows, selects and edits it.
    void addItemBelow(MenuItem& parent);
    // The user types into "URL:" or "Targetframe": "Ändern" becomes possible; nothing is stored.
    void menulinkChange();
    void showContextMenu(const QPoint& position);
    void itemMoved(const QModelIndex& index);
    // The selected item (the current one of several), or null.
    MenuItem* selectedItem() const;
    MenuItem* commandItem() const;
    // What a command acts on: the selection when the command item is part of it, else that item.
    std::vector<MenuItem*> commandItems() const;
    // Selects item as the only selected one and makes it current.
    void selectItem(const QModelIndex& index);
    // Selects exactly items (shown open), the first one current.
    void selectItems(const std::vector<MenuItem*>& items);
    // items with their sub-menus deleted as one step named oneName (with the caption) or
    // manyName (with the number); the status bar says what went.
    void deleteItems(const std::vector<MenuItem*>& items, const QString& oneName, const QString& manyName);
    // A drop of several items onto target (null: empty space) as one step.
    bool dropItems(const std::vector<MenuItem*>& items, MenuItem* target);
    // Where move takes item; false where it may not go.
    bool planKeyMove(MenuItem& item, ItemMove move, MenuItem*& toParent, int& toPosition) const;
    // "URL:" and "Targetframe" into the item they were filled from, as one undo step, when they
    // were changed ("Ändern" enabled) and differ from what the item holds.
    void storePendingLink();
    // Escape in "URL:" or "Targetframe": both fields back to what their item holds, nothing
    // stored. False when nothing was typed.
    bool cancelPendingLink();
    void renameItem(MenuItem& item, std::string caption);
    bool moveItem(MenuItem& item, MenuItem& toParent, int toPosition);

    EditorContext& m_context;
    MenuTreeModel* m_model;
    MoveOnlyTreeView* m_tree;
    // The item the next command or drag applies to; set from the selection at each command,
    // when the popup menu opens and when a drag starts. Persistent, so that it never dangles.
    QPersistentModelIndex m_commandItem;
    // The tree reports a selection change once it has settled for 50 milliseconds.
    QTimer m_selectionSettled;
    // The item whose link and target the two fields were filled from; invalid in the no-item state.
    QPersistentModelIndex m_fieldsItem;

    QToolButton* m_moveMode = nullptr;
    QToolButton* m_sortMode = nullptr;
    QAction* m_addButton = nullptr;
    QAction* m_subMenuButton = nullptr;
    QAction* m_renameButton = nullptr;
    QAction* m_deleteButton = nullptr;
    CommandMenu* m_popup = nullptr;
    QLabel* m_urlLabel = nullptr;
    QLabel* m_targetLabel = nullptr;
    QLineEdit* m_menulink = nullptr;
    QLineEdit* m_linktarget = nullptr;
    QToolButton* m_selecturl = nullptr;
    QPushButton* m_bitBtn1 = nullptr;
    MenuFindBar* m_findBar = nullptr;
    QAction* m_copyAction = nullptr;
    QAction* m_cutAction = nullptr;
    QAction* m_pasteAction = nullptr;
    QAction* m_duplicateAction = nullptr;
};
