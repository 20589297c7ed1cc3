// Relative links between a menu file and the files its items point to.
#include "relativelink.h"

#include "cstring.h"

#include <algorithm>
#include <cstddef>

namespace {

bool isFolderEnd(char character, PathStyle style) {
    return style == PathStyle::Windows ? (character == '\\' || character == ':') : character == '/';
}

char separatorOf(PathStyle style) {
    return style == PathStyle::Windows ? '\\' : '/';
}

// The length of the folder part: up to and including the last character that ends a folder name.
std::size_t folderLength(std::string_view path, PathStyle style) {
    for (std::size_t i = path.size(); i > 0; --i) {
        if (isFolderEnd(path[i - 1], style)) {
            return i;
        }
    }
    return 0;
}

// Windows folder names ignore the case of every Windows-1252 letter, not only A-Z.
unsigned char foldCp1252(unsigned char byte) {
    if (byte >= 'A' && byte <= 'Z') {
        return static_cast<unsigned char>(byte + 32);
    }
    if (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7) { // À-Þ without the multiplication sign
        return static_cast<unsigned char>(byte + 32);
    }
    switch (byte) {
    case 0x8A: // Š
    case 0x8C: // Œ
    case 0x8E: // Ž
        return static_cast<unsigned char>(byte + 16);
    case 0x9F: // Ÿ
        return 0xFF;
    default:
        return byte;
    }
}

bool sameName(std::string_view left, std::string_view right, PathStyle style) {
    if (style == PathStyle::Posix) {
        return left == right;
    }
    return std::equal(left.begin(), left.end(), right.begin(), right.end(), [](char a, char b) {
        return foldCp1252(static_cast<unsigned char>(a)) == foldCp1252(static_cast<unsigned char>(b));
    });
}

// "C:" for "C:\web", "\\server\share" for "\\server\share\web"; nothing without a drive.
std::string_view drivePart(std::string_view path, PathStyle style) {
    if (style == PathStyle::Posix) {
        return {};
    }
    if (path.size() >= 2 && path[1] == ':') {
        return path.substr(0, 2);
    }
    if (path.substr(0, 2) == "\\\\") {
        const std::size_t afterServer = path.find('\\', 2);
        if (afterServer == std::string_view::npos) {
            return path;
        }
        const std::size_t afterShare = path.find('\\', afterServer + 1);
        return afterShare == std::string_view::npos ? path : path.substr(0, afterShare);
    }
    return {};
}

} // namespace

std::string RelativePath(std::string_view baseFolder, std::string_view file, PathStyle style) {
    const std::string_view baseDrive = drivePart(baseFolder, style);
    const std::string_view fileDrive = drivePart(file, style);
    if (!sameName(baseDrive, fileDrive, style)) {
        return std::string(file);
    }
    const std::string_view base = baseFolder.substr(baseDrive.size());
    const std::string_view target = file.substr(fileDrive.size());
    const std::size_t baseFolderLength = folderLength(base, style);
    const std::size_t targetFolderLength = folderLength(target, style);

    // Folder parts end with their separator (or ":"), so splitting at the separator drops the
    // empty piece after it, and a leading separator gives an empty first name.
    const char separator = separatorOf(style);
    TStringArray baseNames;
    TStringArray targetNames;
    SplitString(base.substr(0, baseFolderLength), separator, baseNames);
    SplitString(target.substr(0, targetFolderLength), separator, targetNames);

    std::size_t common = 0;
    while (common < baseNames.size() && common < targetNames.size() &&
           sameName(baseNames[common], targetNames[common], style)) {
        ++common;
    }

    std::string result;
    for (std::size_t i = common; i < baseNames.size(); ++i) {
        result += "..";
        result += separator;
    }
    for (std::size_t i = common; i < targetNames.size(); ++i) {
        result += targetNames[i];
        result += separator;
    }
    result += target.substr(targetFolderLength);
    return result;
}

std::string RelativeLink(std::string_view outputFile, std::string_view chosenFile, PathStyle style) {
    std::string result;
    if (outputFile.empty()) {
        result = std::string(chosenFile.substr(folderLength(chosenFile, style)));
    } else {
        result = RelativePath(outputFile.substr(0, folderLength(outputFile, style)), chosenFile, style);
    }
    // On Posix a "\" is an ordinary character of a file name, not a separator, and stays.
    if (style == PathStyle::Windows) {
        ReplaceAll(result, "\\", "/", true);
    }
    return result;
}
