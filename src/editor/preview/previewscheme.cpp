// The preview's own URL scheme, and what its URLs stand for: a file at its absolute path (host
// "menu"), or a notice of the preview's own (host "notice").
#include "previewscheme.h"

#include "qtpath.h"

#include <QCoreApplication>
#include <QWebEngineUrlScheme>

namespace {

const QString kFileHost = QStringLiteral("menu");
const QString kNoticeHost = QStringLiteral("notice");

} // namespace

void prepareWebPreview() {
    QWebEngineUrlScheme scheme(kPreviewScheme.toLatin1());
    // A host and a path, so that the menu's relative links resolve as they would beside the
    // published file. Secure, so that the page gets what a site served over https gets; not
    // local, so that it can reach no file the preview does not serve itself.
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme);
    QWebEngineUrlScheme::registerScheme(scheme);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

QUrl previewUrlOfFile(const std::filesystem::path& file) {
    QUrl url = QUrl::fromLocalFile(qStringFromPath(file.lexically_normal()));
    url.setScheme(kPreviewScheme);
    url.setHost(kFileHost);
    return url;
}

std::optional<std::filesystem::path> fileOfPreviewUrl(const QUrl& url) {
    if (url.scheme() != kPreviewScheme || url.host() != kFileHost) {
        return std::nullopt;
    }
    QUrl file = url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment);
    file.setScheme(QStringLiteral("file"));
    file.setHost(QString());
    const QString local = file.toLocalFile();
    if (local.isEmpty()) {
        return std::nullopt;
    }
    return pathFromQString(local).lexically_normal();
}

QUrl previewNoticeUrl(const QString& name) {
    QUrl url;
    url.setScheme(kPreviewScheme);
    url.setHost(kNoticeHost);
    url.setPath(QLatin1Char('/') + name);
    return url;
}

bool isPreviewNotice(const QUrl& url) {
    return url.scheme() == kPreviewScheme && url.host() == kNoticeHost;
}
