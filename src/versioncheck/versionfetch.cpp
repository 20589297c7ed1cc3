// The synchronous HTTP GET of the version file: waits in a local event loop, so the caller's
// windows keep repainting and reacting while the transfer runs.
#include "versionfetch.h"

#include "cp1252.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <memory>

namespace {

enum class Abort { None, ErrorStatus, TimedOut, TooLarge, Interrupted };

// A status of 400 or more: the transfer failed, whatever the body says.
bool hasErrorStatus(const QNetworkReply& reply) {
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return status.isValid() && status.toInt() >= 400;
}

QString tooLargeMessage() {
    return QCoreApplication::translate("Quorvin", "Die Versionsdatei ist größer als %1 Bytes")
        .arg(kMaximumVersionFileSize);
}

// The reason text of the status line. Its bytes are Windows-1252 text like every text of the
// version check; the client hands them over as Latin-1 characters, one per byte.
QString reasonText(const QNetworkReply& reply) {
    const QVariant reason = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute);
    const QByteArray bytes =
        reason.typeId() == QMetaType::QByteArray ? reason.toByteArray() : reason.toString().toLatin1();
    return QString::fromStdString(
        Cp1252ToUtf8(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
}

QString timedOutMessage(int timeoutMilliseconds) {
    return QCoreApplication::translate("Quorvin",
                                       "Zeitüberschreitung nach %1 s: keine vollständige Antwort des Servers")
        .arg(QString::number(timeoutMilliseconds / 1000.0, 'g', 3));
}

} // namespace

FetchResult fetchSynchronously(QNetworkAccessManager& client, const QUrl& address, int timeoutMilliseconds) {
    FetchResult result;
    const QString scheme = address.scheme();
    if (!address.isValid() || address.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        result.error =
            QCoreApplication::translate("Quorvin", "Keine gültige HTTP-Adresse der Versionsdatei: %1")
                .arg(address.toDisplayString());
        return result;
    }

    QNetworkRequest request(address);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("Quorvin"));
    request.setRawHeader(QByteArrayLiteral("Accept"),
                         QByteArrayLiteral("image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*"));
    // The version file is small and fetched once; a plain HTTP/1.1 exchange suits every server.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);

    const std::unique_ptr<QNetworkReply> reply(client.get(request));
    QByteArray& body = result.body;
    Abort abort = Abort::None;
    const auto abortWith = [&](Abort reason) {
        if (abort == Abort::None) {
            abort = reason;
            reply->abort();
        }
    };
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, reply.get(), [&] {
        // The status line says all that is needed; an error page, however large, is never read.
        if (hasErrorStatus(*reply)) {
            abortWith(Abort::ErrorStatus);
            return;
        }
        const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
        if (announced.isValid() && announced.toLongLong() > kMaximumVersionFileSize) {
            abortWith(Abort::TooLarge);
        }
    });
    QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(), [&] {
        if (abort != Abort::None) {
            return;
        }
        body += reply->read(kMaximumVersionFileSize + 1 - body.size());
        if (body.size() > kMaximumVersionFileSize) {
            abortWith(Abort::TooLarge);
        }
    });

    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] { abortWith(Abort::TimedOut); });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished()) {
        deadline.start(timeoutMilliseconds);
        // Window messages go on being handled here: repaints, clicks, a close request.
        loop.exec();
    }
    deadline.stop();
    if (!reply->isFinished()) {
        // The loop was ended from outside (the application is quitting): never use a partial body.
        abortWith(Abort::Interrupted);
    }

    if (abort == Abort::TimedOut) {
        result.error = timedOutMessage(timeoutMilliseconds);
        return result;
    }
    if (abort == Abort::Interrupted) {
        result.error = QCoreApplication::translate("Quorvin", "Die Übertragung wurde abgebrochen");
        return result;
    }
    if (hasErrorStatus(*reply)) {
        result.error = reasonText(*reply);
        if (result.error.isEmpty()) {
            // A status line without a reason text still says what went wrong.
            result.error = QCoreApplication::translate("Quorvin", "HTTP-Status %1")
                               .arg(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt());
        }
        return result;
    }
    if (abort != Abort::TooLarge) {
        body += reply->read(kMaximumVersionFileSize + 1 - body.size());
    }
    if (abort == Abort::TooLarge || body.size() > kMaximumVersionFileSize) {
        result.error = tooLargeMessage();
        return result;
    }
    if (reply->error() != QNetworkReply::NoError) {
        result.error = reply->errorString();
        return result;
    }
    result.succeeded = true;
    return result;
}
