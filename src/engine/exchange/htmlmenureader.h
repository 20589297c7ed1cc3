// The menu of an HTML page: the nested lists of links in its first <nav>, or without one its
// largest nested list of links.
#pragma once

#include "importedmenu.h"

#include <string>
#include <string_view>

// bytes is the page (UTF-8, or Windows-1252 when it is not valid UTF-8); sourceName names it in
// messages. pageInSite is the page's path below the site's folder ("docs/index.html"), "" when
// no site folder was given: then links are kept as the page has them, else links from the
// site's root ("/a/b.html") become relative to the page's folder too. Throws ImportError.
ImportedMenu ReadHtmlMenu(std::string_view bytes, const std::string& sourceName,
                          const std::string& pageInSite);
