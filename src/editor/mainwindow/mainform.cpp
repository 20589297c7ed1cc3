// The main window: toolbar, pages, the document, the current project file and the registry
// values kept between runs; the document commands live in mainform_commands.cpp.
#include "mainform.h"

#include "autosave.h"
#include "cdialog.h"
#include "cp1252validator.h"
#include "csetting.h"
#include "documenthistory.h"
#include "editorhost.h"
#include "elidingstatusbar.h"
#include "generalpage.h"
#include "historydock.h"
#include "hwhtml.h"
#include "languagemenu.h"
#include "layoutpage.h"
#include "menucheckcommand.h"
#include "menustructurepage.h"
#include "menutree.h"
#include "qtuserdialogs.h"
#include "recentfiles.h"
#include "toolbaricons.h"
#include "variablespage.h"
#include "windowcaption.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace {

const QString kRecentFilesKey = QStringLiteral("RecentFiles");
const QString kFormSettingsKey = QStringLiteral("FormSettings");
// The version shown in the about box's title.
const QString kAboutVersion = QStringLiteral("2.5");

QString mruName(int number) {
    return QStringLiteral("MRU%1").arg(number);
}

} // namespace

const QString Tmainform::kRegistryProgramName = QStringLiteral("Pavonet");

Tmainform::Tmainform(MainFormOptions options, QWidget* parent)
    : QMainWindow(parent)
    , m_options(std::move(options))
    , m_ownDialogs(m_options.dialogs == nullptr ? std::make_unique<QtUserDialogs>() : nullptr)
    , m_dialogs(m_options.dialogs != nullptr ? m_options.dialogs : m_ownDialogs.get())
    , m_recentFiles(new RecentFiles(this)) {
    setObjectName(QStringLiteral("mainform"));
    FormCreate();
}

Tmainform::~Tmainform() {
    FormDestroy();
}

void Tmainform::FormCreate() {
    setWindowIcon(programIcon());
    // A message too long for the bar is elided, with the whole text as the bar's tool tip.
    setStatusBar(new ElidingStatusBar);
    // The toolbar cannot be hidden through the window's context menu.
    setContextMenuPolicy(Qt::NoContextMenu);

    m_programTitle = QGuiApplication::applicationDisplayName();
    m_caption = m_programTitle;
    setWindowTitle(captionWithMark(m_programTitle, m_programTitle));

    const QStringList folders = m_options.libraryFolders.value_or(companionLibraryFolders());
    LoadAboutLibrary(folders);
    const bool versionCheck = LoadVersionLibrary(folders);

    buildActions();
    buildToolbar();
    m_versionSeparator->setVisible(versionCheck);
    m_versionAction->setVisible(versionCheck);

    // The document tells its modified state once, "not modified", while it is created.
    m_host = std::make_unique<EditorHost>(*m_dialogs, this, m_options.templatesFolder);
    m_tree = std::make_unique<MenuTree>();
    m_document = std::make_unique<ThwHTML>(*m_tree, *m_host,
                                           [this](bool modified) { DocumentModifiedChanged(modified); });
    buildHistory();
    m_context = std::make_unique<EditorContext>(
        EditorContext{*m_document, *m_dialogs, [this] { MarkModified(); }, statusBar(), m_history.get()});

    buildPages();
    buildPreview();
    buildHistoryDock();
    buildSafety();
    m_pageControl->setCurrentIndex(0);
    m_generalPage->FillTemplateList();

    m_currentFile.clear();
    m_currentFormat = 1;
    m_menuPage->EnableItemFields(false);
    updateHistoryActions();
    followPendingEdits();

    connect(m_recentFiles, &RecentFiles::changed, this, &Tmainform::TBMRUList1Change);
    // The window opens at the size its layout asks for and never gets smaller than the size at
    // which every control still shows its whole text; a stored size replaces the first one.
    adjustSize();
    setMinimumSize(smallestWholeSize());
    resize(sizeHint().expandedTo(minimumSize()));
    readRegistry();
    TBMRUList1Change();
    keepOnScreen();
}

