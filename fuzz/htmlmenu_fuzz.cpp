// Fuzzes the menu of an HTML page: any bytes as a page, its menu put into a document.
#include "htmlmenureader.h"
#include "importfuzz.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    FuzzImport([&] { return ReadHtmlMenu(bytes, "seite.html", "docs/index.html"); });
    return 0;
}
