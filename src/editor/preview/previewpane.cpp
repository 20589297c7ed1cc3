// The live preview: the menu as the chosen template set generates it for the current document,
// shown in a web view that follows every change a moment after the last one.
#include "previewpane.h"

#include "cp1252validator.h"
#include "documentpatch.h"
#include "menutree.h"
#include "previewpage.h"
#include "previewscheme.h"
#include "previewschemehandler.h"

#include <QAction>
#include <QButtonGroup>
#include <QFile>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <algorithm>
#include <iterator>

namespace {

// The function of a script compiled in as a resource, applied to arguments.
QString appliedScript(const QString& resource, const QJsonArray& arguments) {
    QFile file(resource);
    const QString function = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    return function + QStringLiteral(".apply(null, ") +
           QString::fromUtf8(QJsonDocument(arguments).toJson(QJsonDocument::Compact)) + QStringLiteral(");");
}

} // namespace

// The scripts are compiled into a static library, whose resource registration the linker would drop
// unless something names it.
static void registerPreviewScripts() {
    Q_INIT_RESOURCE(preview_scripts);
}

PreviewPane::PreviewPane(ThwHTML& document, EditorHost& host, QWidget* parent)
    : QWidget(parent)
    , m_site(document, host)
    , m_scroller(new QScrollArea)
    , m_presets(new QButtonGroup(this))
    , m_back(new QToolButton) {
    registerPreviewScripts();
    setObjectName(QStringLiteral("PreviewPane"));
    auto* presetsRow = new QHBoxLayout;
    presetsRow->setContentsMargins(0, 0, 0, 0);
    // Back from a page or notice to the menu; enabled only while one is shown.
    auto* back = new QAction(tr("Zurück"), this);
    back->setObjectName(QStringLiteral("PreviewBack"));
    back->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    back->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    back->setToolTip(tr("Zurück zum Menü (%1)").arg(back->shortcut().toString(QKeySequence::NativeText)));
    back->setEnabled(false);
    addAction(back);
    connect(back, &QAction::triggered, this, &PreviewPane::backToMenu);
    m_back->setObjectName(QStringLiteral("PreviewBackButton"));
    m_back->setDefaultAction(back);
    m_back->setAutoRaise(true);
    // Tool buttons are left to the mouse unless told; the keyboard reaches every button here.
    m_back->setFocusPolicy(Qt::TabFocus);
    presetsRow->addWidget(m_back);
    const QString names[] = {tr("Fensterbreite"), QStringLiteral("1280 px"), QStringLiteral("375 px")};
    for (std::size_t index = 0; index < std::size(kWidthPresets); ++index) {
        auto* button = new QToolButton;
        button->setText(names[index]);
        button->setObjectName(QStringLiteral("PreviewWidth%1").arg(kWidthPresets[index]));
        button->setToolTip(index == 0 ? tr("Die Vorschau so breit wie ihr Bereich")
                                      : tr("Die Vorschau %1 Pixel breit").arg(kWidthPresets[index]));
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::TabFocus);
        m_presets->addButton(button, kWidthPresets[index]);
        presetsRow->addWidget(button);
    }
    presetsRow->addStretch();
    m_presets->button(0)->setChecked(true);
    // Followed on the button's check, not its click: a screen reader's "toggle" or "press" checks
    // it without the click a mouse gives.
    connect(m_presets, &QButtonGroup::idToggled, this, [this](int width, bool checked) {
        if (checked && width != m_widthPreset) {
            setWidthPreset(width);
        }
    });

    m_scroller->setWidgetResizable(true);
    m_scroller->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroller->setFrameShape(QFrame::NoFrame);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(presetsRow);
    column->addWidget(m_scroller, 1);

    m_debounce.setSingleShot(true);
    m_debounce.setInterval(kDefaultDebounceMilliseconds);
    connect(&m_debounce, &QTimer::timeout, this, &PreviewPane::refresh);
}

PreviewPane::~PreviewPane() {
    // Scripts still under way report back while the page goes: nothing follows from them then.
    m_closing = true;
    // The page goes before the profile it uses, and the scheme handler, which answers from the
    // site, goes before the site: requests still under way must not reach either.
    delete m_view;
    delete m_page;
    if (m_profile != nullptr) {
        m_profile->removeAllUrlSchemeHandlers();
    }
    delete m_handler;
    delete m_profile;
}

