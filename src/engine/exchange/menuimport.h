// Taking a menu from another site's file or folder: which kind of source it is, and the menu it
// gives. What the command line's "import" and the editor's import call.
#pragma once

#include "importedmenu.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

enum class SourceKind { Html, Sitemap, Folder, Hugo, Opml };

// "html", "sitemap", "folder", "hugo", "opml".
std::string_view SourceKindName(SourceKind kind);
std::optional<SourceKind> SourceKindNamed(std::string_view name);

struct ImportOptions {
    // Detected from the source's content when not given.
    std::optional<SourceKind> kind;
    // The site's folder: links of a sitemap and a folder are made relative to it, a sitemap's
    // titles are read there, and an HTML page's links from the site's root ("/a.html") become
    // relative to the page. Empty: the folder read (folder), none (sitemap, html).
    std::filesystem::path siteRoot;
    // The Hugo menu read.
    std::string menuName = "main";
};

// The kind of source at path: a folder with a Hugo configuration that has menus is hugo, any
// other folder folder; a file is told by its content (an XML root element opml, urlset or
// sitemapindex; a Hugo configuration with menus by its extension; else markup of a page).
// Throws ImportError (ImportUnknownKind) when it is none of them or cannot be read.
SourceKind DetectSourceKind(const std::filesystem::path& path);

// The menu of the source. Throws ImportError; the menu's findings are the readers' own.
ImportedMenu ImportMenu(const std::filesystem::path& source, const ImportOptions& options);
