// Building the document's tree from an imported menu, without recursion.
#include "importbuilder.h"

#include "cp1252.h"

#include <cstdio>

namespace {

std::size_t sequenceLength(unsigned char lead) {
    // The high bits of the first byte tell the length: 0xE2 masked with 0xF0 is 0xE0, so three
    // bytes. ASCII and bytes that cannot start a sequence give 1, so a caller moves forward in any
    // case.
    if ((lead & 0xE0) == 0xC0) {
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        return 4;
    }
    return 1;
}

// digits is the least width, not a limit: 0xA gives "000A" with 4 and "A" with 1, while 0x1F600
// keeps its five digits with either.
std::string hexNumber(char32_t value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*X", digits, static_cast<unsigned int>(value));
    return text;
}

// The character as a message shows it: "😀" (U+1F600); a control character or a malformed byte
// by its number only.
std::string describe(char32_t codePoint, std::string_view spelling) {
    const std::string number = "U+" + hexNumber(codePoint, 4);
    if (codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0) || codePoint == 0xFFFD) {
        return number;
    }
    return "\"" + std::string(spelling) + "\" (" + number + ")";
}

// Windows-1252 of utf8; each character it cannot hold goes to replace(character, its UTF-8
// spelling), whose text (ASCII) stands in its place.
template <typename Replace>
std::string toCp1252(std::string_view utf8, Replace replace) {
    std::string bytes;
    while (!utf8.empty()) {
        // Each round tries all that is left. On failure, position is the offset of the first
        // character that does not fit; the part before it is converted by itself, the character
        // replaced, and the loop goes on behind it.
        const Cp1252Encoding encoded = Utf8ToCp1252(utf8);
        if (encoded.Ok()) {
            bytes += encoded.bytes;
            break;
        }
        bytes += Utf8ToCp1252(utf8.substr(0, encoded.position)).bytes;
        utf8.remove_prefix(encoded.position);
        std::size_t length = sequenceLength(static_cast<unsigned char>(utf8.front()));
        // U+FFFD can stand for a malformed sequence or be a character really in the text. Only the
        // latter is spelled EF BF BD, and it is then taken as a whole, three bytes long.
        if (*encoded.unmappable == 0xFFFD && utf8.substr(0, 3) != "\xEF\xBF\xBD") {
            length = 1; // a malformed sequence: its first byte alone is replaced
        }
        // The lead byte may promise more bytes than the text still has.
        length = std::min(length, utf8.size());
        bytes += replace(*encoded.unmappable, utf8.substr(0, length));
        utf8.remove_prefix(length);
    }
    return bytes;
}

std::string percentEncoded(std::string_view spelling) {
    // Works on the UTF-8 bytes, not on the character's number: U+0101 is C4 81 in UTF-8 and
    // becomes "%C4%81".
    std::string encoded;
    for (const char c : spelling) {
        encoded += '%' + hexNumber(static_cast<unsigned char>(c), 2);
    }
    return encoded;
}

// Links and targets are changed without a finding; only captions report their replaced characters.
std::string urlText(std::string_view utf8) {
    return toCp1252(utf8, [](char32_t, std::string_view spelling) { return percentEncoded(spelling); });
}

} // namespace

std::vector<ImportFinding> BuildImportedMenu(const std::vector<ImportedItem>& items, ThwHTML& document) {
    std::vector<ImportFinding> findings;
    MenuTree& tree = document.Tree();
    // One list of siblings being worked through: next is the index of the item to take, parent the
    // tree item that receives them. The stack of levels replaces recursion, and at the top of the
    // loop place holds one number fewer than there are levels.
    struct Level {
        const std::vector<ImportedItem>* items;
        std::size_t next;
        MenuItem* parent;
    };
    std::vector<Level> levels{{&items, 0, &tree.Root()}};
    std::vector<int> place;
    while (!levels.empty()) {
        Level& level = levels.back();
        if (level.next == level.items->size()) {
            levels.pop_back();
            // Leaves the item whose children are now done. The outermost list belongs to no item,
            // so place is empty when it ends.
            if (!place.empty()) {
                place.pop_back();
            }
            continue;
        }
        const ImportedItem& source = (*level.items)[level.next];
        place.push_back(static_cast<int>(level.next));
        // This must happen before a level is pushed below: push_back may move the vector's
        // elements, after which the reference level is no longer valid.
        ++level.next;
        const std::string itemPlace = ItemPlace(place);
        const std::string caption = toCp1252(source.caption, [&](char32_t codePoint,
                                                                 std::string_view spelling) {
            const std::string reference = codePoint == 0xFFFD && spelling.size() == 1
                                              ? std::string("&#xFFFD;")
                                              : "&#x" + hexNumber(codePoint, 1) + ";";
            // The caption gets a character reference, U+0101 becoming "&#x101;", and each replaced
            // character has a finding of its own, so one caption can yield several.
            findings.push_back({itemPlace, Message(MessageId::ImportCharacterNotInCp1252,
                                                   {itemPlace, describe(codePoint, spelling), reference})});
            return reference;
        });
        MenuItem& item = tree.AddChild(*level.parent, caption);
        // Data has to be attached before the link and target are stored through item.Data().
        document.AttachItemData(item);
        item.Data()->Link = urlText(source.link);
        item.Data()->Target = urlText(source.target);
        if (source.children.empty()) {
            place.pop_back();
        } else {
            // The new level points into the caller's items, which are not changed while the tree
            // is built. place keeps this item's number until its children are done; for an item
            // without children it was dropped at once.
            levels.push_back({&source.children, 0, &item});
        }
    }
    document.SetModified(true);
    return findings;
}
