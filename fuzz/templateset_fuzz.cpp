// Fuzzes reading a template set and generating a menu with it, as "Quellcode erstellen" and
// "pavonet-cli generate" do: a set comes from anyone, so its "template.ini" and its snippets are
// outside input. The input holds the set's files, separated by the line "#~#~": template.ini,
// Header.txt, Footer.txt, then the five snippets of the level prefixes "top" and "sub" (MenuPoint,
// MPOpen, MPParent, SubMenuEnd, Separator); a file beyond the last separator is missing. The menu
// is a fixed one of three levels whose texts hold placeholders and markup.
//
// Generation reports its failures itself (GenerationError, shown through the host), and neither
// of its callers catches anything: whatever is thrown out of it is a fault.
#include "fuzzhost.h"
#include "hwhtml.h"
#include "nativepath.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view separator = "\n#~#~\n";
constexpr std::string_view setName = "fuzzset";

constexpr std::array<std::string_view, 13> setFiles{
    "template.ini",     "Header.txt",         "Footer.txt",        "top_MenuPoint.txt", "top_MPOpen.txt",
    "top_MPParent.txt", "top_SubMenuEnd.txt", "top_Separator.txt", "sub_MenuPoint.txt", "sub_MPOpen.txt",
    "sub_MPParent.txt", "sub_SubMenuEnd.txt", "sub_Separator.txt"};

// The folder of this process: the templates folder with the set, and the output folder. Made on
// first use in TMPDIR (else /tmp), removed when the process exits.
const fs::path& workFolder() {
    static const fs::path folder = [] {
        const char* temporary = std::getenv("TMPDIR");
        std::string pattern = std::string(temporary != nullptr && *temporary != '\0' ? temporary : "/tmp") +
                              "/pavonet-templateset-fuzz-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        fs::create_directories(fs::path(pattern) / "templates" / setName);
        fs::create_directories(fs::path(pattern) / "out");
        return fs::path(pattern);
    }();
    static const bool removedAtExit = [] {
        return std::atexit([] {
                   std::error_code ignored;
                   fs::remove_all(folder, ignored);
               }) == 0;
    }();
    static_cast<void>(removedAtExit);
    return folder;
}

// Each file is made anew rather than cut to nothing and written over, and the previous
// generation's files are removed before the next: the file system then forces nothing to the
// disk, which would cost more than all the rest of a run.
void removeEntries(const fs::path& folder) {
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
        fs::remove(entry.path(), ignored);
    }
}

void writeFile(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::abort();
    }
}

MenuItem& addItem(ThwHTML& document, MenuItem& parent, const char* caption, const char* link,
                  const char* target = "") {
    MenuItem& item = document.Tree().AddChild(parent, caption);
    document.AttachItemData(item);
    item.Data()->Link = link;
    item.Data()->Target = target;
    return item;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path setFolder = workFolder() / "templates" / setName;
    removeEntries(setFolder);
    removeEntries(workFolder() / "out");
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    for (const std::string_view file : setFiles) {
        const std::size_t end = rest.find(separator);
        writeFile(setFolder / file, rest.substr(0, end));
        if (end == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(end + separator.size());
    }

    MenuTree tree;
    FuzzHost host(workFolder() / "templates");
    ThwHTML document(tree, host, {});
    MenuItem& root = tree.Root();
    addItem(document, root, "Start", "index.htm");
    MenuItem& products = addItem(document, root, "$Link$ & <b>Produkte</b>", "produkte/index.htm", "_top");
    MenuItem& plants = addItem(document, products, "Gr\xE4ser \"$Linkname$\"", "produkte/graeser.htm");
    addItem(document, plants, "$Farbe$", "produkte/graeser/farne.htm", "inhalt");
    addItem(document, products, "", "");
    addItem(document, root, "Kontakt", "kontakt.htm");
    document.Variables().Add("Farbe", "gr\xFCn\r\n$Farbe$", false);
    document.SetSetting(ThwHTML::kSettingTemplate, std::string(setName));
    const auto mainFile = Cp1252FromNativePath(workFolder() / "out" / "menu.htm");
    if (!mainFile) {
        std::abort();
    }
    document.SetSetting(ThwHTML::kSettingFilename, *mainFile);

    // What opening a project with this set does, then generation.
    document.ApplyTemplateVarList(std::string(setName));
    document.Generate();
    return 0;
}
