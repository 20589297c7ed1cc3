// The names of a generation's files.
#include "menufilenames.h"

#include "menutree.h"
#include "nativepath.h"

namespace {

// The position of the extension's "." in a file name, or npos; a leading "." begins no extension.
std::size_t extensionDot(const std::string& fileName) {
    const std::size_t dot = fileName.rfind('.');
    return dot == 0 ? std::string::npos : dot;
}

std::string subMenuExtension(const std::string& fileExt, const std::string& mainExtension) {
    std::string extension = fileExt.empty() ? mainExtension : fileExt;
    if (!extension.empty() && extension.front() != '.') {
        extension.insert(extension.begin(), '.');
    }
    return extension == "." ? std::string() : extension;
}

} // namespace

MenuFileNames MenuFileNames::For(const std::string& cp1252MainFile, const std::string& fileExt) {
    MenuFileNames names;
    names.mainPath = NativePathFromCp1252(cp1252MainFile);
    names.mainFile = Cp1252FileName(names.mainPath);
    const std::size_t dot = extensionDot(names.mainFile);
    const bool hasExtension = dot != std::string::npos;
    names.subMenuBase = (hasExtension ? names.mainFile.substr(0, dot) : names.mainFile) + "_";
    names.subMenuExt = subMenuExtension(fileExt, hasExtension ? names.mainFile.substr(dot) : std::string());
    return names;
}

std::string MenuFileNames::SubMenuFile(const MenuItem& item) const {
    const TMTItem* record = item.Data();
    return subMenuBase + (record != nullptr ? record->LinkID.str() : std::string()) + subMenuExt;
}

std::string SubMenuExtension(const std::string& cp1252MainFile, const std::string& fileExt) {
    return MenuFileNames::For(cp1252MainFile, fileExt).subMenuExt;
}

std::optional<Message> UnplainFileExtensionMessage(std::string_view fileExt) {
    if (fileExt.find_first_of("/\\") == std::string_view::npos &&
        fileExt.find("..") == std::string_view::npos) {
        return std::nullopt;
    }
    return Message(MessageId::GenerationUnplainFileExtension, {std::string(fileExt)});
}
