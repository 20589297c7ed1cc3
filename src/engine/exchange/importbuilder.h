// Putting an imported menu into a document.
#pragma once

#include "hwhtml.h"
#include "importedmenu.h"

#include <vector>

// Adds the items as the last children of the document's root, in order and nested as they are,
// through the tree's own operations (each item gets its record by AttachItemData). Texts become
// Windows-1252, the engine's text. A caption's character that Windows-1252 cannot hold stays in
// it as a character reference ("&#x1F600;", which the generated menu shows as the character)
// with a finding naming the item; in a link or target such a character is percent-encoded, as a
// URL holds it. Returns the findings in menu order. Marks the document modified.
std::vector<ImportFinding> BuildImportedMenu(const std::vector<ImportedItem>& items, ThwHTML& document);
