// Menu items on the clipboard as JSON, our own MIME type and plain text alike.
#include "menuclipboard.h"

#include "cp1252validator.h"
#include "hwhtml.h"
#include "jsondocument.h"
#include "jsonitems.h"
#include "menutree.h"

#include <QCoreApplication>
#include <QMimeData>

#include <string_view>

namespace MenuClipboard {

const QString kMimeType = QStringLiteral("application/x-pavonet-menu-items");

namespace {

// Line and column (from 1) of a byte (from 1) of UTF-8 text, as a text editor counts them.
QString positionOf(const QByteArray& text, std::size_t byte) {
    int line = 1;
    int column = 1;
    const auto end = std::min(static_cast<qsizetype>(byte) - 1, text.size());
    for (qsizetype at = 0; at < end; ++at) {
        const auto character = static_cast<unsigned char>(text.at(at));
        if (character == '\n') {
            ++line;
            column = 1;
        } else if ((character & 0xC0) != 0x80) {
            ++column;
        }
    }
    return QCoreApplication::translate("MenuClipboard", "Zeile %1, Spalte %2").arg(line).arg(column);
}

} // namespace

std::unique_ptr<QMimeData> mimeDataFor(const std::vector<const MenuItem*>& items) {
    const std::string json = jsonItemsText(items);
    auto data = std::make_unique<QMimeData>();
    data->setData(kMimeType, QByteArray::fromStdString(json));
    data->setText(QString::fromStdString(json));
    return data;
}

bool mayHoldItems(const QMimeData* data) {
    return data != nullptr && (data->hasFormat(kMimeType) || data->hasText());
}

QString readItems(const QMimeData& data, ThwHTML& document) {
    const QByteArray text = data.hasFormat(kMimeType) ? data.data(kMimeType) : data.text().toUtf8();
    const QString failed =
        QCoreApplication::translate("MenuClipboard", "Die Zwischenablage enthält keine Menüpunkte");
    try {
        readJsonItems(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), document);
    } catch (const JsonSyntaxError& failure) {
        return failed + QCoreApplication::translate("MenuClipboard", ": kein gültiges JSON (%1).")
                            .arg(positionOf(text, failure.byte()));
    } catch (const JsonDocumentError& failure) {
        return failed + QStringLiteral(": ") + QString::fromUtf8(failure.what());
    } catch (const std::exception& failure) {
        // A colour text of a whole document, in the engine's own Windows-1252 message.
        return failed + QStringLiteral(": ") + qStringFromCp1252(failure.what());
    }
    if (!document.Tree().Root().HasChildren()) {
        return failed + QStringLiteral(".");
    }
    return {};
}

} // namespace MenuClipboard
