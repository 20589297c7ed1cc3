// Answers the preview view's requests of the preview scheme from memory, through the preview site.
#include "previewschemehandler.h"

#include "previewsite.h"

#include <QBuffer>
#include <QWebEngineUrlRequestJob>

PreviewSchemeHandler::PreviewSchemeHandler(PreviewSite& site, QObject* parent)
    : QWebEngineUrlSchemeHandler(parent)
    , m_site(site) {}

void PreviewSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
    if (job->requestMethod() != QByteArrayLiteral("GET")) {
        // The preview only shows; a form of the menu posts nowhere.
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    const PreviewSite::Reply reply = m_site.reply(job->requestUrl());
    // The job owns the buffer and frees it when the view has read it.
    auto* body = new QBuffer(job);
    body->setData(reply.bytes);
    body->open(QIODevice::ReadOnly);
    job->reply(reply.mimeType, body);
}