void PreviewPane::ensureView() {
    if (m_view != nullptr) {
        return;
    }
    // Made when first shown: a window whose preview stays hidden starts no browser engine.
    // Off the record: the preview keeps no cache, cookies or storage on the disk.
    m_profile = new QWebEngineProfile(this);
    m_handler = new PreviewSchemeHandler(m_site, this);
    m_profile->installUrlSchemeHandler(kPreviewScheme.toLatin1(), m_handler);
    m_page = new PreviewPage(m_profile, this);
    QWebEngineSettings* settings = m_page->settings();
    // The menu reaches files only through the preview's own scheme.
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    m_view = new QWebEngineView;
    m_view->setObjectName(QStringLiteral("PreviewView"));
    m_view->setPage(m_page);
    m_scroller->setWidget(m_view);
    setWidthPreset(m_widthPreset);
    connect(m_page, &QWebEnginePage::urlChanged, this, &PreviewPane::urlChanged);
    connect(m_page, &QWebEnginePage::loadStarted, this, [this] { m_loading = true; });
    connect(m_page, &QWebEnginePage::loadFinished, this, &PreviewPane::loadFinished);
    connect(m_page, &PreviewPage::outsideLinkClicked, this, &PreviewPane::outsideLinkClicked);
}

QSize PreviewPane::sizeHint() const {
    return {m_preferredWidth, 480};
}

void PreviewPane::documentChanged() {
    setFollowsMenuFile(true);
    m_debounce.start();
}

void PreviewPane::backToMenu() {
    if (m_followsMenuFile) {
        return;
    }
    setFollowsMenuFile(true);
    refresh();
}

void PreviewPane::setFollowsMenuFile(bool follows) {
    m_followsMenuFile = follows;
    m_back->defaultAction()->setEnabled(!follows);
}

void PreviewPane::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    ensureView();
    // A hidden preview does not follow the document; shown again, it catches up at once.
    refresh();
}

void PreviewPane::refresh() {
    m_debounce.stop();
    if (m_updating) {
        m_refreshPending = true;
        return;
    }
    if (!isVisible() || m_view == nullptr) {
        return;
    }
    if (!m_followsMenuFile) {
        // A page or a link notice is shown: the menu is followed again from the next file shown.
        return;
    }
    if (!m_site.contains(m_shownItem)) {
        m_shownItem = nullptr;
    }
    ++m_generations;
    load(m_site.prepare(m_shownItem));
}

void PreviewPane::showItem(const MenuItem* item) {
    if (m_reported && item == m_reportedItem) {
        m_reported = false;
        return;
    }
    m_reported = false;
    m_shownItem = item;
    m_revealItem = item;
    setFollowsMenuFile(true);
    if (m_debounce.isActive()) {
        return; // the change about to be followed shows item too
    }
    refresh();
}

void PreviewPane::setWidthPreset(int width) {
    if (std::find(std::begin(kWidthPresets), std::end(kWidthPresets), width) == std::end(kWidthPresets)) {
        width = 0;
    }
    m_widthPreset = width;
    m_presets->button(width)->setChecked(true);
    if (m_view == nullptr) {
        return;
    }
    if (width == 0) {
        m_view->setMinimumWidth(0);
        m_view->setMaximumWidth(QWIDGETSIZE_MAX);
    } else {
        m_view->setFixedWidth(width);
    }
}

void PreviewPane::load(const QUrl& url) {
    m_keepScroll = url == m_page->url();
    m_scroll = m_page->scrollPosition();
    m_ownUrl = url;
    if (m_keepScroll && !m_loading) {
        if (std::optional<QString> text = m_site.menuFileText(url)) {
            updateDocument(url, std::move(*text));
            return;
        }
    }
    m_shown.reset();
    m_page->load(url);
}

void PreviewPane::updateDocument(const QUrl& url, QString text) {
    // The same file once more: its new text replaces the document in place, which spares the
    // browser a navigation and keeps the scroll position. Where both texts have an outline, only
    // the nodes that changed are replaced, and the browser parses, styles and lays out no more
    // than those.
    m_updating = true;
    std::optional<DocumentOutline> outline = DocumentOutline::of(text);
    std::optional<DocumentPatch> patch;
    if (m_shown && m_shown->url == url && m_shown->outline && outline) {
        patch = documentPatch(*m_shown->outline, m_shown->text, *outline, text);
    }
    m_shown = Shown{url, std::move(text), std::move(outline)};
    if (patch) {
        patchDocument(*patch);
    } else {
        rewriteDocument();
    }
}

