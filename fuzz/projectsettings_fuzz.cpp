// Fuzzes the settings parsing of project files: the input as the settings section of a binary
// project, and as the INI settings file of the current and of the older text form.
#include "binaryio.h"
#include "binarysection.h"
#include "fuzzhost.h"
#include "hwhtml.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    MenuTree tree;
    FuzzHost host;
    ThwHTML document(tree, host, {});

    ByteWriter section;
    WriteSection(section, text, false);
    ByteReader reader(section.Bytes());
    try {
        document.ReadBinarySettings(reader);
    } catch (const std::exception&) {
        // A colour text that is no colour fails the load with a message.
    }
    for (const int version : {2, -1}) {
        try {
            document.ReadTextSettings(text, version);
        } catch (const std::exception&) {
        }
    }
    // Whatever was read is written back in both forms.
    ByteWriter written;
    document.WriteBinarySettings(written);
    static_cast<void>(document.WriteTextSettings(text));
    return 0;
}
