// The one conversion between Windows-1252 texts that name files and the file system's own paths.
#include "nativepath.h"

#include "cp1252.h"

namespace {

std::string utf8Of(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace

std::filesystem::path NativePathFromCp1252(std::string_view cp1252) {
    const std::string utf8 = Cp1252ToUtf8(cp1252);
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::optional<std::string> Cp1252FromNativePath(const std::filesystem::path& path) {
    // On Linux a path is bytes; bytes that are no UTF-8 count as a character that cannot be held.
    Cp1252Encoding encoded = Utf8ToCp1252(utf8Of(path));
    if (!encoded.Ok()) {
        return std::nullopt;
    }
    return std::move(encoded.bytes);
}

std::string Cp1252FileName(const std::filesystem::path& path) {
    return Utf8ToCp1252Replacing(utf8Of(path.filename()), '?');
}
