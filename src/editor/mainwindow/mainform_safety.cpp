// The main window's protection against lost work: the question when the project file changes on
// disk, the autosave of the open document, and the recovery of what an editor that did not close
// left behind.
#include "mainform.h"

#include "autosave.h"
#include "cp1252validator.h"
#include "documenthistory.h"
#include "editorhost.h"
#include "generalpage.h"
#include "hwhtml.h"
#include "layoutpage.h"
#include "menustructurepage.h"
#include "projectfilewatch.h"
#include "userdialogs.h"
#include "variablespage.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QStatusBar>
#include <QTimer>

void Tmainform::buildSafety() {
    m_fileWatch = new ProjectFileWatch(*this, this);
    connect(m_fileWatch, &ProjectFileWatch::changedOnDisk, this, &Tmainform::askReloadOrKeep);
    m_autosave =
        std::make_unique<Autosave>(*m_document, m_options.autosaveFolder, m_options.autosaveIntervalMs);
    connect(m_history.get(), &DocumentHistory::documentChanged, this, [this] {
        if (m_autosave) {
            m_autosave->documentChanged();
        }
    });
    // Saved, or back at the saved state: the file holds the document.
    connect(m_history.get(), &DocumentHistory::cleanChanged, this, [this](bool clean) {
        if (clean && m_autosave) {
            m_autosave->discard();
        }
    });
}

void Tmainform::followProjectFile() {
    m_fileWatch->watch(m_currentFile);
    m_autosave->setProjectFile(m_currentFile, m_currentFormat);
}

void Tmainform::watchSavedProject(const QString& path, int format) {
    m_fileWatch->watch(path);
    m_autosave->setProjectFile(path, format);
}

bool Tmainform::autosaveNow() {
    return m_autosave->saveNow();
}

void Tmainform::askReloadOrKeep(const QString& path, bool exists) {
    const QString name = QFileInfo(path).fileName();
    if (!exists) {
        m_dialogs->showMessage(this,
                               tr("Die Datei \"%1\" ist nicht mehr vorhanden. Das Projekt bleibt im Editor; "
                                  "\"Speichern\" legt die Datei wieder an.")
                                   .arg(name));
        m_history->forgetSavedState();
        return;
    }
    const QString question =
        m_document->Modified()
            ? tr("Die Datei \"%1\" wurde außerhalb des Editors geändert. Möchten Sie sie neu laden? "
                 "Ihre Änderungen im Editor gehen dabei verloren.")
                  .arg(name)
            : tr("Die Datei \"%1\" wurde außerhalb des Editors geändert. Möchten Sie sie neu laden?")
                  .arg(name);
    if (m_dialogs->askYesNo(this, question)) {
        openChosenProject(path, false);
        return;
    }
    // Kept: the document no longer is what the file holds, and closing asks to save it.
    m_history->forgetSavedState();
    statusBar()->showMessage(
        tr("Die Fassung im Editor bleibt; \"Speichern\" überschreibt die geänderte Datei."));
}

void Tmainform::offerRecovery() {
    m_recoveryOffered = true;
    if (m_closed) {
        return;
    }
    std::vector<AbandonedDocument> found =
        Autosave::findAbandoned(m_autosave->folder(), m_autosave->sessionFolder());
    for (const AbandonedDocument& abandoned : found) {
        const QString name =
            abandoned.originalFile.isEmpty() ? tr("Unbenannt") : QFileInfo(abandoned.originalFile).fileName();
        const QString when = QLocale(QLocale::German).toString(abandoned.savedAt, QLocale::ShortFormat);
        const QString question =
            tr("Der Editor wurde nicht ordnungsgemäß beendet. Von \"%1\" gibt es eine automatisch "
               "gesicherte Fassung (%2). Möchten Sie sie wiederherstellen? Mit \"Nein\" wird sie verworfen.")
                .arg(name, when);
        if (!m_dialogs->askYesNo(this, question)) {
            Autosave::removeSession(abandoned);
            continue;
        }
        if (!commitPendingEdits() || !QuerySaveChanges()) {
            return; // kept for the next start
        }
        restoreAbandoned(abandoned);
        return;
    }
}

void Tmainform::restoreAbandoned(const AbandonedDocument& abandoned) {
    if (QWidget* focused = QApplication::focusWidget()) {
        focused->clearFocus();
    }
    m_menuPage->clearSelection();
    int format = FormatBinaryV11;
    const bool loaded = loadDocument(abandoned.documentPath, format);
    // The document is named after the file it came from, not after its autosave; it has no file
    // of its own until the user saves it, and "Speichern" proposes the original.
    const QString name =
        abandoned.originalFile.isEmpty() ? QString() : QFileInfo(abandoned.originalFile).fileName();
    m_document->Tree().SetCaption(m_document->Tree().Root(),
                                  name.isEmpty() ? std::string("Unbenannt")
                                                 : cp1252FromQString(name).value_or("Unbenannt"));
    m_currentFile.clear();
    m_recoveredFile = abandoned.originalFile;
    m_currentFormat = abandoned.originalFormat;
    showCaption(tr("%1 (wiederhergestellt)").arg(name.isEmpty() ? tr("Unbenannt") : name) +
                QStringLiteral(" - ") + m_programTitle);
    // No state of the recovered document is saved anywhere but in its autosave.
    m_history->restart(true);
    m_variablesPage->disableEntryCommands();
    m_menuPage->expandRoot();
    m_layoutPage->Refresh();
    m_fileWatch->watch(QString());
    m_autosave->setProjectFile(abandoned.originalFile, abandoned.originalFormat);
    // The old session goes only once this editor keeps the document in its own.
    m_autosave->documentChanged();
    if (!loaded || m_autosave->saveNow()) {
        Autosave::removeSession(abandoned);
    }
}
