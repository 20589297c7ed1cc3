// Generation at every shape of menu: the same number of items as wide top menus, as few top items
// with thousands of children, as one item with all the others below it and as five levels of ten,
// with the shipped multi-file set "Navigation", and a million items all in one file with "Baum".
// Each is measured against writing its own files fresh on as many threads (see generationrun.h),
// so that the ratio shows what the shape costs beyond the output it makes.
#include "benchstats.h"
#include "generationrun.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Shape {
    const char* name;
    std::vector<int> childrenPerLevel; // top items, their children, ...
    const char* templateSet;
};

const Shape shapes[] = {
    {"1000x99", {1000, 99}, "Navigation"},        {"10x9999", {10, 9999}, "Navigation"},
    {"1x100000", {1, 100000}, "Navigation"},      {"10x10x10x10x10", {10, 10, 10, 10, 10}, "Navigation"},
    {"100x9999", {100, 9999}, "Navigation"},      {"10x99999", {10, 99999}, "Navigation"},
    {"1000x999_all_in_one", {1000, 999}, "Baum"},
};

void addLevel(BenchDocument& d, MenuItem& parent, const std::vector<int>& perLevel, std::size_t level,
              const std::string& path, int& count) {
    for (int i = 1; i <= perLevel[level]; ++i) {
        const std::string own = path + "/" + std::to_string(i);
        MenuItem& item = d.tree.AddChild(parent, "Seite " + std::to_string(i));
        d.document.AttachItemData(item);
        item.Data()->Link = "seiten" + own + ".htm";
        ++count;
        if (level + 1 < perLevel.size()) {
            addLevel(d, item, perLevel, level + 1, own, count);
        }
    }
}

std::unique_ptr<BenchDocument> makeMenu(const Shape& shape, const fs::path& mainFile, int& count) {
    auto d = std::make_unique<BenchDocument>(fs::path(PAVONET_SOURCE_DIR) / "templates");
    addLevel(*d, d->tree.Root(), shape.childrenPerLevel, 0, "", count);
    d->document.SetStringValue(1, "Unsere Seiten");
    d->document.SetSetting(ThwHTML::kSettingTemplate, shape.templateSet);
    d->document.SetSetting(ThwHTML::kSettingFilename, mainFile.string());
    d->document.ApplyTemplateVarList(shape.templateSet);
    return d;
}

void BM_GenerateShape(benchmark::State& state, const Shape& shape) {
    const GenerationFolders folders;
    int items = 0;
    const auto menu = makeMenu(shape, folders.mainFile(), items);
    MeasureGeneration(state, *menu, folders, items);
}

} // namespace

int main(int argc, char** argv) {
    return BenchmarkMainWithPrograms(argc, argv, [] {
        for (const Shape& shape : shapes) {
            WithMinMedianMax(
                benchmark::RegisterBenchmark((std::string("BM_GenerateShape/") + shape.name).c_str(),
                                             BM_GenerateShape, shape),
                5);
        }
    });
}
