// The page "Menüstruktur" of the main window.
#include "menustructurepage.h"

MenuStructurePage::MenuStructurePage(EditorContext& context, QWidget* parent) : QWidget(parent), m_context(context) {
    setObjectName(QStringLiteral("MenuStructurePage"));
}

void MenuStructurePage::Refresh() {}
