// Hands a web address from the version file to the system's default program (the browser).
#include "launchdocument.h"

#include "cp1252.h"
#include "webaddress.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

QString LaunchDocument(const std::string& address) {
    const QString text = QString::fromStdString(Cp1252ToUtf8(address));
    const QUrl url(text, QUrl::TolerantMode);
    const QString scheme = url.scheme();
    if (!isWebAddress(address) || !url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        return QCoreApplication::translate("Quorvin", "Nur http- und https-Adressen werden geöffnet: %1")
            .arg(text);
    }
    QDesktopServices::openUrl(url);
    return {};
}
