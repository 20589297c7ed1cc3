// The menu of an OPML file: its nested outlines.
#pragma once

#include "importedmenu.h"

#include <string>
#include <string_view>

inline constexpr std::uintmax_t kMaxOpmlBytes = 64u * 1024 * 1024;

// Whether the XML's root element is <opml>.
bool IsOpml(std::string_view bytes);

// One item per <outline> of the body, in order, nested as they are: caption its text (else its
// title), link its url (else htmlUrl), target its target, all as given. Throws ImportError for
// text that is no XML or no OPML, and outlines nested deeper than kMaxImportDepth.
ImportedMenu ReadOpml(std::string_view bytes, const std::string& sourceName);
