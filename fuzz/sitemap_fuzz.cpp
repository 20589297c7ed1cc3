// Fuzzes the tree of a sitemap's URL paths: any bytes as a sitemap, its menu put into a document.
#include "importfuzz.h"
#include "sitemapreader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    FuzzImport([&] { return ReadSitemapBytes(bytes, "sitemap.xml"); });
    return 0;
}
