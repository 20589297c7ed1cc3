// The page "Layout" of the main window: the layout property inspector over its tree view, value
// edit, chooser button and divider, and under it the group "Info" with the selected row's
// placeholder.
#pragma once

#include "editorcontext.h"

#include <QWidget>

#include <memory>

class InspectorTreeView;
class QLineEdit;
class TMyButton;
class TMyPanel;
class tOIC;

class LayoutPage : public QWidget {
    Q_OBJECT
public:
    LayoutPage(EditorContext& context, QWidget* parent = nullptr);
    ~LayoutPage() override;

    // Shows the document afresh after "Neu" and after loading.
    void Refresh();
    // Stores a value typed into the inspector and not yet stored; false when it is invalid (said
    // to the user), and then the command that asked must not go on.
    bool commitPendingValue();
    bool hasPendingValue() const;

    // Width of the inspector's name column, kept between runs as "LayoutWidth". The setter applies
    // the width as given, without a range check.
    int layoutWidth() const;
    void setLayoutWidth(int width);

    tOIC& inspector() const { return *m_inspector; }

private:
    EditorContext& m_context;
    InspectorTreeView* m_treeView2 = nullptr;
    QLineEdit* m_edit1 = nullptr;
    TMyButton* m_myButton1 = nullptr;
    TMyPanel* m_myPanel1 = nullptr;
    QLineEdit* m_edit2 = nullptr;
    std::unique_ptr<tOIC> m_inspector;
};
