// The menu of a folder of pages: its tree of .html and .htm files.
#pragma once

#include "importedmenu.h"

#include <filesystem>

// More pages than any site menu holds; a folder with more is refused, not cut short.
inline constexpr std::size_t kMaxFolderPages = 200000;

// One item per page and per folder that holds pages, in the natural order of the names ("a2"
// before "a10"); a folder's index.html (or index.htm) is the folder's own page, and the top
// folder's is the first top item. Captions are the pages' <title>, else their <h1>, else the
// file name; links are relative to siteRoot (the folder itself when empty). Folders reached by
// a symbolic link are not entered, so that no link can make the walk go round. Throws
// ImportError.
ImportedMenu ReadPageFolder(const std::filesystem::path& folder, const std::filesystem::path& siteRoot);

// Whether name comes before other in natural order: runs of digits compare as numbers, letters
// without regard to case, and exact spelling decides last.
bool NaturalLess(const std::string& name, const std::string& other);
