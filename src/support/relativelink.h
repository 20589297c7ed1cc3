// The link text for a file chosen as a link target, relative to the folder of the output file.
#pragma once

#include <string>
#include <string_view>

// How paths are spelt. Windows: drive parts ("C:", "\\server\share"), "\" and ":" end folder
// names, and names compare without regard to the case of letters. Posix: no drive parts, only
// "/" ends folder names, and names compare exactly, since such file systems tell case apart.
enum class PathStyle { Windows, Posix };

constexpr PathStyle NativePathStyle() {
#ifdef _WIN32
    return PathStyle::Windows;
#else
    return PathStyle::Posix;
#endif
}

// The link for chosenFile in a menu written to outputFile, always with "/" separators: the bare
// file name when outputFile is empty, otherwise RelativePath from outputFile's folder, for
// example "../other/d.htm". A file on another drive keeps its full name ("D:/web/seite.htm").
std::string RelativeLink(std::string_view outputFile, std::string_view chosenFile,
                         PathStyle style = NativePathStyle());

// The path of file relative to baseFolder (which ends with a separator or is empty): "..\" for
// every folder of the base that file does not share, then file's own remaining folders and its
// name. When the drive parts differ the result is file unchanged. The result uses the style's
// separator.
std::string RelativePath(std::string_view baseFolder, std::string_view file,
                         PathStyle style = NativePathStyle());
