// What the preview serves: the menu files of the current document, generated into memory one at a
// time; the pages and pictures beside the output file, read only; and the preview's own notices.
#include "previewsite.h"

#include "cp1252validator.h"
#include "editorhost.h"
#include "hwhtml.h"
#include "menufilesink.h"
#include "menugeneration.h"
#include "nativepath.h"
#include "previewscheme.h"
#include "programlanguage.h"
#include "qtpath.h"

#include <QCoreApplication>
#include <QFile>
#include <QMimeDatabase>
#include <QRegularExpression>

#include <system_error>

namespace fs = std::filesystem;

namespace {

const QString kNoMenu = QCoreApplication::translate("PreviewSite", "Das Menü kann nicht erstellt werden");

// The main file of a document that names none: a name in memory, in a folder the preview never
// reads, so that the menu can be shown before the project has an output file.
const char* const kUnnamedMainFile = "/vorschau/menu.htm";

// Whether path lies inside folder (both canonical), folder itself excluded.
bool liesInside(const fs::path& path, const fs::path& folder) {
    auto inner = path.begin();
    for (auto outer = folder.begin(); outer != folder.end(); ++outer, ++inner) {
        if (inner == path.end() || *inner != *outer) {
            return false;
        }
    }
    return inner != path.end();
}

// A resolved link without its query and fragment; links to other schemes stay as they are.
QUrl withoutQuery(const QUrl& url) {
    return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::NormalizePathSegments);
}

} // namespace

QByteArray previewNoticeHtml(const QString& title, const QString& text) {
    // The page says which language its text is in, for a screen reader's pronunciation.
    const QString language =
        programLanguage() == Language::English ? QStringLiteral("en") : QStringLiteral("de");
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"%3\"><head><meta charset=\"utf-8\"><title>%1</title>"
                          "<style>body{font-family:sans-serif;margin:1.5rem;color:#1f2933}"
                          "h1{font-size:1.1rem}</style></head>\n<body><h1>%1</h1>\n<p id=\"notice\">%2</p>"
                          "</body></html>\n")
        .arg(title.toHtmlEscaped(), text.toHtmlEscaped(), language)
        .toUtf8();
}

PreviewSite::PreviewSite(ThwHTML& document, EditorHost& host)
    : m_document(document)
    , m_host(host) {}

std::optional<QString> PreviewSite::generate(MemoryMenuSink& sink) {
    std::optional<QString> message;
    m_host.setMessageReceiver([&message](const std::string& text) {
        if (!message) {
            message = qStringFromCp1252(text);
        }
    });
    // The preview shows the document without changing it: the run's link IDs stay in the run.
    MenuGeneration run(m_document, LinkIdUse::OfTheRun, kUnnamedMainFile);
    const bool generated = run.Run(sink);
    m_host.setMessageReceiver({});
    if (!generated && !message) {
        message = kNoMenu;
    }
    return message;
}

bool PreviewSite::unnamed() const {
    return m_document.GetSetting(ThwHTML::kSettingFilename).empty();
}

fs::path PreviewSite::mainFile() const {
    const std::string name = m_document.GetSetting(ThwHTML::kSettingFilename);
    return fs::absolute(NativePathFromCp1252(name.empty() ? kUnnamedMainFile : name)).lexically_normal();
}

const MenuItem* PreviewSite::fileItemFor(const MenuItem* item) const {
    if (m_document.AllInOne()) {
        return nullptr;
    }
    for (; item != nullptr && !item->IsRoot(); item = item->Parent()) {
        if (item->HasChildren() && item->Depth() - 1 < m_document.MaxLevel()) {
            return item;
        }
    }
    return nullptr;
}

QUrl PreviewSite::prepare(const MenuItem* item) {
    m_kept.clear();
    const MenuItem* open = fileItemFor(item);
    auto sink = MemoryMenuSink::ForOpenItem(open);
    std::optional<QString> failure = generate(sink);
    if (!failure && sink.Files().empty() && open != nullptr) {
        // The set just loaded writes no file for that item (another set, another depth).
        sink = MemoryMenuSink::ForOpenItem(nullptr);
        failure = generate(sink);
    }
    if (failure || sink.Files().empty()) {
        const QUrl url = previewNoticeUrl(QStringLiteral("fehler"));
        m_kept.insert(url, {previewNoticeHtml(kNoMenu, failure.value_or(kNoMenu)), nullptr, false});
        return url;
    }
    const MemoryMenuFile& file = sink.Files().front();
    const QUrl url = previewUrlOfFile(fs::absolute(file.Target));
    m_kept.insert(url, {QByteArray::fromStdString(file.Bytes), file.Open, true});
    return url;
}

QUrl PreviewSite::keepLinkNotice(const QUrl& address) {
    const QUrl url = previewNoticeUrl(QStringLiteral("link%1").arg(m_linkNotices.size() + 1));
    m_linkNotices.insert(url, address);
    m_kept.insert(
        url, {previewNoticeHtml(QCoreApplication::translate("PreviewSite", "Vorschau"),
                                QCoreApplication::translate("PreviewSite",
                                                            "Dieser Eintrag öffnet „%1“. Die Vorschau öffnet "
                                                            "keine Adressen außerhalb des Menüs.")
                                    .arg(address.toDisplayString())),
              nullptr, false});
    return url;
}

