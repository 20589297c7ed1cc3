// The page "Layout" of the main window: the layout property inspector over its tree view, value
// edit, chooser button and divider, and under it the group "Info" with the selected row's
// placeholder.
#include "layoutpage.h"

#include "MyButton.h"
#include "MyPanel.h"
#include "cp1252validator.h"
#include "oic.h"
#include "oictreeview.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

LayoutPage::LayoutPage(EditorContext& context, QWidget* parent)
    : QWidget(parent)
    , m_context(context) {
    setObjectName(QStringLiteral("LayoutPage"));

    m_treeView2 = new InspectorTreeView(this);
    m_treeView2->setObjectName(QStringLiteral("TreeView2"));
    // Borderless and in the page's colour. Tab reaches it: the keys move through the rows, open
    // and close the groups and start editing a value.
    m_treeView2->setFrameShape(QFrame::NoFrame);
    m_treeView2->viewport()->setBackgroundRole(QPalette::Window);
    m_treeView2->setFocusPolicy(Qt::StrongFocus);
    m_treeView2->setAccessibleName(tr("Layout"));

    m_edit1 = new QLineEdit(m_treeView2->viewport());
    m_edit1->setObjectName(QStringLiteral("Edit1"));
    // Typing a character that the document's code page cannot hold is refused and explained.
    Cp1252Validator::guard(m_edit1, m_context.statusBar);

    m_myButton1 = new TMyButton(m_treeView2->viewport());
    m_myButton1->setObjectName(QStringLiteral("MYButton1"));
    // Tab goes on from the value edit to its chooser, which Space or Return then opens; a click
    // leaves the keyboard where it was.
    m_myButton1->setFocusPolicy(Qt::TabFocus);

    m_myPanel1 = new TMyPanel(m_treeView2);
    m_myPanel1->setObjectName(QStringLiteral("MyPanel1"));
    m_myPanel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_myPanel1->resize(2, 41);

    auto* info = new QGroupBox(tr("Info"), this);
    info->setObjectName(QStringLiteral("GroupBoxInfo"));
    auto* label = new QLabel(tr("Variable:"), info);
    m_edit2 = new QLineEdit(info);
    m_edit2->setObjectName(QStringLiteral("Edit2"));
    m_edit2->setFrame(false);
    m_edit2->setReadOnly(true);
    // Read-only, but reached with Tab, so that the placeholder can be read and copied.
    m_edit2->setFocusPolicy(Qt::StrongFocus);
    QPalette face = m_edit2->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    m_edit2->setPalette(face);
    label->setBuddy(m_edit2);
    auto* infoLayout = new QHBoxLayout(info);
    infoLayout->addWidget(label);
    infoLayout->addWidget(m_edit2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_treeView2, 1);
    layout->addWidget(info);

    // Tab follows the reading order: the list, the value edit of its selected row, the info field.
    setTabOrder(m_treeView2, m_edit1);
    // The chooser of a colour, font or picture value stands right of its edit.
    setTabOrder(m_edit1, m_myButton1);
    setTabOrder(m_myButton1, m_edit2);

    m_inspector = std::make_unique<tOIC>(*m_treeView2, *m_edit1, *m_myButton1, m_context.document,
                                         m_context.dialogs, *m_edit2, *m_myPanel1);
    m_inspector->setContext(&m_context);
}

bool LayoutPage::hasPendingValue() const {
    return m_inspector->hasPendingValue();
}

bool LayoutPage::commitPendingValue() {
    return m_inspector->commitPendingValue();
}

LayoutPage::~LayoutPage() {
    // The inspector goes first; the controls it used stay until the page's children go.
    m_inspector.reset();
}

void LayoutPage::Refresh() {
    m_inspector->Refresh();
}

int LayoutPage::layoutWidth() const {
    return m_inspector->Split();
}

void LayoutPage::setLayoutWidth(int width) {
    m_inspector->SetSplit(width);
}
