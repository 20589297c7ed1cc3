// The live preview: the menu as the chosen template set generates it for the current document,
// shown in a web view that follows every change a moment after the last one, at the window's
// width or at a fixed width (1280 or 375 pixels) so that a responsive set can be checked for
// phones.
#pragma once

#include "documentoutline.h"
#include "previewsite.h"

#include <QPointF>
#include <QTimer>
#include <QUrl>
#include <QWidget>

struct DocumentPatch;
class EditorHost;
class MenuItem;
class PreviewPage;
class PreviewSchemeHandler;
class QButtonGroup;
class QScrollArea;
class QToolButton;
class QWebEngineProfile;
class QWebEngineView;
class ThwHTML;

class PreviewPane : public QWidget {
    Q_OBJECT
public:
    // The width presets: 0 is the width of the pane.
    static constexpr int kWidthPresets[] = {0, 1280, 375};
    // How long the document must rest before the preview follows it.
    static constexpr int kDefaultDebounceMilliseconds = 250;

    PreviewPane(ThwHTML& document, EditorHost& host, QWidget* parent = nullptr);
    ~PreviewPane() override;

    // The document changed: the preview follows once it has rested for the debounce interval,
    // from a page or notice too, back in the menu file it showed last.
    void documentChanged();
    // "Zurück" (Alt+Left) from a page or notice: the menu file shown last, as the document is now.
    void backToMenu();
    // Follows the document now (a pending change included).
    void refresh();
    // Shows the file in which item is visible (null: the main file), unless the preview has just
    // reported item itself; while a change of the document waits to be followed, with that update.
    void showItem(const MenuItem* item);

    void setDebounceInterval(int milliseconds) { m_debounce.setInterval(milliseconds); }
    // How often the pane has generated the document so far: once for each change it followed and
    // for each item or file it was asked to show.
    int generations() const { return m_generations; }
    // One of kWidthPresets; any other value counts as 0.
    int widthPreset() const { return m_widthPreset; }
    void setWidthPreset(int width);

    // Null until the pane is first shown.
    QWebEngineView* view() const { return m_view; }
    // The width the pane asks for when its window lays it out (the width it had last time).
    void setPreferredWidth(int width) { m_preferredWidth = width; }
    QSize sizeHint() const override;

signals:
    // A click inside the preview showed the file or page of item (null: none of the items).
    void itemShown(const MenuItem* item);
    // The view holds the document of the last change (or the notice in its place), scrolled back
    // to where it was.
    void updated();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ensureView();
    void load(const QUrl& url);
    // Brings the shown document of url to text in place: the nodes that changed, or all of it.
    void updateDocument(const QUrl& url, QString text);
    // Writes the whole text of m_shown into the document, or only the nodes the patch replaces.
    void rewriteDocument();
    void patchDocument(const DocumentPatch& patch);
    void finishUpdate();
    // The view holds what it should: the entry of an item selected meanwhile is scrolled into
    // view, and updated() is emitted.
    void settled();
    void urlChanged(const QUrl& url);
    void loadFinished(bool ok);
    void outsideLinkClicked(const QUrl& address);
    void report(const MenuItem* item);
    void setFollowsMenuFile(bool follows);

    PreviewSite m_site;
    QWebEngineProfile* m_profile = nullptr;
    PreviewSchemeHandler* m_handler = nullptr;
    PreviewPage* m_page = nullptr;
    QWebEngineView* m_view = nullptr;
    QScrollArea* m_scroller;
    QButtonGroup* m_presets;
    QToolButton* m_back;
    QTimer m_debounce;
    int m_widthPreset = 0;
    int m_preferredWidth = 420;
    // The item whose menu file the preview follows (null: the main file); it follows a menu file
    // only while one is shown, not while a page or a link notice is.
    const MenuItem* m_shownItem = nullptr;
    bool m_followsMenuFile = true;
    // The item the preview told of last, so that its echo from the tree does not move it.
    const MenuItem* m_reportedItem = nullptr;
    // The item selected in the tree whose entry the next update scrolls into view.
    const MenuItem* m_revealItem = nullptr;
    bool m_reported = false;
    // The URL this pane loads itself, and where to scroll once it is loaded again.
    QUrl m_ownUrl;
    bool m_keepScroll = false;
    bool m_loading = false;
    QPointF m_scroll;
    // The menu file the view holds as written in place (nothing after a navigation), with its
    // outline when it has one: the next change of that file may then replace only what changed.
    struct Shown {
        QUrl url;
        QString text;
        std::optional<DocumentOutline> outline;
    };
    std::optional<Shown> m_shown;
    // One update is under way at a time; a change meanwhile is followed when it is done, against
    // the document it left.
    bool m_updating = false;
    bool m_refreshPending = false;
    bool m_closing = false;
    int m_generations = 0;
};
