// The page "Layout" of the main window.
#include "layoutpage.h"

LayoutPage::LayoutPage(EditorContext& context, QWidget* parent) : QWidget(parent), m_context(context) {
    setObjectName(QStringLiteral("LayoutPage"));
}

void LayoutPage::Refresh() {}
