// The main window's preview pane: a dock beside the pages, shown and hidden with "Vorschau" (F8),
// following the document and the tree's selection; its state and width are kept with the window
// settings.
#include "mainform.h"

#include "csetting.h"
#include "documenthistory.h"
#include "editorhost.h"
#include "historydock.h"
#include "menustructurepage.h"
#include "menutreemodel.h"
#include "moveonlytreeview.h"
#include "previewpane.h"
#include "toolbaricons.h"

#include <QAction>
#include <QDockWidget>
#include <QItemSelectionModel>
#include <QToolBar>

namespace {

const QString kPreviewVisibleKey = QStringLiteral("PreviewVisible");
const QString kPreviewWidthKey = QStringLiteral("PreviewWidth");
const QString kPreviewWidthPresetKey = QStringLiteral("PreviewWidthPreset");

} // namespace

void Tmainform::buildPreview() {
    m_preview = new PreviewPane(*m_document, *m_host);
    m_previewDock = new QDockWidget(tr("Vorschau"), this);
    m_previewDock->setObjectName(QStringLiteral("PreviewDock"));
    m_previewDock->setFeatures(QDockWidget::DockWidgetClosable);
    m_previewDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    m_previewDock->setWidget(m_preview);
    putDockButtonsInTabChain(*m_previewDock);
    addDockWidget(Qt::RightDockWidgetArea, m_previewDock);
    m_previewDock->hide();

    m_previewAction = m_previewDock->toggleViewAction();
    m_previewAction->setObjectName(QStringLiteral("TBPreview"));
    m_previewAction->setText(tr("Vorschau"));
    // On the toolbar with a mnemonic of its own, like every item there.
    m_previewAction->setIconText(tr("Vors&chau"));
    m_previewAction->setToolTip(tr("Vorschau zeigen oder verbergen (F8)"));
    m_previewAction->setIcon(toolbarIcon(ToolbarPicture::ShowMenu));
    m_previewAction->setShortcut(QKeySequence(Qt::Key_F8));
    addAction(m_previewAction);
    if (auto* toolbar = findChild<QToolBar*>(QStringLiteral("TBToolbar1"))) {
        toolbar->insertAction(m_versionSeparator, m_previewAction);
    }
    connect(m_previewAction, &QAction::toggled, this, &Tmainform::fitPreview);
    // Every change of the document is a step of the history, and a new document starts a new one:
    // the history is the preview's one route. The modified mark is not (a step may leave it as it
    // was), nor is typing that has not been stored.
    connect(m_history.get(), &DocumentHistory::documentChanged, this, &Tmainform::previewFollowsDocument);

    // The tree and the preview show the same item: a selection shows the file in which the item
    // is visible, a click inside the preview selects the item whose file or page it shows.
    MoveOnlyTreeView* tree = m_menuPage->TreeView1();
    MenuTreeModel* model = m_menuPage->model();
    connect(tree->selectionModel(), &QItemSelectionModel::currentChanged, m_preview,
            [this, model](const QModelIndex& current) {
                if (m_previewDock->isVisible()) {
                    m_preview->showItem(current.isValid() ? model->itemAt(current) : nullptr);
                }
            });
    connect(m_preview, &PreviewPane::itemShown, this, [tree, model](const MenuItem* item) {
        const QModelIndex index = item != nullptr ? model->indexOf(item) : QModelIndex();
        if (!index.isValid()) {
            return;
        }
        tree->scrollTo(index);
        tree->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    });
}

void Tmainform::fitPreview(bool visible) {
    if (!visible) {
        m_previewWidth = m_previewDock->width();
        m_preview->setPreferredWidth(m_previewWidth);
        return;
    }
    // The pane takes its room from the pages and never resizes the window: a window grown by it
    // could reach past the screen, and would be stored that wide for the next start. The layout
    // gives the pane no more than the pages can spare above their own minimum.
    resizeDocks({m_previewDock}, {m_previewWidth}, Qt::Horizontal);
}

void Tmainform::readPreviewSettings(const ProgramRegistry& registry) {
    if (const auto width = registry.readInteger(kPreviewWidthKey); width && *width > 0) {
        m_previewWidth = *width;
        m_preview->setPreferredWidth(m_previewWidth);
    }
    if (const auto preset = registry.readInteger(kPreviewWidthPresetKey)) {
        m_preview->setWidthPreset(*preset);
    }
    if (const auto visible = registry.readInteger(kPreviewVisibleKey)) {
        m_previewDock->setVisible(*visible != 0);
    }
}

void Tmainform::writePreviewSettings(ProgramRegistry& registry) {
    const bool visible = m_previewDock->isVisible();
    registry.writeInteger(kPreviewVisibleKey, visible ? 1 : 0);
    registry.writeInteger(kPreviewWidthKey, visible ? m_previewDock->width() : m_previewWidth);
    registry.writeInteger(kPreviewWidthPresetKey, m_preview->widthPreset());
}

void Tmainform::previewFollowsDocument() {
    if (m_preview != nullptr) {
        m_preview->documentChanged();
    }
}
