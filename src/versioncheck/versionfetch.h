// The synchronous HTTP GET of the version file: waits in a local event loop, so the caller's
// windows keep repainting and reacting while the transfer runs.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;

// A larger body ends the transfer with an error instead of filling memory.
inline constexpr qint64 kMaximumVersionFileSize = 1024 * 1024;

struct FetchResult {
    bool succeeded = false;
    QByteArray body;
    // Why the transfer failed: the reason text of a status of 400 or more, or the client's message.
    QString error;
};

// GETs address (http or https only) with the user agent "Quorvin" and the accepted types of the
// version check. A status below 400 is success and the body is used as it came; a status of 400
// or more, a failed connection, a transfer that takes longer than timeoutMilliseconds in all, or a
// body larger than kMaximumVersionFileSize is a failure. The reply is deleted before this returns.
FetchResult fetchSynchronously(QNetworkAccessManager& client, const QUrl& address, int timeoutMilliseconds);
