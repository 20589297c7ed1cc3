// The page "eigene Variablen" of the main window.
#pragma once

#include "editorcontext.h"

#include <QWidget>

class VariablesPage : public QWidget {
    Q_OBJECT
public:
    VariablesPage(EditorContext& context, QWidget* parent = nullptr);

    // Shows the document afresh after "Neu" and after loading.
    void Refresh();

    // Width of the list's columns (0 "Variable", 1 "Wert"), kept between runs as
    // "ColVarNameWidth" and "ColVarTextWidth"; 100 and 320 at start.
    int ColumnWidth(int column) const;
    void SetColumnWidth(int column, int width);
    // Clears the list's selection and sets it again, so that what depends on it is refreshed
    // (after a template set is chosen).
    void ReselectEntry();
    // Disables the toolbar's "Ändern" and "Löschen" (after a project is loaded).
    void DisableEntryCommands();

private:
    EditorContext& m_context;
    int m_columnWidths[2] = {100, 320};
};
