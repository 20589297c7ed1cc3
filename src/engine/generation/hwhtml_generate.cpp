// ThwHTML: the generation's operations of the document, each one run of MenuGeneration, and
// opening the result.
#include "hwhtml.h"

#include "menufilenames.h"
#include "menufilesink.h"
#include "menugeneration.h"
#include "nativepath.h"
#include "parallelphases.h"

#include <span>
#include <string>

namespace fs = std::filesystem;

namespace {

const TMTItem& recordOf(const MenuItem& item) {
    static const TMTItem kNone;
    return item.Data() != nullptr ? *item.Data() : kNone;
}

} // namespace

bool ThwHTML::Generate() {
    FileSystemMenuSink files(m_host);
    return Generate(files);
}

bool ThwHTML::Generate(MenuFileSink& sink) {
    MenuGeneration run(*this);
    return run.Run(sink);
}

std::string ThwHTML::SubMenuExt() const {
    return SubMenuExtension(GetSetting(kSettingFilename), GetSetting(kSettingFileExt));
}

void ThwHTML::ShowMenu() {
    const std::string filename = GetSetting(kSettingFilename);
    if (filename.empty()) {
        m_host.Show(Message(MessageId::GenerationNoFileName));
        return;
    }
    const fs::path mainPath = NativePathFromCp1252(filename);
    std::error_code error;
    if (fs::is_regular_file(mainPath, error)) {
        m_host.OpenDocument(mainPath);
    } else {
        m_host.Show(Message(MessageId::GenerationNoMenu));
    }
}

void ThwHTML::AssignLinkIDs() {
    // Pre-order: a parent has its number before its children take it as their prefix. The top
    // items are numbered first; then each one's subtree on its own, on several threads for a
    // large menu.
    MenuItem& root = m_tree.Root();
    const auto top = static_cast<std::size_t>(root.ChildCount());
    for (std::size_t position = 0; position < top; ++position) {
        if (TMTItem* record = root.Child(static_cast<int>(position))->Data()) {
            record->LinkID = "child" + std::to_string(position + 1);
        }
    }
    const RangeWork numberSubtrees = [&](std::size_t begin, std::size_t end) {
        // The walk keeps its own stack: a menu may be far deeper than the call stack allows.
        std::vector<std::pair<MenuItem*, int>> path;
        std::string id;
        for (std::size_t position = begin; position < end; ++position) {
            path.assign(1, {root.Child(static_cast<int>(position)), 0});
            while (!path.empty()) {
                auto& [parent, next] = path.back();
                if (next == parent->ChildCount()) {
                    path.pop_back();
                    continue;
                }
                MenuItem* child = parent->Child(next++);
                if (TMTItem* record = child->Data()) {
                    id = recordOf(*parent).LinkID.view();
                    id += ',';
                    id += std::to_string(next);
                    record->LinkID = id;
                }
                if (child->HasChildren()) {
                    path.emplace_back(child, 0);
                }
            }
        }
    };
    constexpr std::size_t kItemsPerThread = 16384;
    const unsigned threads = ThreadsFor(static_cast<std::size_t>(m_tree.Count()), kItemsPerThread);
    RunPhasesInParallel(top, threads, std::span(&numberSubtrees, 1));
}

void ThwHTML::SplitFirstLetter(std::string_view text, std::string& first, std::string& rest) {
    first = std::string(text.substr(0, 1));
    rest = std::string(text.substr(text.empty() ? 0 : 1));
}
