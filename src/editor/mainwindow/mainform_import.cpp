// The main window's "Importieren…": another site's menu as a new, unsaved document.
#include "mainform.h"

#include "documenthistory.h"
#include "hwhtml.h"
#include "importbuilder.h"
#include "importdialog.h"
#include "importreport.h"
#include "layoutpage.h"
#include "menustructurepage.h"
#include "userdialogs.h"

void Tmainform::importClick() {
    // The question comes first, as for "Öffnen": what the import replaces is settled before the
    // source is chosen. A cancelled or failed import then leaves the document as it is.
    if (!commitPendingEdits() || !QuerySaveChanges()) {
        return;
    }
    auto* dialog = new ImportDialog(*m_dialogs, m_recentDir, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] { showImportedMenu(dialog->importedMenu()); });
    dialog->open();
}

void Tmainform::showImportedMenu(const ImportedMenu& menu) {
    makeNewDocument();
    // The pages show the new menu once instead of following each item it adds.
    m_menuPage->beginWholesaleChange();
    std::vector<ImportFinding> findings = menu.findings;
    const std::vector<ImportFinding> built = BuildImportedMenu(menu.items, *m_document);
    findings.insert(findings.end(), built.begin(), built.end());
    m_menuPage->endWholesaleChange();
    // Like a document just opened, the import is where the history begins (undo never leads to an
    // empty document nobody asked for); no file holds it, so it is modified and Speichern asks for
    // a name.
    restartHistory();
    m_menuPage->expandRoot();
    m_layoutPage->Refresh();
    showCaption(m_programTitle);
    if (const QString report = importFindingsReport(findings); !report.isEmpty()) {
        m_dialogs->showMessage(this, report);
    }
}
