// The page "Menüstruktur" of the main window: the menu tree with its commands, drag and drop in
// move and sort mode, and the link and target frame of the selected item.
#pragma once

#include "editorcontext.h"

#include <QPersistentModelIndex>
#include <QTimer>
#include <QWidget>

class MenuItem;
class MenuTreeModel;
class MoveOnlyTreeView;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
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
    void Tiadd();
    void TiSubMenu();
    void TiRen();
    void TiDelete();
    // The popup menu opens: the commands apply to the selected item.
    void PopupMenu1Popup();
    // The delayed reaction to a selection change: fields refilled from the selected item.
    void TreeView1Change();
    // "Ändern": stores both fields into the selected item.
    void BitBtn1Click();
    // The link-file button: a relative link to the chosen file into "URL:".
    void Button3Click();

    MoveOnlyTreeView* TreeView1() const { return m_tree; }
    MenuTreeModel* model() const { return m_model; }

private:
    void buildTreeSide(QWidget* side);
    void buildItemSide(QWidget* side);
    // Creates a menu item as the last child of parent, then shows, selects and edits it.
    void addItemBelow(MenuItem& parent);
    void menulinkChange();
    void showContextMenu(const QPoint& position);
    void itemMoved(const QModelIndex& index);
    // The selected item, or null.
    MenuItem* selectedItem() const;
    MenuItem* commandItem() const;
    // Selects item as the only selected one and makes it current.
    void selectItem(const QModelIndex& index);

    EditorContext& m_context;
    MenuTreeModel* m_model;
    MoveOnlyTreeView* m_tree;
    // The item the next command or drag applies to; set from the selection at each command,
    // when the popup menu opens and when a drag starts. Persistent, so that it never dangles.
    QPersistentModelIndex m_commandItem;
    // The tree reports a selection change once it has settled for 50 milliseconds.
    QTimer m_selectionSettled;

    QToolButton* m_moveMode = nullptr;
    QToolButton* m_sortMode = nullptr;
    QAction* m_addButton = nullptr;
    QAction* m_subMenuButton = nullptr;
    QAction* m_renameButton = nullptr;
    QAction* m_deleteButton = nullptr;
    QMenu* m_popup = nullptr;
    QAction* m_addPopup = nullptr;
    QAction* m_subMenuPopup = nullptr;
    QAction* m_renamePopup = nullptr;
    QAction* m_deletePopup = nullptr;
    QLabel* m_urlLabel = nullptr;
    QLabel* m_targetLabel = nullptr;
    QLineEdit* m_menulink = nullptr;
    QLineEdit* m_linktarget = nullptr;
    QToolButton* m_selecturl = nullptr;
    QPushButton* m_bitBtn1 = nullptr;
};
