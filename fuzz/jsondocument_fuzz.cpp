// Fuzzes the JSON form of a document as pavonet-cli reads it: any bytes as a document, read as
// the JSON library's parser alone reads them; what was read must come back unchanged through its
// own JSON.
#include "fuzzhost.h"
#include "hwhtml.h"
#include "jsondocument.h"

#include "errors.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using Reader = void (*)(std::string_view, ThwHTML&);

// What the reader made of the text: "" when it was read, else the kind, place and text of its
// refusal; the reader's own refusals are what pavonet-cli reports, and anything else it throws
// is a finding.
std::string readDocument(Reader read, std::string_view text, ThwHTML& document) {
    try {
        read(text, document);
        return {};
    } catch (const JsonSyntaxError& failure) {
        return "syntax " + std::to_string(failure.byte()) + " " + failure.what();
    } catch (const JsonDocumentError& failure) {
        return std::string("content ") + failure.what();
    } catch (const ConversionError& failure) {
        return std::string("conversion ") + failure.what();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    FuzzHost host;
    MenuTree tree;
    ThwHTML document(tree, host, {});
    const std::string outcome = readDocument(readJsonDocument, text, document);

    // The one-pass reader must end exactly as the JSON library's parser alone: the same refusal,
    // the same document.
    MenuTree libraryTree;
    ThwHTML library(libraryTree, host, {});
    if (readDocument(readJsonDocumentWithLibraryParser, text, library) != outcome ||
        jsonDocumentText(library, 1) != jsonDocumentText(document, 1)) {
        std::abort();
    }
    if (!outcome.empty()) {
        return 0;
    }
    const std::string shown = jsonDocumentText(document, 1);

    MenuTree againTree;
    ThwHTML again(againTree, host, {});
    if (!readDocument(readJsonDocument, shown, again).empty()) {
        std::abort(); // the program's own JSON must always read back
    }
    if (jsonDocumentText(again, 1) != shown) {
        std::abort();
    }
    return 0;
}
