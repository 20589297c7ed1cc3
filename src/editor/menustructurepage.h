// The page "Menüstruktur" of the main window.
#pragma once

#include "editorcontext.h"

#include <QWidget>

class MenuStructurePage : public QWidget {
    Q_OBJECT
public:
    MenuStructurePage(EditorContext& context, QWidget* parent = nullptr);

    // Shows the document afresh after "Neu" and after loading.
    void Refresh();

private:
    EditorContext& m_context;
};
