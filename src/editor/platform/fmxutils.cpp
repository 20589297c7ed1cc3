// Opens a document or web address with the system's default program (the shell's default action).
#include "fmxutils.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

QUrl launchTarget(const QString& fileOrAddress) {
    const QString text = fileOrAddress.trimmed();
    if (text.isEmpty()) {
        return {};
    }
    // A path comes first: on Windows "C:\menu.htm" would otherwise read as the scheme "c".
    if (QDir::isAbsolutePath(text) || !text.contains(QLatin1Char(':'))) {
        return QUrl::fromLocalFile(QFileInfo(text).absoluteFilePath());
    }
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid()) {
        return {};
    }
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("file")) {
        return url.isLocalFile() ? url : QUrl();
    }
    if ((scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty()) {
        return url;
    }
    return {};
}

bool LaunchDocument(const QString& fileOrAddress) {
    const QUrl target = launchTarget(fileOrAddress);
    if (target.isEmpty()) {
        return false;
    }
    return QDesktopServices::openUrl(target);
}