PreviewSite::Reply PreviewSite::reply(const QUrl& url) {
    const QUrl key = withoutQuery(url);
    if (const auto kept = m_kept.constFind(key); kept != m_kept.constEnd()) {
        return {kept->menuFile ? QByteArrayLiteral("text/html")
                               : QByteArrayLiteral("text/html;charset=utf-8"),
                kept->bytes};
    }
    const std::optional<fs::path> file = fileOfPreviewUrl(url);
    const fs::path main = mainFile();
    if (!file) {
        return htmlReply(previewNoticeHtml(
            kNoMenu,
            QCoreApplication::translate("PreviewSite", "Diese Seite gibt es in der Vorschau nicht.")));
    }
    // Menu files lie beside the main file and are named after it: the main file itself, or its
    // name without extension, "_" and a link ID. Any other name is a file of the site.
    const std::string requested = file->filename().string();
    const std::string stem = main.stem().string() + "_";
    if (file->parent_path() == main.parent_path() &&
        (file->filename() == main.filename() || requested.compare(0, stem.size(), stem) == 0)) {
        auto sink = MemoryMenuSink::ForFileName(file->filename());
        const std::optional<QString> failure = generate(sink);
        if (!failure && !sink.Files().empty()) {
            const MemoryMenuFile& menu = sink.Files().front();
            m_kept.insert(key, {QByteArray::fromStdString(menu.Bytes), menu.Open, true});
            return {QByteArrayLiteral("text/html"), m_kept.value(key).bytes};
        }
    }
    return fileReply(*file);
}

PreviewSite::Reply PreviewSite::fileReply(const fs::path& file) {
    const QString shown = qStringFromPath(file);
    const QString notBeside = QCoreApplication::translate(
        "PreviewSite", "Hier würde die Seite „%1“ geöffnet. Sie liegt (noch) nicht neben der Ausgabedatei.");
    if (unnamed()) {
        // No output file, so no page beside it: nothing is read.
        return htmlReply(
            previewNoticeHtml(QCoreApplication::translate("PreviewSite", "Vorschau"), notBeside.arg(shown)));
    }
    std::error_code error;
    const fs::path folder = fs::canonical(mainFile().parent_path(), error);
    const fs::path real = error ? fs::path() : fs::weakly_canonical(file, error);
    if (error || !liesInside(real, folder)) {
        return htmlReply(previewNoticeHtml(
            QCoreApplication::translate("PreviewSite", "Vorschau"),
            QCoreApplication::translate("PreviewSite",
                                        "Hier würde die Seite „%1“ geöffnet. Sie liegt außerhalb "
                                        "des Ordners der Ausgabedatei; die Vorschau zeigt nur, was "
                                        "darin liegt.")
                .arg(shown)));
    }
    QFile source(qStringFromPath(real));
    if (!fs::is_regular_file(real, error) || !source.open(QIODevice::ReadOnly)) {
        return htmlReply(
            previewNoticeHtml(QCoreApplication::translate("PreviewSite", "Vorschau"), notBeside.arg(shown)));
    }
    const QMimeDatabase mimeTypes;
    return {mimeTypes.mimeTypeForFile(source.fileName(), QMimeDatabase::MatchExtension).name().toLatin1(),
            source.readAll()};
}

PreviewSite::Reply PreviewSite::htmlReply(const QByteArray& html) {
    return {QByteArrayLiteral("text/html;charset=utf-8"), html};
}

std::optional<const MenuItem*> PreviewSite::menuFileItem(const QUrl& url) const {
    const auto kept = m_kept.constFind(withoutQuery(url));
    if (kept == m_kept.constEnd() || !kept->menuFile) {
        return std::nullopt;
    }
    return kept->open;
}

std::optional<QString> PreviewSite::menuFileText(const QUrl& url) const {
    const auto kept = m_kept.constFind(withoutQuery(url));
    if (kept == m_kept.constEnd() || !kept->menuFile) {
        return std::nullopt;
    }
    // A browser looks for the charset in the first 1024 bytes.
    static const QRegularExpression charset(QStringLiteral("charset\\s*=\\s*[\"']?([-A-Za-z0-9_]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QString name = charset.match(QString::fromLatin1(kept->bytes.left(1024))).captured(1).toLower();
    if (name.isEmpty() || name == QStringLiteral("windows-1252") || name == QStringLiteral("iso-8859-1") ||
        name == QStringLiteral("latin1")) {
        return qStringFromCp1252(
            std::string_view(kept->bytes.constData(), static_cast<std::size_t>(kept->bytes.size())));
    }
    if (name == QStringLiteral("utf-8") || name == QStringLiteral("utf8")) {
        return QString::fromUtf8(kept->bytes);
    }
    return std::nullopt;
}

const MenuItem* PreviewSite::itemLinkingTo(const QUrl& url) const {
    QUrl target = withoutQuery(url);
    if (const auto address = m_linkNotices.constFind(url); address != m_linkNotices.constEnd()) {
        target = withoutQuery(*address);
    }
    const QUrl base = previewUrlOfFile(mainFile());
    const MenuItem* found = nullptr;
    m_document.Tree().ForEachPreOrder([&](const MenuItem& item) {
        if (found != nullptr || item.IsRoot() || item.Data() == nullptr || item.Data()->Link.str().empty()) {
            return;
        }
        const QUrl link(qStringFromCp1252(item.Data()->Link.str()));
        if (withoutQuery(base.resolved(link)) == target) {
            found = &item;
        }
    });
    return found;
}

bool PreviewSite::contains(const MenuItem* item) const {
    bool found = false;
    m_document.Tree().ForEachPreOrder([&](const MenuItem& each) { found = found || &each == item; });
    return found;
}