QSize Tmainform::smallestWholeSize() const {
    // The toolbar shows all its items only at its full width; narrower, it would hide some
    // behind an extension button.
    const QToolBar* toolbar = findChild<QToolBar*>(QStringLiteral("TBToolbar1"));
    const int toolbarWidth = toolbar != nullptr ? toolbar->sizeHint().width() : 0;
    const QSize layoutMinimum = minimumSizeHint();
    return QSize(std::max(layoutMinimum.width(), toolbarWidth), layoutMinimum.height());
}

void Tmainform::keepOnScreen() {
    // A position stored while another screen was attached may lie off every screen now; the user
    // could not see the window, let alone move it back.
    const QRect frame(pos(), frameSize());
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (const QScreen* screen : screens) {
        if (screen->availableGeometry().intersects(frame)) {
            return;
        }
    }
    if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        QRect centred = frame;
        centred.moveCenter(primary->availableGeometry().center());
        move(centred.topLeft());
    }
}

void Tmainform::buildActions() {
    // The caption with its mnemonic: the toolbar button shows it underlined, and Alt with the
    // letter presses the button. The action's own text stays the plain caption.
    const auto makeAction = [this](const char* name, const QString& mnemonicCaption, const QString& hint,
                                   ToolbarPicture picture, void (Tmainform::*handler)()) {
        QString caption = mnemonicCaption;
        caption.remove(caption.indexOf(u'&'), 1);
        auto* action = new QAction(toolbarIcon(picture), caption, this);
        action->setIconText(mnemonicCaption);
        action->setObjectName(QString::fromLatin1(name));
        action->setToolTip(hint);
        connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return action;
    };
    m_exitAction = makeAction("BtnExit", tr("&Beenden"), tr("Programm beenden"), ToolbarPicture::Exit,
                              &Tmainform::applicationend);
    m_newAction = makeAction("BtnNew", tr("&Neu"), tr("Neu"), ToolbarPicture::New, &Tmainform::BtnNewClick);
    m_newAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    m_openAction = makeAction("TBSubmenuItem1", tr("Ö&ffnen"), tr("Öffnen..."), ToolbarPicture::Open,
                              &Tmainform::BtnOpenClick);
    m_openAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    m_saveAction = makeAction("BtnSave", tr("&Speichern"), tr("Speichern"), ToolbarPicture::Save,
                              &Tmainform::BtnSaveClick);
    m_saveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    m_saveAsAction = makeAction("BtnSaveAs", tr("S&peichern als"), tr("Speichern unter..."),
                                ToolbarPicture::SaveAs, &Tmainform::BtnSaveAsClick);
    m_saveAsAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    buildHistoryActions();
    m_generateAction = makeAction("TBItem5", tr("&Quellcode erstellen"), tr("Menü erstellen"),
                                  ToolbarPicture::Generate, &Tmainform::TBItem5Click);
    m_generateAction->setShortcut(QKeySequence(Qt::Key_F9));
    m_menuCheck = new MenuCheckCommand([this]() -> ThwHTML& { return *m_document; }, *m_dialogs, this);
    // On the toolbar with a mnemonic of its own, like every item there.
    m_menuCheck->action()->setIconText(tr("Menü p&rüfen"));
    m_showMenuAction = makeAction("TBItem1", tr("Men&ü öffnen"), tr("Menü anzeigen"),
                                  ToolbarPicture::ShowMenu, &Tmainform::TBItem1Click);
    m_versionAction = makeAction("TBItem6", tr("Versi&on prüfen"), tr("Versionskontrolle"),
                                 ToolbarPicture::VersionCheck, &Tmainform::TBItem6Click);
    m_infoAction =
        makeAction("TBItem7", tr("&Info"), tr("Info"), ToolbarPicture::Info, &Tmainform::TBItem7Click);
    // The language of the texts, beside the program's information.
    m_infoAction->setMenu(new LanguageMenu(statusBar(), this));

    m_recentMenu = new QMenu(this);
    m_recentMenu->setObjectName(QStringLiteral("TBMRUList1"));
    m_emptyRecentAction = new QAction(tr("(Leer)"), this);
    m_emptyRecentAction->setObjectName(QStringLiteral("TBMRUListEmpty"));
    m_emptyRecentAction->setEnabled(false);
    m_openAction->setMenu(m_recentMenu);
    // Below the recent files: another site's menu as a new document.
    m_importAction = new QAction(tr("&Importieren…"), this);
    m_importAction->setObjectName(QStringLiteral("TBImport"));
    connect(m_importAction, &QAction::triggered, this, &Tmainform::importClick);
}

