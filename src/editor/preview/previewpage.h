// The preview view's page: links stay inside the preview. A link to an outside address (or any
// scheme but the preview's own) is not followed; the page reports it so that the preview can say
// where it would lead. A link into another window or a frame that does not exist opens here.
#pragma once

#include <QWebEnginePage>

class PreviewPage : public QWebEnginePage {
    Q_OBJECT
public:
    PreviewPage(QWebEngineProfile* profile, QObject* parent = nullptr);

signals:
    void outsideLinkClicked(const QUrl& address);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;

private:
    // A page made for a link into another window: it hands its first navigation to this one.
    PreviewPage* m_forwardTo = nullptr;
};
