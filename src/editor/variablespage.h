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

private:
    EditorContext& m_context;
};
