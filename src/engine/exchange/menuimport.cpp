// Telling a source's kind by its content and handing it to its reader.
#include "menuimport.h"

#include "folderreader.h"
#include "htmlmenureader.h"
#include "htmlpage.h"
#include "hugoconfigreader.h"
#include "opmlreader.h"
#include "sitemapreader.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace fs = std::filesystem;

namespace {

// SourceKindName and SourceKindNamed both search this one table, so a kind's name reads the same
// in both directions. A new enumerator needs an entry here and a larger array size; without the
// entry its name comes out empty.
constexpr std::array<std::pair<SourceKind, std::string_view>, 5> kKindNames{{{SourceKind::Html, "html"},
                                                                             {SourceKind::Sitemap, "sitemap"},
                                                                             {SourceKind::Folder, "folder"},
                                                                             {SourceKind::Hugo, "hugo"},
                                                                             {SourceKind::Opml, "opml"}}};

// The error_code overload keeps a missing path from throwing: the answer is then false, the path
// is treated as a file, and ReadSourceFile reports the reason.
bool isDirectory(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

// Whether the text looks like markup of a page: it names one of the elements a page has.
bool looksLikePage(std::string_view bytes) {
    // The search covers the first MiB, which bounds the copy made for lower-casing. A page whose
    // first marker comes later is not recognised.
    std::string head(bytes.substr(0, std::min<std::size_t>(bytes.size(), 1024 * 1024)));
    // The lambda takes unsigned char because tolower is undefined for negative values, which bytes
    // above 127 become where char is signed.
    std::transform(head.begin(), head.end(), head.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The markers are beginnings of tags, so "<ul" also finds "<ul class=...>". The blank in "<a "
    // keeps "<article" and "<abbr" from counting as links.
    for (const char* marker : {"<!doctype html", "<html", "<body", "<nav", "<ul", "<ol", "<a "}) {
        if (head.find(marker) != std::string::npos) {
            return true;
        }
    }
    return false;
}

[[noreturn]] void refuseUnknown(const fs::path& path) {
    throw ImportError(Message(MessageId::ImportUnknownKind, {DisplayPath(path)}));
}

// A file is taken as the configuration itself, whatever its name; a folder is searched for one.
fs::path hugoConfigOf(const fs::path& source) {
    if (!isDirectory(source)) {
        return source;
    }
    const fs::path config = HugoConfigIn(source);
    if (config.empty()) {
        throw ImportError(Message(MessageId::ImportNoMenu, {DisplayPath(source)}));
    }
    return config;
}

// The page's path below the site's folder with "/" separators, "" without a site folder.
std::string pageInSite(const fs::path& page, const fs::path& siteRoot) {
    if (siteRoot.empty()) {
        return {};
    }
    std::error_code error;
    // Both paths are made absolute and normalised before the comparison, which works on the
    // spelling alone: /w/site/docs/a.html below /w/x/../site gives "docs/a.html".
    const fs::path absolutePage = fs::absolute(page, error).lexically_normal();
    const fs::path absoluteRoot = fs::absolute(siteRoot, error).lexically_normal();
    const fs::path relative = absolutePage.lexically_relative(absoluteRoot);
    // An empty result means the two paths have no common root, a leading ".." that the page lies
    // outside the site's folder. Both count as no known place.
    if (relative.empty() || *relative.begin() == "..") {
        return {};
    }
    return DisplayPath(relative.generic_string());
}

} // namespace

// The view refers to a string literal, so it stays valid for the whole run.
std::string_view SourceKindName(SourceKind kind) {
    for (const auto& [candidate, name] : kKindNames) {
        if (candidate == kind) {
            return name;
        }
    }
    return {};
}

std::optional<SourceKind> SourceKindNamed(std::string_view name) {
    for (const auto& [kind, candidate] : kKindNames) {
        if (candidate == name) {
            return kind;
        }
    }
    return std::nullopt;
}

SourceKind DetectSourceKind(const fs::path& path) {
    if (isDirectory(path)) {
        // A configuration that fails the Hugo test leaves the folder an ordinary one. One that is
        // unreadable or above its size limit ends the detection with ImportError instead.
        const fs::path config = HugoConfigIn(path);
        if (!config.empty()) {
            const std::optional<HugoConfigFormat> format = HugoConfigFormatOf(config);
            if (format && IsHugoConfig(ReadSourceFile(config, kMaxHugoConfigBytes), *format)) {
                return SourceKind::Hugo;
            }
        }
        return SourceKind::Folder;
    }
    // The kind is still unknown here, so the largest of the three limits applies. ImportMenu reads
    // the file again under the limit of the kind found.
    const std::string bytes =
        ReadSourceFile(path, std::max({kMaxSitemapBytes, kMaxOpmlBytes, kMaxPageBytes}));
    if (const std::optional<HugoConfigFormat> format = HugoConfigFormatOf(path)) {
        if (bytes.size() <= kMaxHugoConfigBytes && IsHugoConfig(bytes, *format)) {
            return SourceKind::Hugo;
        }
    }
    if (IsOpml(bytes)) {
        return SourceKind::Opml;
    }
    if (IsSitemap(bytes)) {
        return SourceKind::Sitemap;
    }
    // The loosest test comes last: an outline or a sitemap may quote markup in its texts and would
    // otherwise pass for a page.
    if (looksLikePage(bytes)) {
        return SourceKind::Html;
    }
    refuseUnknown(path);
}

ImportedMenu ImportMenu(const fs::path& source, const ImportOptions& options) {
    const SourceKind kind = options.kind ? *options.kind : DetectSourceKind(source);
    const std::string sourceName = DisplayPath(source);
    switch (kind) {
    case SourceKind::Html:
        return ReadHtmlMenu(ReadSourceFile(source, kMaxPageBytes), sourceName,
                            pageInSite(source, options.siteRoot));
    case SourceKind::Sitemap:
        return ReadSitemapFile(source, options.siteRoot);
    case SourceKind::Folder:
        // Detection gives Folder for directories alone, so this catches a kind set by the caller
        // for a path that is none.
        if (!isDirectory(source)) {
            refuseUnknown(source);
        }
        return ReadPageFolder(source, options.siteRoot);
    case SourceKind::Hugo: {
        const fs::path config = hugoConfigOf(source);
        const std::optional<HugoConfigFormat> format = HugoConfigFormatOf(config);
        // Reached when the caller asks for Hugo with a file whose format cannot be told.
        if (!format) {
            refuseUnknown(config);
        }
        return ReadHugoConfig(ReadSourceFile(config, kMaxHugoConfigBytes), *format, options.menuName,
                              DisplayPath(config));
    }
    case SourceKind::Opml:
        return ReadOpml(ReadSourceFile(source, kMaxOpmlBytes), sourceName);
    }
    // Reached for a value outside the enumerators. The function does not return, so no result is
    // needed after it.
    refuseUnknown(source);
}
