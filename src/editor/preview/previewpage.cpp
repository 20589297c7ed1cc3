// The preview view's page: links stay inside the preview. A link to an outside address (or any
// scheme but the preview's own) is not followed; the page reports it so that the preview can say
// where it would lead. A link into another window or a frame that does not exist opens here.
#include "previewpage.h"

#include "previewscheme.h"

PreviewPage::PreviewPage(QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile, parent) {}

bool PreviewPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    if (m_forwardTo != nullptr) {
        PreviewPage* target = m_forwardTo;
        m_forwardTo = nullptr;
        deleteLater();
        if (url.scheme() == kPreviewScheme) {
            target->load(url);
        } else {
            emit target->outsideLinkClicked(url);
        }
        return false;
    }
    const QString scheme = url.scheme();
    if (scheme == kPreviewScheme || scheme == QStringLiteral("about") || scheme == QStringLiteral("data")) {
        return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    }
    if (type == NavigationTypeLinkClicked || type == NavigationTypeFormSubmitted || isMainFrame) {
        emit outsideLinkClicked(url);
    }
    return false;
}

QWebEnginePage* PreviewPage::createWindow(WebWindowType) {
    auto* forwarding = new PreviewPage(profile(), this);
    forwarding->m_forwardTo = this;
    return forwarding;
}
