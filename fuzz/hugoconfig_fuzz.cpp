// Fuzzes the menu entries of a Hugo configuration: the first byte chooses TOML, YAML or JSON, the
// rest is the configuration; its menu is put into a document.
#include "hugoconfigreader.h"
#include "importfuzz.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const HugoConfigFormat formats[] = {HugoConfigFormat::Toml, HugoConfigFormat::Yaml,
                                        HugoConfigFormat::Json};
    const HugoConfigFormat format = formats[data[0] % 3];
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    FuzzImport([&] { return ReadHugoConfig(bytes, format, "main", "hugo.toml"); });
    return 0;
}
