// Generating a large menu (100 top items, each with 10 children, each with 10 children: 11,100
// items, the main file and 1,100 sub-menu files) with the shipped multi-file set "Navigation",
// against writing the same files fresh on as many threads (see generationrun.h).
#include "benchstats.h"
#include "generationrun.h"

#include <filesystem>
#include <memory>
#include <string>

namespace {

// Builds one three-level menu in memory, chooses its template set and main file, and hands it to
// MeasureGeneration together with the folders and the expected number of items. The menu is built
// once per call of the benchmark function, before the measuring begins. No project file is
// involved.
constexpr int topItems = 100;
constexpr int secondLevel = 10;
constexpr int thirdLevel = 10;
// Each top item brings 1 + 10 * 11 = 111 items, and 100 of them make 11,100.
constexpr int itemCount = topItems * (1 + secondLevel * (1 + thirdLevel)); // 11,100

// The returned item becomes the parent in later calls, so callers rely on its address staying the
// same while the tree grows.
MenuItem& addItem(BenchDocument& d, MenuItem& parent, const std::string& caption, const std::string& link) {
    MenuItem& item = d.tree.AddChild(parent, caption);
    // The record has to be attached before the link can be stored in it through Data().
    d.document.AttachItemData(item);
    item.Data()->Link = link;
    return item;
}

std::unique_ptr<BenchDocument> makeSite(const std::filesystem::path& mainFile) {
    auto d = std::make_unique<BenchDocument>(std::filesystem::path(PAVONET_SOURCE_DIR) / "templates");
    for (int a = 1; a <= topItems; ++a) {
        const std::string top = std::to_string(a);
        MenuItem& first = addItem(*d, d->tree.Root(), "Bereich " + top, "bereich" + top + "/index.htm");
        for (int b = 1; b <= secondLevel; ++b) {
            // For a = 4 and b = 7 this is "4/thema7", which leads to "bereich4/thema7.htm" and
            // "bereich4/thema7/seite1.htm".
            const std::string second = top + "/thema" + std::to_string(b);
            MenuItem& middle = addItem(*d, first, "Thema " + std::to_string(b), "bereich" + second + ".htm");
            for (int c = 1; c <= thirdLevel; ++c) {
                addItem(*d, middle, "Seite " + std::to_string(c),
                        "bereich" + second + "/seite" + std::to_string(c) + ".htm");
            }
        }
    }
    d->document.SetColor(1, 0x00333333);
    d->document.SetColor(3, 0x00AA5500);
    d->document.SetStringValue(1, "Unsere Seiten");
    d->document.SetStringValue(2, "Verdana, sans-serif");
    d->document.SetSetting(ThwHTML::kSettingTemplate, "Navigation");
    d->document.SetSetting(ThwHTML::kSettingFilename, mainFile.string());
    d->document.ApplyTemplateVarList("Navigation");
    return d;
}

void BM_GenerateLargeMenu(benchmark::State& state) {
    // The folders come first because the site's settings need the path of the main file, and they
    // are destroyed only after the site.
    const GenerationFolders folders;
    const auto site = makeSite(folders.mainFile());
    MeasureGeneration(state, *site, folders, itemCount);
}

} // namespace

int main(int argc, char** argv) {
    return BenchmarkMainWithPrograms(argc, argv, [] {
        WithMinMedianMax(benchmark::RegisterBenchmark("BM_GenerateLargeMenu", BM_GenerateLargeMenu), 7);
    });
}
