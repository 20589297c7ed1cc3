// The names of a generation's files.
#include "menufilenames.h"

#include "menutree.h"
#include "nativepath.h"

#include <vector>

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
    std::string storage;
    std::string name = subMenuBase;
    name += LinkId(item, storage);
    return name + subMenuExt;
}

std::string_view MenuFileNames::LinkId(const MenuItem& item, std::string& storage) const {
    if (linkIdsOfTheRun) {
        storage = LinkIdOfTheRun(item);
        return storage;
    }
    const TMTItem* record = item.Data();
    return record != nullptr ? record->LinkID.view() : std::string_view();
}

std::string LinkIdOfTheRun(const MenuItem& item) {
    if (item.Data() == nullptr) {
        return {};
    }
    // The numbers from the item up to its top item, then joined from the top down; an ancestor
    // without a record contributes an empty ID, as it does when the IDs are stored.
    std::vector<int> numbers;
    const MenuItem* step = &item;
    for (; step->Parent() != nullptr && !step->Parent()->IsRoot(); step = step->Parent()) {
        numbers.push_back(step->Position() + 1);
        if (step->Parent()->Data() == nullptr) {
            step = step->Parent();
            break;
        }
    }
    std::string id;
    if (step->Parent() != nullptr && step->Parent()->IsRoot() && step->Data() != nullptr) {
        id = "child" + std::to_string(step->Position() + 1);
    }
    for (auto number = numbers.rbegin(); number != numbers.rend(); ++number) {
        id += ',';
        id += std::to_string(*number);
    }
    return id;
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
