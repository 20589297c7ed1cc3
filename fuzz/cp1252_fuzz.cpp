// Fuzzes the conversions at the edges (UTF-8 and UTF-16 input from JSON and Qt, file names):
// malformed input is reported, never replaced, and every convertible text round-trips. Nothing
// here may throw: their callers catch nothing.
#include "cp1252.h"
#include "nativepath.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const Cp1252Encoding fromUtf8 = Utf8ToCp1252(bytes);
    if (fromUtf8.Ok() && Cp1252ToUtf8(fromUtf8.bytes) != bytes) {
        std::abort();
    }
    std::u16string utf16;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        utf16.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    }
    const Cp1252Encoding fromUtf16 = Utf16ToCp1252(utf16);
    if (fromUtf16.Ok() && Cp1252ToUtf16(fromUtf16.bytes) != utf16) {
        std::abort();
    }
    // Every byte string is text: it must survive the way out and back in.
    const Cp1252Encoding back = Utf8ToCp1252(Cp1252ToUtf8(bytes));
    if (!back.Ok() || back.bytes != bytes) {
        std::abort();
    }
    // Display text: a text that converts comes out exactly as converted.
    const std::string shown = Utf8ToCp1252Replacing(bytes, '?');
    if (fromUtf8.Ok() && shown != fromUtf8.bytes) {
        std::abort();
    }
    // File names: a "Filename" setting becomes a native path and comes back as it was; a native
    // path becomes Windows-1252 text exactly when its UTF-8 converts.
    const auto name = Cp1252FromNativePath(NativePathFromCp1252(bytes));
    if (!name || *name != bytes) {
        std::abort();
    }
    const std::filesystem::path native(bytes);
    if (Cp1252FromNativePath(native).has_value() != fromUtf8.Ok()) {
        std::abort();
    }
    static_cast<void>(Cp1252FileName(native));
    return 0;
}
