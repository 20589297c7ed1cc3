// Fuzzes the binary project reader: the input is the whole ".pvb" file, read as LoadProject reads
// a file (the tree keeps the bytes and long item texts point into them). Inputs without the
// binary magic are left to the text project target. What was read is saved again as the editor
// would save it, and the saved bytes must load and save again unchanged. A third of the mutations
// work on whole tree records (binarytreemutator.h) when the tree section is one block of them, the
// rest on bytes.
#include "binarytreemutator.h"
#include "engineerrors.h"
#include "filebytes.h"
#include "fuzzhost.h"
#include "hwhtml.h"
#include "storablesettings.h"
#include "touchdocument.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

// A binary project has no companion files; the load asking for one is a fault.
const ThwHTML::CompanionReader noCompanions = [](std::string_view, bool) -> std::optional<std::string> {
    __builtin_trap();
};

// Whether the load read the whole project: neither failed nor found the file cut off.
// LoadProject reports every failure with the file name, whatever was thrown, so that no load can
// take the editor down. Here only the engine's own failures pass: anything else thrown is a fault
// that the catch-all would merely hide.
bool load(ThwHTML& document, std::string_view bytes, int& format) {
    document.NewDocument();
    bool complete = false;
    const bool finished = FinishesOrFailsAsEngine(
        [&] { complete = document.ReadProjectFile(FileBytesOf(bytes), format, noCompanions); });
    return finished && complete;
}

// The bytes SaveProject would write in format, or nothing when the save is refused with a message
// (a setting no project file can hold, a text too long for its 16-bit length).
std::optional<std::string> save(ThwHTML& document, int format) {
    std::optional<std::string> bytes;
    FinishesOrFailsAsEngine([&] {
        RequireStorableSettings(document);
        bytes = document.WriteBinaryProject(format);
    });
    return bytes;
}

volatile std::uint64_t textSum;

} // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    if (seed % 3 == 0) {
        std::string bytes(reinterpret_cast<const char*>(data), size);
        if (binarytreemutator::mutate(bytes, seed / 3) && bytes.size() <= maxSize) {
            std::memcpy(data, bytes.data(), bytes.size());
            return bytes.size();
        }
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (!ThwHTML::IsBinaryProject(bytes)) {
        return 0;
    }
    MenuTree tree;
    FuzzHost host;
    ThwHTML document(tree, host, {});
    int format = 0;
    load(document, bytes, format);
    // A failed load keeps what was read: every text of it must still be readable.
    textSum = TouchDocumentTexts(document);
    if (format != FormatBinaryV11 && format != FormatBinaryV10) {
        return 0; // a version the reader refuses, with a message
    }

    // Saved in the other version too, as "Speichern unter" may.
    static_cast<void>(save(document, format == FormatBinaryV11 ? FormatBinaryV10 : FormatBinaryV11));
    const std::optional<std::string> saved = save(document, format);
    if (!saved) {
        return 0;
    }
    // Opened again in the same window, as after a save: the new load replaces the bytes the
    // first one kept, and nothing may still point into them.
    int savedFormat = 0;
    const int messagesBefore = host.messages;
    if (!load(document, *saved, savedFormat) || savedFormat != format || host.messages != messagesBefore) {
        __builtin_trap(); // what the program writes must read back
    }
    textSum = TouchDocumentTexts(document);
    const std::optional<std::string> again = save(document, format);
    if (!again || *again != *saved) {
        __builtin_trap();
    }
    return 0;
}
