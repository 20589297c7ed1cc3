// The main window: toolbar, pages, the document, the current project file and the registry
// values kept between runs; the document commands live in mainform_commands.cpp.
#pragma once

#include "editorcontext.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

class Autosave;
class DocumentHistory;
class EditorHost;
class GeneralPage;
class HistoryDock;
class LayoutPage;
class MenuCheckCommand;
class MenuStructurePage;
class MenuTree;
class PreviewPane;
class ProjectFileWatch;
struct AbandonedDocument;
struct ImportedMenu;
class ProgramRegistry;
class QDockWidget;
class QAction;
class QMenu;
class QTabWidget;
class RecentFiles;
class ThwHTML;
class UserDialogs;
class VariablesPage;

// What a test (or another program) may put in place of the program's own parts.
struct MainFormOptions {
    // Null: the real message boxes and file dialogs.
    UserDialogs* dialogs = nullptr;
    // Empty: the template sets beside the program.
    std::filesystem::path templatesFolder;
    // Nothing: the companion libraries' own folders (companionLibraryFolders).
    std::optional<QStringList> libraryFolders;
    // Empty: the autosave folder below the user's own data folder (Autosave::defaultFolder).
    QString autosaveFolder;
    // How often a changed document is autosaved; 0: every few minutes.
    int autosaveIntervalMs = 0;
};

class Tmainform : public QMainWindow {
    Q_OBJECT
public:
    // The program name under which the registry values are kept.
    static const QString kRegistryProgramName;

    explicit Tmainform(MainFormOptions options = {}, QWidget* parent = nullptr);
    ~Tmainform() override;

    // --- document commands (mainform_commands.cpp) ---
    // "Neu" on the toolbar (Ctrl+N).
    void BtnNewClick();
    // "Importieren…" in the menu of "Öffnen": the save question, then the import dialog; the menu
    // it reads becomes a new unsaved document (mainform_import.cpp).
    void importClick();
    // "Öffnen" on the toolbar, its picture half (Ctrl+O).
    void BtnOpenClick();
    // A recent file chosen from the arrow half of "Öffnen".
    void TBMRUList1Click(const QString& path);
    // Not the user's: the recent-file list changed, and the arrow's menu is built anew.
    void TBMRUList1Change();
    // "Speichern" on the toolbar (Ctrl+S).
    void BtnSaveClick();
    // "Speichern als" on the toolbar (Ctrl+Shift+S).
    void BtnSaveAsClick();
    // The save dialog's reaction to a change of the file type: the new text of its file-name field.
    // An empty field stays empty; an extension ".pvf" or ".pvb" (any case) is replaced, any other
    // is kept and the new one appended: ".pvb" for the types 1 and 2, ".pvf" for type 3.
    static QString Savepvb(const QString& fieldText, int fileType);
    // True: the caller may go on and replace or drop the document.
    bool QuerySaveChanges();
    // True: saved.
    bool SaveAsDialog();
    // True: go on and save with name and format (both possibly changed).
    bool CheckFormatLevels(QString& name, int& format);
    // Opens a project as "Öffnen" does after its dialog (the program's command line).
    void openProject(const QString& path);

    // --- no work lost (mainform_safety.cpp) ---
    // Offers each document that an editor which did not close left in the autosave folder (the
    // newest first): Yes restores it (and stops), No discards it. The window offers them by
    // itself once it is first shown.
    void offerRecovery();
    // Autosaves the document now, as the timer does.
    bool autosaveNow();
    Autosave& autosave() { return *m_autosave; }

    // --- the undo history (mainform_history.cpp) ---
    // "Rückgängig" and "Wiederherstellen": what was typed and not stored is stored first (as a
    // step of its own), so that nothing typed is lost by them either.
    void undoStep();
    void redoStep();
    // Stores every value typed into a field or the inspector and not yet stored, each as one
    // step. False when one is invalid (the user has been told): the command must not go on.
    bool commitPendingEdits();
    // The one entry point for a change of the document made as one undo step.
    DocumentHistory& history() { return *m_history; }

    // --- the window (mainform.cpp) ---
    // The document's modified notification: "Speichern" is enabled exactly while it is modified
    // (or while a field holds a value typed and not yet stored).
    void DocumentModifiedChanged(bool modified);
    // A change made without a history (a page shown on its own) marks the document modified.
    void MarkModified();
    // "Beenden" on the toolbar.
    void applicationend();
    // "Quellcode erstellen" on the toolbar (F9).
    void TBItem5Click();
    // "Menü öffnen" on the toolbar: the generated menu in the system's browser.
    void TBItem1Click();
    // "Version prüfen" on the toolbar (only while the version-check library is there).
    void TBItem6Click();
    // "Info" on the toolbar: the about dialog.
    void TBItem7Click();

