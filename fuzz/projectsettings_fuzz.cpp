// Fuzzes the settings parsing of project files: the input as the settings section of a binary
// project, and as the INI settings file of the current and of the older text form.
#include "binaryio.h"
#include "binarysection.h"
#include "engineerrors.h"
#include "fuzzhost.h"
#include "hwhtml.h"
#include "storablesettings.h"

#include <cstddef>
#include <cstdint>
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
    // A colour text that is no colour fails the load with a message (ConversionError); only the
    // engine's own failures pass, anything else thrown is a fault.
    FinishesOrFailsAsEngine([&] { document.ReadBinarySettings(reader); });
    for (const int version : {2, -1}) {
        FinishesOrFailsAsEngine([&] { document.ReadTextSettings(text, version); });
    }
    // Whatever was read is written back in both forms, as a save does: refused with a message
    // when a setting holds a line break.
    FinishesOrFailsAsEngine([&] {
        RequireStorableSettings(document);
        ByteWriter written;
        document.WriteBinarySettings(written);
        static_cast<void>(document.WriteTextSettings(text));
    });
    return 0;
}
