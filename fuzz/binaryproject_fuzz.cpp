// Fuzzes the binary project reader: the input is the whole ".pvb" file. Inputs without the
// binary magic are left to the text project target.
#include "fuzzhost.h"
#include "hwhtml.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (bytes.size() < 4 || bytes.substr(0, 4) != std::string_view("\x03PVB", 4)) {
        return 0;
    }
    MenuTree tree;
    FuzzHost host;
    ThwHTML document(tree, host, {});
    int format = 0;
    const ThwHTML::CompanionReader none = [](std::string_view, bool) -> std::optional<std::string> {
        throw std::runtime_error("no companions");
    };
    try {
        document.ReadProjectBytes(bytes, format, none);
    } catch (const std::exception&) {
        // A bad colour text is a reported failure, not a fault.
    }
    // What was read must be writable again, as the editor would save it.
    for (const int version : {FormatBinaryV11, FormatBinaryV10}) {
        try {
            static_cast<void>(document.WriteBinaryProject(version));
        } catch (const std::exception&) {
            // Texts too long for the format are refused with a message.
        }
    }
    return 0;
}