    const QString& CurrentFile() const { return m_currentFile; }
    int CurrentFormat() const { return m_currentFormat; }
    const QString& RecentDir() const { return m_recentDir; }
    const QString& ProgramTitle() const { return m_programTitle; }
    ThwHTML& Document() { return *m_document; }
    RecentFiles& recentFileList() { return *m_recentFiles; }
    GeneralPage& general() { return *m_generalPage; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The window is made: its actions, toolbar, pages and preview, and the stored settings.
    void FormCreate();
    // The user closes the window: a value typed and not stored is stored, and unsaved changes
    // are asked about; false keeps the window open.
    bool FormCloseQuery();
    // The window closes: its settings are stored and the document's items go.
    void FormClose();
    // The window goes: the companion libraries are unloaded and the document's parts go in order.
    void FormDestroy();

    void buildActions();
    // The undo history, its two actions and what follows its steps (mainform_history.cpp).
    void buildHistory();
    void buildHistoryActions();
    // "Verlauf": the list of the steps in a dock, shown with its toolbar button.
    void buildHistoryDock();
    void updateHistoryActions();
    // The views that show a copy of a document value refill it after an undo or redo.
    void showUndoneStep();
    // A new, empty history for the document just made or loaded.
    void restartHistory();
    // "Quellcode erstellen" in the status bar: the main file and how many files were written, or
    // that nothing was written and why.
    void showGenerationReport();
    // A value typed into a field or the inspector and not yet stored.
    bool hasPendingEdits() const;
    // "Speichern" follows the fields that may hold such a value.
    void followPendingEdits();
    void buildToolbar();
    void buildPages();
    void readRegistry();
    void writeRegistry();
    // The preview pane (mainform_preview.cpp).
    void buildPreview();
    void fitPreview(bool visible);
    void readPreviewSettings(const ProgramRegistry& registry);
    void writePreviewSettings(ProgramRegistry& registry);
    void previewFollowsDocument();
    // The smallest size at which the toolbar and every page show all their controls whole.
    QSize smallestWholeSize() const;
    // Moves the window onto the primary screen when it lies off every screen.
    void keepOnScreen();
    void rebuildRecentMenu();
    // The caption (and application title): the file-name part of CurrentFile, " - ", ProgramTitle.
    void showFileCaption();
    void showCaption(const QString& caption);
    // The title's modified mark ("*" where the title holds "[*]") and the application's title.
    void showModifiedMark(bool modified, bool captionChanged = false);
    // The document "Neu" makes, once the question about unsaved changes is answered.
    void makeNewDocument();
    // The imported menu as a new document without a file name, one undo step after the empty
    // document (named after sourceName); modified, since no file holds it. The import's findings
    // are shown.
    void showImportedMenu(const ImportedMenu& menu, const QString& sourceName);
    // Steps 3 to 8 of "Öffnen" for path.
    void openChosenProject(const QString& path, bool rememberFolder);
    // Loads path into the document, the pages showing it afresh once; true when the load
    // reported nothing. The variables the document's set declares belong to the loaded state.
    bool loadDocument(const QString& path, int& format);
    // The watch over the project file and the autosave follow CurrentFile (mainform_safety.cpp).
    void buildSafety();
    void followProjectFile();
    void watchSavedProject(const QString& path, int format);
    // The project file changed outside the editor: reload it or keep the document.
    void askReloadOrKeep(const QString& path, bool exists);
    void restoreAbandoned(const AbandonedDocument& abandoned);
    bool saveProject(const QString& name, int format);
    // The overwrite question for path; true only for Yes.
    bool confirmOverwrite(const QString& path);
    std::uintptr_t applicationWindowHandle();

    MainFormOptions m_options;
    std::unique_ptr<UserDialogs> m_ownDialogs;
    UserDialogs* m_dialogs;
    std::unique_ptr<EditorHost> m_host;
    std::unique_ptr<MenuTree> m_tree;
    std::unique_ptr<ThwHTML> m_document;
    std::unique_ptr<DocumentHistory> m_history;
    std::unique_ptr<EditorContext> m_context;
    RecentFiles* m_recentFiles;
    ProjectFileWatch* m_fileWatch = nullptr;
    std::unique_ptr<Autosave> m_autosave;

    QTabWidget* m_pageControl = nullptr;
    QTabWidget* m_settingsPageControl = nullptr;
    MenuStructurePage* m_menuPage = nullptr;
    GeneralPage* m_generalPage = nullptr;
    LayoutPage* m_layoutPage = nullptr;
    VariablesPage* m_variablesPage = nullptr;
    QDockWidget* m_previewDock = nullptr;
    PreviewPane* m_preview = nullptr;
    HistoryDock* m_historyDock = nullptr;
    // The preview pane's width while it is hidden, and at the next start.
    int m_previewWidth = 420;

    QAction* m_exitAction = nullptr;
    QAction* m_newAction = nullptr;
    QAction* m_openAction = nullptr;
    QAction* m_saveAction = nullptr;
    QAction* m_saveAsAction = nullptr;
    QAction* m_undoAction = nullptr;
    QAction* m_redoAction = nullptr;
    QAction* m_historyAction = nullptr;
    QAction* m_generateAction = nullptr;
    QAction* m_showMenuAction = nullptr;
    MenuCheckCommand* m_menuCheck = nullptr;
    QAction* m_versionSeparator = nullptr;
    QAction* m_versionAction = nullptr;
    QAction* m_infoAction = nullptr;
    QAction* m_previewAction = nullptr;
    QMenu* m_recentMenu = nullptr;
    QAction* m_emptyRecentAction = nullptr;
    QAction* m_importAction = nullptr;

    QString m_currentFile;
    // The project file a recovered document came from: "Speichern" proposes it.
    QString m_recoveredFile;
    // The caption without the modified mark, as the window shows it while unmodified.
    QString m_caption;
    int m_currentFormat = 1;
    QString m_programTitle;
    QString m_recentDir;
    // Set once the close sequence has run, so that a second close request does not ask again.
    bool m_closed = false;
    // The stored placement has been applied again once the window had its frame.
    bool m_placedWithFrame = false;
    // Abandoned autosaves are offered once, after the window was first shown.
    bool m_recoveryOffered = false;
};
