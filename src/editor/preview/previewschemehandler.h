// Answers the preview view's requests of the preview scheme from memory, through the preview site.
#pragma once

#include <QWebEngineUrlSchemeHandler>

class PreviewSite;

class PreviewSchemeHandler : public QWebEngineUrlSchemeHandler {
    Q_OBJECT
public:
    PreviewSchemeHandler(PreviewSite& site, QObject* parent = nullptr);
    void requestStarted(QWebEngineUrlRequestJob* job) override;

private:
    PreviewSite& m_site;
};
