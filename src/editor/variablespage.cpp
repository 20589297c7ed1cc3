// The page "eigene Variablen" of the main window.
#include "variablespage.h"

VariablesPage::VariablesPage(EditorContext& context, QWidget* parent) : QWidget(parent), m_context(context) {
    setObjectName(QStringLiteral("VariablesPage"));
}

void VariablesPage::Refresh() {}
