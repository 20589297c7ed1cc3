// Menu items on the clipboard: each with its sub-tree, as JSON in the form of the items of
// "pavonet-cli show", under a MIME type of our own and as plain text, so that items move between
// editor windows and to and from a text editor.
#pragma once

#include <QString>

#include <memory>
#include <vector>

class MenuItem;
class MenuTree;
class QMimeData;
class ThwHTML;

namespace MenuClipboard {

// The MIME type of menu items; its bytes are the same UTF-8 JSON as the text.
extern const QString kMimeType;

// The items with their sub-trees, in the given order.
std::unique_ptr<QMimeData> mimeDataFor(const std::vector<const MenuItem*>& items);

// Whether the data may hold menu items (our type, or text).
bool mayHoldItems(const QMimeData* data);

// Reads the items of the data (our type first, else the text) into document, a new and empty
// one, as the children of its root. Returns "" when at least one item was read, otherwise the
// message for the user; the document is then to be dropped.
QString readItems(const QMimeData& data, ThwHTML& document);

} // namespace MenuClipboard
