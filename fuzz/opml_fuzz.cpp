// Fuzzes OPML outlines: any bytes as an OPML file, its menu put into a document.
#include "importfuzz.h"
#include "opmlreader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    FuzzImport([&] { return ReadOpml(bytes, "menu.opml"); });
    return 0;
}
