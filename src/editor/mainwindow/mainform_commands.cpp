// The main window's document commands: "Neu", "Öffnen" with the recent files, "Speichern",
// "Speichern als", and the questions that protect unsaved changes and deep menus.
#include "mainform.h"

#include "documenthistory.h"
#include "editorhost.h"
#include "generalpage.h"
#include "hwhtml.h"
#include "layoutpage.h"
#include "menustructurepage.h"
#include "qtpath.h"
#include "recentfiles.h"
#include "userdialogs.h"
#include "variablespage.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace {

const QString kSaveFilter = QStringLiteral(
    "Pavonet Binary File V1.1(*.pvb)|*.pvb|Pavonet Binary File (*.pvb)|*.pvb|Pavonet File (*.pvf)|*.pvf");
// Functions, not constants: the texts are translated when used, after the translator is installed.
QString openFilter() {
    return QCoreApplication::translate(
        "Tmainform", "Alle unterstützten Formate (*.pvb;*.pvf)|*.pvb;*.pvf|Pavonet Binary File (*.pvb)|*.pvb|"
                     "Pavonet File (*.pvf)|*.pvf|Alle Dateien (*.*)|*.*");
}
QString levelQuestion() {
    return QCoreApplication::translate(
        "Tmainform", "Diese Datei enthält mehr Ebenen, als es das verwendete Format erlaubt. Wollen Sie die "
                     "Datei in einem anderen Format speichern?");
}

QString fileNamePart(const QString& path) {
    return QFileInfo(path).fileName();
}

// The folder of path with a trailing separator.
QString folderOf(const QString& path) {
    QString folder = QFileInfo(path).absolutePath();
    if (!folder.endsWith(QLatin1Char('/'))) {
        folder += QLatin1Char('/');
    }
    return folder;
}

// The extension of the file-name part, with its dot ("" when it has none).
qsizetype extensionStart(const QString& path) {
    const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot > slash ? dot : -1;
}

QString withExtension(const QString& path, const QString& extension) {
    const qsizetype start = extensionStart(path);
    return (start >= 0 ? path.left(start) : path) + extension;
}

} // namespace

QString Tmainform::Savepvb(const QString& fieldText, int fileType) {
    if (fieldText.isEmpty()) {
        return fieldText;
    }
    const QString extension = fileType == FormatText ? QStringLiteral(".pvf") : QStringLiteral(".pvb");
    const qsizetype start = extensionStart(fieldText);
    const QString current = start >= 0 ? fieldText.mid(start).toLower() : QString();
    if (current == QLatin1String(".pvf") || current == QLatin1String(".pvb")) {
        return fieldText.left(start) + extension;
    }
    return fieldText + extension;
}

bool Tmainform::QuerySaveChanges() {
    if (!m_document->Modified()) {
        return true;
    }
    const QString question =
        m_currentFile.isEmpty()
            ? tr("Möchten Sie die Änderungen speichern?")
            : tr("Möchten Sie Änderungen in \"%1\" speichern?").arg(fileNamePart(m_currentFile));
    switch (m_dialogs->askYesNoCancel(this, question)) {
    case UserDialogs::Answer::Cancel:
        return false;
    case UserDialogs::Answer::No:
        return true;
    case UserDialogs::Answer::Yes:
        break;
    }
    if (m_currentFile.isEmpty()) {
        return SaveAsDialog();
    }
    // The user asked to keep the changes: when no save follows (No to the level question, a
    // cancelled dialog, a declined overwrite), the command stops instead of dropping them.
    if (!CheckFormatLevels(m_currentFile, m_currentFormat)) {
        return false;
    }
    return saveProject(m_currentFile, m_currentFormat);
}

bool Tmainform::CheckFormatLevels(QString& name, int& format) {
    if (format == FormatBinaryV11 || !m_document->HasItemsBelowLevel2()) {
        return true;
    }
    for (;;) {
        if (!m_dialogs->askYesNo(this, levelQuestion())) {
            return false;
        }
        UserDialogs::SaveRequest request;
        request.title = tr("Speichern unter");
        request.fileName = withExtension(name, QStringLiteral(".pvb"));
        request.filter = kSaveFilter;
        request.fileType = FormatBinaryV11;
        request.defaultSuffix = QStringLiteral("pvb");
        request.onFileTypeChange = &Tmainform::Savepvb;
        const std::optional<UserDialogs::SaveChoice> choice = m_dialogs->chooseSaveFile(this, request);
        if (!choice || choice->path.isEmpty()) {
            return false;
        }
        if (choice->path != name && QFileInfo::exists(choice->path) && !confirmOverwrite(choice->path)) {
            return false;
        }
        format = choice->fileType;
        name = choice->path;
        if (format == FormatBinaryV11) {
            return true;
        }
    }
}

bool Tmainform::SaveAsDialog() {
    UserDialogs::SaveRequest request;
    request.title = tr("Speichern unter");
    // A recovered document proposes the file it came from; replacing it asks as any other.
    request.fileName = m_currentFile.isEmpty() ? m_recoveredFile : m_currentFile;
    request.folder = m_recentDir;
    request.filter = kSaveFilter;
    request.fileType = m_currentFormat;
    request.defaultSuffix = QStringLiteral("pvb");
    request.onFileTypeChange = &Tmainform::Savepvb;
    const std::optional<UserDialogs::SaveChoice> choice = m_dialogs->chooseSaveFile(this, request);
    if (!choice || choice->path.isEmpty()) {
        return false;
    }
    if (QFileInfo::exists(choice->path) && !confirmOverwrite(choice->path)) {
        return false;
    }
    QString name = choice->path;
    int format = choice->fileType;
    if (!CheckFormatLevels(name, format)) {
        return false;
    }
    if (!saveProject(name, format)) {
        return false;
    }
    m_currentFile = name;
    m_recoveredFile.clear();
    m_recentFiles->add(name);
    m_recentDir = folderOf(name);
    m_currentFormat = format;
    return true;
}

