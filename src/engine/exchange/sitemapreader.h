// The menu of a sitemap (sitemaps.org): the tree of its pages' URL paths, from a sitemap or a
// sitemap index and the sitemaps it names.
#pragma once

#include "importedmenu.h"

#include <filesystem>
#include <string>
#include <string_view>

// A sitemap file holds at most 50,000 addresses and 50 MB; a little more is read, nothing larger.
inline constexpr std::uintmax_t kMaxSitemapBytes = 64u * 1024 * 1024;
inline constexpr std::size_t kMaxSitemapUrls = 50000;
// An index may name many sitemaps; all of them together give no more than this many pages.
inline constexpr std::size_t kMaxSitemapIndexUrls = 1000000;

// Whether the XML's root element is a urlset or a sitemapindex.
bool IsSitemap(std::string_view bytes);

// Reads the sitemap (or index) at path. Links are the URL paths relative to the site's root
// ("docs/intro/"). With siteRoot, each caption is the <title> (else <h1>) of the page's file
// below siteRoot, else the URL's last path segment; an index's sitemaps are looked for below
// siteRoot by their URL path and beside the index by their file name. Throws ImportError.
ImportedMenu ReadSitemapFile(const std::filesystem::path& path, const std::filesystem::path& siteRoot);

// The same from a sitemap's bytes alone (no index, no titles): what a fuzz target reads.
ImportedMenu ReadSitemapBytes(std::string_view bytes, const std::string& sourceName);
