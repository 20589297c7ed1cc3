// Menu items as JSON: the items' part of a document's JSON, written and read on its own.
#include "jsonitems.h"

#include "jsondocument.h"

namespace {

constexpr std::string_view kListPrefix = "{\"items\":";

} // namespace

void readJsonItems(std::string_view text, ThwHTML& document) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first != std::string_view::npos && text[first] == '{') {
        readJsonDocument(text, document);
        return;
    }
    if (first == std::string_view::npos || text[first] != '[') {
        throw JsonDocumentError(Message(MessageId::JsonItemsExpected));
    }
    // A list of items is the "items" of a document that holds nothing else.
    std::string wrapped;
    wrapped.reserve(kListPrefix.size() + text.size() + 1);
    wrapped.append(kListPrefix).append(text).append("}");
    try {
        readJsonDocument(wrapped, document);
    } catch (const JsonSyntaxError& failure) {
        const std::size_t byte =
            failure.byte() > kListPrefix.size() ? failure.byte() - kListPrefix.size() : 1;
        throw JsonSyntaxError(failure.what(), std::min(byte, text.size() + 1));
    }
}
