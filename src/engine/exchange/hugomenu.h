// Hugo menu entries, as Hugo's site configuration holds them, and the tree Hugo builds of them.
#pragma once

#include "importedmenu.h"

#include <cstdint>
#include <string>
#include <vector>

struct HugoMenuEntry {
    std::string name;
    std::string url;
    std::string pageRef;
    std::string identifier;
    std::string parent;
    std::int64_t weight = 0;
    // params.target: where the link opens.
    std::string target;
};

// Hugo's tree of the entries: each under the entry its parent names (by identifier, which
// defaults to the name), siblings ordered by weight with weight 0 last, then by name, then by
// identifier. The caption is the name (else the last part of pageRef), the link url (else
// pageRef) as given. An entry whose parent does not exist stands at the top, with a finding;
// of several entries with one identifier children find the first (a finding for the others).
// Throws ImportError for entries that are their own ancestors, or a tree deeper than
// kMaxImportDepth; sourceName names the configuration in messages.
ImportedMenu HugoMenuTree(const std::vector<HugoMenuEntry>& entries, const std::string& sourceName);