void Tmainform::buildToolbar() {
    auto* toolbar = new QToolBar(tr("Werkzeugleiste"), this);
    toolbar->setObjectName(QStringLiteral("TBToolbar1"));
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar->setIconSize(QSize(24, 24));
    addToolBar(Qt::TopToolBarArea, toolbar);

    toolbar->addAction(m_exitAction);
    toolbar->addSeparator();
    toolbar->addAction(m_newAction);
    toolbar->addAction(m_openAction);
    if (auto* openButton = qobject_cast<QToolButton*>(toolbar->widgetForAction(m_openAction))) {
        // A split button: the picture opens, the arrow shows the recent files.
        openButton->setPopupMode(QToolButton::MenuButtonPopup);
    }
    toolbar->addAction(m_saveAction);
    toolbar->addAction(m_saveAsAction);
    toolbar->addSeparator();
    // On the toolbar with mnemonics of their own, like every item there.
    m_undoAction->setIconText(tr("Rüc&kgängig"));
    m_redoAction->setIconText(tr("&Wiederherstellen"));
    m_historyAction->setIconText(tr("Verla&uf"));
    toolbar->addAction(m_undoAction);
    toolbar->addAction(m_redoAction);
    toolbar->addAction(m_historyAction);
    toolbar->addSeparator();
    toolbar->addAction(m_generateAction);
    toolbar->addAction(m_menuCheck->action());
    toolbar->addAction(m_showMenuAction);
    m_versionSeparator = toolbar->addSeparator();
    m_versionSeparator->setObjectName(QStringLiteral("TBSeparatorItem3"));
    toolbar->addAction(m_versionAction);
    toolbar->addSeparator();
    toolbar->addAction(m_infoAction);
    if (auto* infoButton = qobject_cast<QToolButton*>(toolbar->widgetForAction(m_infoAction))) {
        // A split button: the picture shows the information, the arrow the language menu.
        infoButton->setPopupMode(QToolButton::MenuButtonPopup);
    }
}

void Tmainform::buildPages() {
    m_pageControl = new QTabWidget(this);
    m_pageControl->setObjectName(QStringLiteral("PageControl1"));
    m_pageControl->setDocumentMode(true);
    m_settingsPageControl = new QTabWidget;
    m_settingsPageControl->setObjectName(QStringLiteral("PageControl2"));
    m_settingsPageControl->setDocumentMode(true);

    m_menuPage = new MenuStructurePage(*m_context);
    m_generalPage = new GeneralPage(*m_context);
    m_layoutPage = new LayoutPage(*m_context);
    m_variablesPage = new VariablesPage(*m_context);
    m_generalPage->setTemplateAppliedHandler([this] { m_variablesPage->reselectEntry(); });

    // Each page button with a mnemonic of its own, none shared with the toolbar's.
    m_settingsPageControl->addTab(m_generalPage, tr("&Allgemein"));
    m_settingsPageControl->addTab(m_layoutPage, tr("&Layout"));
    m_settingsPageControl->addTab(m_variablesPage, tr("eigene &Variablen"));
    m_pageControl->addTab(m_menuPage, tr("&Menüstruktur"));
    m_pageControl->addTab(m_settingsPageControl, tr("Menü&einstellungen"));
    setCentralWidget(m_pageControl);
}

