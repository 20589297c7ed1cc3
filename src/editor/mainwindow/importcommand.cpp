// The undo step of "Importieren…".
#include "importcommand.h"

#include "hwhtml.h"
#include "importbuilder.h"
#include "stepnames.h"

#include <QCoreApplication>

ImportMenuCommand::ImportMenuCommand(ThwHTML& document, std::vector<ImportedItem> items,
                                     const QString& sourceName)
    : DocumentCommand(
          QCoreApplication::translate("DocumentHistory", "Importieren von %1").arg(quoted(sourceName)))
    , m_document(document)
    , m_items(std::move(items)) {}

void ImportMenuCommand::redo() {
    MenuItem& root = m_document.Tree().Root();
    const int before = root.ChildCount();
    std::vector<ImportFinding> findings = BuildImportedMenu(m_items, m_document);
    m_topCount = root.ChildCount() - before;
    if (m_findings.empty()) {
        m_findings = std::move(findings);
    }
}

void ImportMenuCommand::undo() {
    MenuTree& tree = m_document.Tree();
    MenuItem& root = tree.Root();
    for (int removed = 0; removed < m_topCount && root.ChildCount() > 0; ++removed) {
        tree.Remove(*root.Child(root.ChildCount() - 1));
    }
}
