// The menu taken from another site's file, before it becomes a document: items in menu order with
// UTF-8 texts, the findings made on the way, and the failure that stops an import.
#pragma once

#include "message.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

// The deepest menu an import builds: the binary project format stores an item's depth in one
// byte, so no project can keep an item below this depth.
inline constexpr int kMaxImportDepth = 256;

// One menu item as the source gives it. Texts are UTF-8: the caption as text (entities decoded,
// markup dropped), the link and the target as they will stand in the project.
struct ImportedItem {
    std::string caption;
    std::string link;
    std::string target;
    std::vector<ImportedItem> children;
};

// Something the import did that the author should know of, with the item concerned named by its
// place in the menu ("2.1": the first child of the second top item).
struct ImportFinding {
    std::string place;
    Message message;
};

struct ImportedMenu {
    std::vector<ImportedItem> items;
    std::vector<ImportFinding> findings;
};

// A source that gives no menu: it cannot be read, is too large, or its content is not what its
// kind allows. The message is formed in UTF-8 (what() holds the German text); nothing has been
// built when it is thrown.
class ImportError : public LocalizedError<std::runtime_error, TextEncoding::Utf8> {
public:
    using LocalizedError::LocalizedError;
};

// The place of an item from its positions counted from 0, outermost first: {1, 0} gives "2.1".
std::string ItemPlace(const std::vector<int>& positions);

// A path as messages name it: its UTF-8 spelling.
std::string DisplayPath(const std::filesystem::path& path);

// The whole file, refused with ImportError when it is larger than limitBytes (before anything is
// read, so that a file of gigabytes costs nothing) or cannot be read.
std::string ReadSourceFile(const std::filesystem::path& path, std::uintmax_t limitBytes);
