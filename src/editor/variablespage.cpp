// The page "eigene Variablen" of the main window.
#include "variablespage.h"

VariablesPage::VariablesPage(EditorContext& context, QWidget* parent)
    : QWidget(parent)
    , m_context(context) {
    setObjectName(QStringLiteral("VariablesPage"));
}

void VariablesPage::Refresh() {}

int VariablesPage::ColumnWidth(int column) const {
    return column == 0 ? m_columnWidths[0] : m_columnWidths[1];
}

void VariablesPage::SetColumnWidth(int column, int width) {
    m_columnWidths[column == 0 ? 0 : 1] = width;
}

void VariablesPage::ReselectEntry() {}

void VariablesPage::DisableEntryCommands() {}