bool Tmainform::confirmOverwrite(const QString& path) {
    return m_dialogs->askYesNo(
        this, tr("Soll die bereits existierende Datei \"%1\" überschrieben werden?").arg(fileNamePart(path)));
}

bool Tmainform::saveProject(const QString& name, int format) {
    if (!m_document->SaveProject(pathFromQString(name), format)) {
        return false;
    }
    m_history->setClean();
    // Every caller goes on with name as the current file: the file as just written is the
    // editor's own, and a later change to it is someone else's.
    watchSavedProject(name, format);
    return true;
}

void Tmainform::BtnSaveClick() {
    if (!commitPendingEdits()) {
        return;
    }
    if (m_currentFile.isEmpty()) {
        BtnSaveAsClick();
        return;
    }
    QString name = m_currentFile;
    int format = m_currentFormat;
    if (CheckFormatLevels(name, format) && saveProject(name, format)) {
        m_currentFile = name;
        m_currentFormat = format;
        showFileCaption();
    }
}

void Tmainform::BtnSaveAsClick() {
    if (!commitPendingEdits()) {
        return;
    }
    if (SaveAsDialog()) {
        showFileCaption();
    }
}

void Tmainform::BtnOpenClick() {
    if (!commitPendingEdits() || !QuerySaveChanges()) {
        return;
    }
    const QString path = m_dialogs->chooseOpenFile(this, tr("Öffnen"), m_recentDir, openFilter());
    if (path.isEmpty()) {
        return;
    }
    openChosenProject(path, true);
}

void Tmainform::openProject(const QString& path) {
    if (!commitPendingEdits() || !QuerySaveChanges()) {
        return;
    }
    openChosenProject(QFileInfo(path).absoluteFilePath(), true);
}

void Tmainform::openChosenProject(const QString& path, bool rememberFolder) {
    m_menuPage->clearSelection();
    m_currentFile = path;
    m_recoveredFile.clear();
    if (rememberFolder) {
        m_recentDir = folderOf(path);
    }
    // LoadProject reports its own failures; the file is named in the caption and the recent
    // files either way.
    // Whatever the load reported (a file that is no project, an unknown version, a project cut
    // short), the document does not take the file's name: a save must ask for one, so that what
    // was read can never replace the file it came from without the user choosing so.
    const bool loaded = loadDocument(m_currentFile, m_currentFormat);
    m_recentFiles->add(m_currentFile);
    if (loaded) {
        showFileCaption();
    } else {
        showCaption(tr("Unbenannt (%1 nicht geladen) - %2").arg(fileNamePart(path), m_programTitle));
        m_currentFile.clear();
    }
    restartHistory();
    m_variablesPage->disableEntryCommands();
    m_menuPage->expandRoot();
    m_layoutPage->Refresh();
    followProjectFile();
}

bool Tmainform::loadDocument(const QString& path, int& format) {
    // The pages show the loaded document afresh once instead of following every item it adds.
    // The steps of the document that goes refer to its items: they go first.
    m_history->restart(false);
    m_menuPage->beginWholesaleChange();
    m_variablesPage->beginWholesaleChange();
    m_host->beginReport();
    m_document->LoadProject(pathFromQString(path), format);
    const bool loaded = m_host->reportedMessages().isEmpty();
    m_variablesPage->endWholesaleChange();
    m_menuPage->endWholesaleChange();
    const bool modifiedByLoad = m_document->Modified();
    m_generalPage->ShowDocumentSettings();
    if (!modifiedByLoad) {
        // Selecting the document's set applies the variables it declares: that belongs to
        // opening the project, not to a change of it, and nothing asks to save it.
        m_document->SetModified(false);
    }
    return loaded;
}

void Tmainform::TBMRUList1Click(const QString& path) {
    if (path == m_currentFile) {
        return;
    }
    if (!QFileInfo(path).isFile()) {
        m_recentFiles->remove(path);
        m_dialogs->showMessage(this, tr("Datei wurde nicht gefunden!"));
        return;
    }
    if (!commitPendingEdits() || !QuerySaveChanges()) {
        return;
    }
    openChosenProject(path, false);
}

void Tmainform::TBMRUList1Change() {
    rebuildRecentMenu();
    m_emptyRecentAction->setVisible(m_recentFiles->count() == 0);
}

void Tmainform::BtnNewClick() {
    if (!commitPendingEdits() || !QuerySaveChanges()) {
        return;
    }
    makeNewDocument();
}

void Tmainform::makeNewDocument() {
    if (QWidget* focused = QApplication::focusWidget()) {
        focused->clearFocus();
    }
    // The history first: its restart tells the preview, which then shows the new document once
    // instead of showing the old one again for the selection that goes.
    m_history->restart(false);
    m_menuPage->clearSelection();
    m_document->NewDocument();
    m_generalPage->ShowDocumentSettings();
    m_currentFile.clear();
    m_recoveredFile.clear();
    showCaption(m_programTitle);
    m_currentFormat = FormatBinaryV11;
    m_menuPage->EnableItemFields(false);
    m_layoutPage->Refresh();
    restartHistory();
    followProjectFile();
}

void Tmainform::showFileCaption() {
    showCaption(fileNamePart(m_currentFile) + QStringLiteral(" - ") + m_programTitle);
}
