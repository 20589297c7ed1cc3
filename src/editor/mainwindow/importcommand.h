// The undo step of "Importieren…": another site's menu put into the new document as one step.
#pragma once

#include "documentcommand.h"
#include "importedmenu.h"

#include <vector>

class ThwHTML;

// Puts the imported items below the document's root on redo and takes them away on undo. The
// document is a new one when the step is made, so undo leaves it as "Neu" made it.
class ImportMenuCommand final : public DocumentCommand {
public:
    // sourceName names the step ("Importieren von „seite.html“").
    ImportMenuCommand(ThwHTML& document, std::vector<ImportedItem> items, const QString& sourceName);
    void redo() override;
    void undo() override;
    // What putting the items in found (characters kept as references, with their item), from
    // the first redo.
    const std::vector<ImportFinding>& findings() const { return m_findings; }

private:
    ThwHTML& m_document;
    std::vector<ImportedItem> m_items;
    std::vector<ImportFinding> m_findings;
    int m_topCount = 0;
};
