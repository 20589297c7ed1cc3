// The page "Layout" of the main window.
#pragma once

#include "editorcontext.h"

#include <QWidget>

class LayoutPage : public QWidget {
    Q_OBJECT
public:
    LayoutPage(EditorContext& context, QWidget* parent = nullptr);

    // Shows the document afresh after "Neu" and after loading.
    void Refresh();

private:
    EditorContext& m_context;
};
