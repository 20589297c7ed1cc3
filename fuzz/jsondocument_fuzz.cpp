// Fuzzes the JSON form of a document as pavonet-cli reads it: any bytes as a document; what was
// read must come back unchanged through its own JSON.
#include "fuzzhost.h"
#include "hwhtml.h"
#include "jsondocument.h"

#include "errors.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Whether the document could be read; the reader's own refusals are what pavonet-cli reports, and
// anything else it throws is a finding.
bool readDocument(std::string_view text, ThwHTML& document) {
    try {
        readJsonDocument(text, document);
        return true;
    } catch (const JsonSyntaxError&) {
    } catch (const JsonDocumentError&) {
    } catch (const ConversionError&) {
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    FuzzHost host;
    MenuTree tree;
    ThwHTML document(tree, host, {});
    if (!readDocument(text, document)) {
        return 0;
    }
    const std::string shown = jsonDocumentText(document, 1);

    MenuTree againTree;
    ThwHTML again(againTree, host, {});
    if (!readDocument(shown, again)) {
        std::abort(); // the program's own JSON must always read back
    }
    if (jsonDocumentText(again, 1) != shown) {
        std::abort();
    }
    return 0;
}
