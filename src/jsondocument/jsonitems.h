// Menu items with their sub-trees as JSON (UTF-8), in the form of the "items" of a document's
// JSON: what the editor's clipboard carries, so that items move between windows and to and from
// a text editor or "pavonet-cli show".
#pragma once

#include "hwhtml.h"

#include <string>
#include <string_view>
#include <vector>

// The items in the given order, each with its sub-tree: a JSON list of objects with "caption",
// "link", "target", "linkId" and "children", indented by two blanks per level and ended by a line
// break.
std::string jsonItemsText(const std::vector<const MenuItem*>& items);

// Reads items into a new, empty document (as the last children of its root): either a JSON list
// of items, or a whole document as "pavonet-cli show" prints it, of which only the items count.
// Throws as readJsonDocument does, a JsonSyntaxError's byte counting in text; also for text that
// is neither a list nor an object.
void readJsonItems(std::string_view text, ThwHTML& document);
