// The page "eigene Variablen" of the main window: the document's variables with their commands,
// reordering by drag and drop, and the dialog that changes one entry.
#pragma once

#include "editorcontext.h"

#include <QPersistentModelIndex>
#include <QWidget>

class MoveOnlyTreeView;
class QAction;
class QKeyEvent;
class CommandMenu;
class VarListModel;

class VariablesPage : public QWidget {
    Q_OBJECT
public:
    VariablesPage(EditorContext& context, QWidget* parent = nullptr);
    ~VariablesPage() override;

    // Shows the document afresh after "Neu" and after loading: the commands follow the selection.
    void Refresh();

    // Width of the list's columns (0 "Variable", 1 "Wert"), kept between runs as
    // "ColVarNameWidth" and "ColVarTextWidth"; 100 and 320 at start.
    int columnWidth(int column) const;
    void setColumnWidth(int column, int width);
    // Clears the list's selection and sets it again, so that what depends on it is refreshed
    // (after a template set is chosen).
    void reselectEntry();
    // Disables the toolbar's "Ändern" and "Löschen" (after a project is loaded).
    void disableEntryCommands();
    // Around a wholesale change of the document (loading a project): the list is shown afresh
    // once afterwards instead of following each of the load's steps. Calls nest.
    void beginWholesaleChange();
    void endWholesaleChange();

    // --- the commands (toolbar and popup menu) ---
    // "Hinzufügen" (or Insert): appends an entry named "Variable" (or Variable2, ...) with an
    // empty value; not selected.
    void liadd();
    // "Ändern" (or a double click, Return, F2): the selected entry's name (not for a declared
    // entry) and value changed in the dialog.
    void lichange();
    // "Löschen" (or Delete): the selected entry deleted without asking.
    void lidelete();
    // A right click into the list opens the popup menu: its commands apply to the selected entry.
    void PopupMenu2Popup();
    // The user selected another entry: the toolbar's "Ändern" and "Löschen" follow it ("Löschen"
    // not for a declared one).
    void ListView1SelectItem();

    // Ctrl+Up (step -1) and Ctrl+Down (step 1): the selected entry one place up or down, as one
    // undo step. False at either end or without a selection.
    bool moveSelectedEntry(int step);

    MoveOnlyTreeView* ListView1() const { return m_list; }
    VarListModel* model() const { return m_model; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Delete, Insert, Return, F2, Ctrl+Up and Ctrl+Down (variablespage_keys.cpp).
    bool listKeyPressed(const QKeyEvent& event);
    void selectEntry(int row);
    void showContextMenu(const QPoint& position);
    void entryDropped(int row);
    // The row of the selected entry, or -1.
    int selectedRow() const;
    // Runs command for the selected entry (the toolbar's way).
    void runForSelected(void (VariablesPage::*command)());

    EditorContext& m_context;
    VarListModel* m_model;
    MoveOnlyTreeView* m_list;
    // The entry the next command or drag applies to; set from the selection at each toolbar
    // command, when the popup menu opens and when a drag starts.
    QPersistentModelIndex m_commandEntry;

    QAction* m_addButton = nullptr;
    QAction* m_changeButton = nullptr;
    QAction* m_deleteButton = nullptr;
    CommandMenu* m_popup = nullptr;
};