void Tmainform::readRegistry() {
    ProgramRegistry registry;
    if (OpenProgramKey(registry, kRegistryProgramName, kFormSettingsKey, false)) {
        LoadFormSettings(registry, *this, kRegistryProgramName, true);
        if (const auto width = registry.readInteger(QStringLiteral("LayoutWidth"))) {
            m_layoutPage->setLayoutWidth(*width);
        }
        if (const auto width = registry.readInteger(QStringLiteral("ColVarNameWidth"))) {
            m_variablesPage->setColumnWidth(0, *width);
        }
        if (const auto width = registry.readInteger(QStringLiteral("ColVarTextWidth"))) {
            m_variablesPage->setColumnWidth(1, *width);
        }
        readPreviewSettings(registry);
    }
    if (OpenProgramKey(registry, kRegistryProgramName, QString(), false)) {
        if (const auto folder = registry.readString(QStringLiteral("RecentDir"))) {
            m_recentDir = *folder;
        }
    }
    QStringList recent;
    if (OpenProgramKey(registry, kRegistryProgramName, kRecentFilesKey, false)) {
        for (int number = 1; number <= RecentFiles::kMaximumCount; ++number) {
            const auto entry = registry.readString(mruName(number));
            if (entry && !entry->isEmpty()) {
                recent << *entry;
            }
        }
    }
    m_recentFiles->setEntries(recent);
}

void Tmainform::writeRegistry() {
    ProgramRegistry registry;
    SaveFormSettings(registry, *this, kRegistryProgramName, true);
    if (registry.isOpen()) {
        registry.writeInteger(QStringLiteral("LayoutWidth"), m_layoutPage->layoutWidth());
        registry.writeInteger(QStringLiteral("ColVarNameWidth"), m_variablesPage->columnWidth(0));
        registry.writeInteger(QStringLiteral("ColVarTextWidth"), m_variablesPage->columnWidth(1));
        writePreviewSettings(registry);
    }
    if (OpenProgramKey(registry, kRegistryProgramName, QString(), true)) {
        registry.writeString(QStringLiteral("RecentDir"), m_recentDir);
    }
    if (OpenProgramKey(registry, kRegistryProgramName, kRecentFilesKey, true)) {
        const QStringList& entries = m_recentFiles->entries();
        for (int number = 1; number <= RecentFiles::kMaximumCount; ++number) {
            if (number <= entries.size()) {
                registry.writeString(mruName(number), entries.at(number - 1));
            } else {
                registry.deleteValue(mruName(number));
            }
        }
    }
    if (!registry.flush()) {
        // Closing goes on: only the window's position and the lists of this run are lost.
        qWarning("Pavonet: the settings could not be written");
    }
}

void Tmainform::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (m_placedWithFrame) {
        return;
    }
    m_placedWithFrame = true;
    if (!m_recoveryOffered) {
        // Once the window can be seen behind the question, and after what the start does next
        // (a project named on the command line).
        m_recoveryOffered = true;
        QTimer::singleShot(0, this, &Tmainform::offerRecovery);
    }
    // The stored size is that of the frame, which the window system adds only once the window is
    // shown; applied before, every run would open the window larger by the frame.
    ProgramRegistry registry;
    LoadFormSettings(registry, *this, kRegistryProgramName, true);
    keepOnScreen();
}

