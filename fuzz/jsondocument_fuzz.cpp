// Fuzzes the JSON form of a document as pavonet-cli reads it: any bytes as JSON, then as a
// document; what was read must come back unchanged through its own JSON.
#include "fuzzhost.h"
#include "hwhtml.h"
#include "jsondocument.h"

#include "errors.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// The document read from json, or nothing when the reader refuses it.
bool readDocument(const OrderedJson& json, ThwHTML& document) {
    try {
        jsonToDocument(json, document);
        return true;
    } catch (const JsonDocumentError&) {
    } catch (const ConversionError&) {
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const OrderedJson json = OrderedJson::parse(text, nullptr, false);
    if (json.is_discarded()) {
        return 0;
    }
    FuzzHost host;
    MenuTree tree;
    ThwHTML document(tree, host, {});
    if (!readDocument(json, document)) {
        return 0;
    }
    const std::string shown = documentToJson(document, 1).dump();

    MenuTree againTree;
    ThwHTML again(againTree, host, {});
    if (!readDocument(OrderedJson::parse(shown), again)) {
        std::abort(); // the program's own JSON must always read back
    }
    if (documentToJson(again, 1).dump() != shown) {
        std::abort();
    }
    return 0;
}
