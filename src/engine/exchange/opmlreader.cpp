// Reading OPML outlines with a real XML parser, walking them without recursion.
#include "opmlreader.h"

#include <pugixml.hpp>

namespace {

// pugixml gives "" for a missing attribute, so missing and empty are treated alike and both lead
// to the second name. A null second means there is no fallback. The result is a copy, independent
// of the parsed document.
std::string attributeOf(const pugi::xml_node& outline, const char* first, const char* second) {
    const char* value = outline.attribute(first).value();
    if (*value == '\0' && second != nullptr) {
        value = outline.attribute(second).value();
    }
    return value;
}

} // namespace

// The whole text is parsed, so an error far below a good root also gives false. The root's name is
// compared with its case.
bool IsOpml(std::string_view bytes) {
    pugi::xml_document document;
    return document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_auto) &&
           std::string_view(document.document_element().name()) == "opml";
}

ImportedMenu ReadOpml(std::string_view bytes, const std::string& sourceName) {
    pugi::xml_document document;
    const pugi::xml_parse_result result =
        document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_auto);
    // pugixml counts the offset from 0, the message from 1: an error at the first byte is reported
    // as 1.
    if (!result) {
        throw ImportError(Message(MessageId::ImportNotXml, {sourceName, std::to_string(result.offset + 1)}));
    }
    // A null node answers child() with another null node, so this chain needs no check of the root
    // before it.
    const pugi::xml_node body = document.document_element().child("body");
    if (std::string_view(document.document_element().name()) != "opml" || !body) {
        throw ImportError(Message(MessageId::ImportNotOpml, {sourceName}));
    }
    ImportedMenu menu;
    // The walk keeps, for each open outline, the list its children go to and their places.
    struct Open {
        pugi::xml_node next;
        std::vector<ImportedItem>* items;
    };
    std::vector<Open> open{{body.child("outline"), &menu.items}};
    std::vector<int> place;
    while (!open.empty()) {
        // This reference ends with the next push or pop on open, so nothing may use it after
        // either.
        Open& level = open.back();
        if (!level.next) {
            open.pop_back();
            // place holds one position fewer than open has levels while the loop runs, so it is
            // already empty when the top level closes.
            if (!place.empty()) {
                place.pop_back();
            }
            continue;
        }
        const pugi::xml_node outline = level.next;
        // The level moves on before its children are opened, so the walk resumes at the next
        // sibling once they are done.
        level.next = outline.next_sibling("outline");
        ImportedItem item;
        item.caption = attributeOf(outline, "text", "title");
        item.link = attributeOf(outline, "url", "htmlUrl");
        item.target = attributeOf(outline, "target", nullptr);
        std::vector<ImportedItem>& siblings = *level.items;
        siblings.push_back(std::move(item));
        if (const pugi::xml_node child = outline.child("outline")) {
            place.push_back(static_cast<int>(siblings.size()) - 1);
            // place now names the current item, and its size is that item's depth. At 256 the
            // child would stand at depth 257, so the 0 added below makes the message name that
            // first child.
            if (place.size() >= static_cast<std::size_t>(kMaxImportDepth)) {
                place.push_back(0);
                throw ImportError(Message(MessageId::ImportTooDeep,
                                          {sourceName, std::to_string(kMaxImportDepth), ItemPlace(place)}));
            }
            // siblings does not grow while its last item's children are read, so the pointer holds.
            open.push_back({child, &siblings.back().children});
        }
    }
    if (menu.items.empty()) {
        throw ImportError(Message(MessageId::ImportNoMenu, {sourceName}));
    }
    return menu;
}
