// The main window's "Importieren…": another site's menu as a new, unsaved document.
#include "mainform.h"

#include "documenthistory.h"
#include "hwhtml.h"
#include "importcommand.h"
#include "importdialog.h"
#include "importreport.h"
#include "layoutpage.h"
#include "menustructurepage.h"
#include "userdialogs.h"

#include <QFileInfo>

void Tmainform::importClick() {
    // The question comes first, as for "Öffnen": what the import replaces is settled before the
    // source is chosen. A cancelled or failed import then leaves the document as it is.
    if (!commitPendingEdits() || !QuerySaveChanges()) {
        return;
    }
    auto* dialog = new ImportDialog(*m_dialogs, m_recentDir, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        showImportedMenu(dialog->importedMenu(), QFileInfo(dialog->sourcePath()).fileName());
    });
    dialog->open();
}

void Tmainform::showImportedMenu(const ImportedMenu& menu, const QString& sourceName) {
    makeNewDocument();
    restartHistory();
    // The import is one step after the new document: undo leaves the document "Neu" makes, and
    // since no file holds the import, it is modified and Speichern asks for a name. The pages
    // show the new menu once instead of following each item it adds.
    auto* step = new ImportMenuCommand(*m_document, menu.items, sourceName);
    m_menuPage->beginWholesaleChange();
    m_history->push(step);
    m_menuPage->endWholesaleChange();
    std::vector<ImportFinding> findings = menu.findings;
    findings.insert(findings.end(), step->findings().begin(), step->findings().end());
    m_menuPage->expandRoot();
    m_layoutPage->Refresh();
    showCaption(m_programTitle);
    if (const QString report = importFindingsReport(findings); !report.isEmpty()) {
        m_dialogs->showMessage(this, report);
    }
}