void PreviewPane::rewriteDocument() {
    // The document's scripts run again as they would on a load. A document with an outline is
    // watched from then on: the next patch is only made while no one else has changed the nodes
    // (a script the menu starts from a link, the user opening a details element).
    const QString script =
        appliedScript(QStringLiteral(":/preview/rewritedocument.js"),
                      QJsonArray{m_shown->text, m_scroll.x(), m_scroll.y(), m_shown->outline.has_value()});
    m_keepScroll = false;
    // In the preview's own script world: the menu's scripts see none of its names.
    m_page->runJavaScript(script, QWebEngineScript::ApplicationWorld, [this](const QVariant&) {
        if (!m_closing) {
            finishUpdate();
        }
    });
}

void PreviewPane::patchDocument(const DocumentPatch& patch) {
    QJsonArray path;
    for (int index : patch.path) {
        path.append(index);
    }
    const QString script =
        appliedScript(QStringLiteral(":/preview/patchdocument.js"),
                      QJsonArray{path, patch.parentName, patch.childCount, patch.from, patch.to, patch.html});
    m_keepScroll = false;
    m_page->runJavaScript(script, QWebEngineScript::ApplicationWorld, [this](const QVariant& patched) {
        if (m_closing) {
            return;
        }
        if (patched.toBool()) {
            finishUpdate();
            return;
        }
        // Refused: the view holds another document than the one the patch was made for. The
        // change is followed once more as if nothing were shown in place, which writes it whole.
        m_shown.reset();
        m_updating = false;
        m_refreshPending = false;
        refresh();
    });
}

void PreviewPane::finishUpdate() {
    m_updating = false;
    if (m_refreshPending) {
        // A change came while this update was under way: the preview follows it now.
        m_refreshPending = false;
        refresh();
        return;
    }
    settled();
}

void PreviewPane::settled() {
    // A selection in the tree brings its item's entry into view once its file is shown.
    const MenuItem* item = m_revealItem;
    m_revealItem = nullptr;
    if (item == nullptr || !m_followsMenuFile || !m_site.contains(item)) {
        emit updated();
        return;
    }
    const QString link = item->Data() != nullptr ? qStringFromCp1252(item->Data()->Link.str()) : QString();
    const QString script =
        appliedScript(QStringLiteral(":/preview/revealentry.js"),
                      QJsonArray{qStringFromCp1252(item->Caption().str()), QJsonValue(link)});
    m_page->runJavaScript(script, QWebEngineScript::ApplicationWorld, [this](const QVariant&) {
        if (!m_closing) {
            emit updated();
        }
    });
}

void PreviewPane::urlChanged(const QUrl& url) {
    if (url == m_ownUrl) {
        return;
    }
    // A click inside the preview: a menu file, a page beside the output file, or a notice.
    m_ownUrl = QUrl();
    m_shown.reset();
    m_keepScroll = false;
    if (const std::optional<const MenuItem*> open = m_site.menuFileItem(url)) {
        m_shownItem = *open;
        setFollowsMenuFile(true);
        report(*open);
        return;
    }
    setFollowsMenuFile(false);
    report(m_site.itemLinkingTo(url));
}

void PreviewPane::report(const MenuItem* item) {
    if (item != nullptr && !m_site.contains(item)) {
        item = nullptr;
    }
    m_reportedItem = item;
    m_reported = true;
    emit itemShown(item);
    // Only an echo right away counts as one.
    QTimer::singleShot(0, this, [this] { m_reported = false; });
}

void PreviewPane::outsideLinkClicked(const QUrl& address) {
    setFollowsMenuFile(false);
    const QUrl notice = m_site.keepLinkNotice(address);
    m_ownUrl = QUrl();
    m_shown.reset();
    m_page->load(notice);
}

void PreviewPane::loadFinished(bool) {
    m_loading = false;
    if (!m_keepScroll || m_scroll.isNull()) {
        settled();
        return;
    }
    m_keepScroll = false;
    m_page->runJavaScript(QStringLiteral("window.scrollTo(%1, %2);").arg(m_scroll.x()).arg(m_scroll.y()),
                          [this](const QVariant&) {
                              if (!m_closing) {
                                  settled();
                              }
                          });
}