void Tmainform::closeEvent(QCloseEvent* event) {
    if (m_closed) {
        event->accept();
        return;
    }
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

bool Tmainform::FormCloseQuery() {
    // What was typed and not stored takes part in the question.
    return commitPendingEdits() && QuerySaveChanges();
}

void Tmainform::FormClose() {
    writeRegistry();
    m_closed = true;
    // The steps name items that go now: nothing may take them back afterwards.
    m_history->restart(false);
    // Closed in order: nothing is left to recover.
    m_autosave->endSession();
    m_tree->RemoveChildren(m_tree->Root());
}

void Tmainform::FormDestroy() {
    // The application's title named this window's project: the program's own title again.
    QGuiApplication::setApplicationDisplayName(m_programTitle);
    UnloadAboutLibrary();
    UnloadVersionLibrary();
    // The pages (and the inspector with them) observe the tree and the variables: they go before
    // the document, and the document before the tree. So does the preview, which generates from it.
    delete m_previewDock;
    m_preview = nullptr;
    // Its view watches the history's stack.
    delete m_historyDock;
    m_historyDock = nullptr;
    delete takeCentralWidget();
    m_menuPage = nullptr;
    m_generalPage = nullptr;
    m_layoutPage = nullptr;
    m_variablesPage = nullptr;
    m_context.reset();
    // It writes from the document.
    m_autosave.reset();
    // The steps keep detached items of the tree: they go before it.
    m_history.reset();
    m_document.reset();
    m_tree.reset();
}

void Tmainform::DocumentModifiedChanged(bool modified) {
    showModifiedMark(modified);
    if (m_saveAction != nullptr) {
        // Also while a typed value waits to be stored: "Speichern" stores it first.
        m_saveAction->setEnabled(modified || hasPendingEdits());
    }
}

void Tmainform::MarkModified() {
    m_document->SetModified(true);
}

void Tmainform::applicationend() {
    close();
}

void Tmainform::TBItem5Click() {
    if (!commitPendingEdits()) {
        return;
    }
    m_host->beginReport();
    const bool generated = m_document->Generate();
    showGenerationReport();
    if (generated) {
        m_menuCheck->showAfterGeneration();
    }
}

void Tmainform::TBItem1Click() {
    m_document->ShowMenu();
}

void Tmainform::TBItem6Click() {
    showVersionCheck(applicationWindowHandle(), std::string(), "pavonet", std::string());
}

void Tmainform::TBItem7Click() {
    const std::string title =
        cp1252FromQString(m_programTitle + QLatin1Char(' ') + kAboutVersion).value_or("Pavonet 2.5");
    const QIcon icon = windowIcon();
    ShowAbout(applicationWindowHandle(), title, std::string(), std::string(), std::string(),
              reinterpret_cast<std::uintptr_t>(&icon), *m_dialogs, this);
}

std::uintptr_t Tmainform::applicationWindowHandle() {
    return static_cast<std::uintptr_t>(window()->winId());
}

void Tmainform::rebuildRecentMenu() {
    // The list changes while one of its entries is being triggered: the entries go later, never
    // from under the running signal.
    for (QAction* entry : m_recentMenu->actions()) {
        m_recentMenu->removeAction(entry);
        if (entry != m_emptyRecentAction && entry != m_importAction) {
            entry->deleteLater();
        }
    }
    const QStringList& entries = m_recentFiles->entries();
    for (qsizetype index = 0; index < entries.size(); ++index) {
        const QString path = entries.at(index);
        QAction* entry = m_recentMenu->addAction(RecentFiles::caption(static_cast<int>(index) + 1, path));
        entry->setObjectName(QStringLiteral("TBMRUListItem%1").arg(index + 1));
        entry->setData(path);
        connect(entry, &QAction::triggered, this, [this, path] {
            m_recentFiles->add(path);
            TBMRUList1Click(path);
        });
    }
    m_recentMenu->addAction(m_emptyRecentAction);
    m_recentMenu->addSeparator();
    m_recentMenu->addAction(m_importAction);
}

void Tmainform::showCaption(const QString& caption) {
    m_caption = caption;
    showModifiedMark(m_document != nullptr && m_document->Modified(), true);
    setWindowTitle(captionWithMark(caption, m_programTitle));
}

void Tmainform::showModifiedMark(bool modified, bool captionChanged) {
    // The document tells every change: the titles follow only when the mark or caption changes.
    if (!captionChanged && isWindowModified() == modified) {
        return;
    }
    // The application's title goes first and holds the mark as the window shows it: the window
    // system shows a caption that does not end with it with the title appended. Message boxes
    // take it as their caption.
    QGuiApplication::setApplicationDisplayName(shownCaption(m_caption, m_programTitle, modified));
    setWindowModified(modified);
}
