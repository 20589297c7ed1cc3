// Opening a V1.1 project of 100,000 menu items in the editor (offscreen) until the menu tree is
// shown, against the engine's own load of the same file in the same iteration.
#include "benchclock.h"
#include "benchcores.h"
#include "benchdocument.h"
#include "editorbench.h"
#include "hwhtml.h"
#include "mainform.h"
#include "moveonlytreeview.h"
#include "previewscheme.h"
#include "programstart.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// Writes one large project into a scratch folder and then, in each iteration, loads it twice:
// first into a bare document, then through a newly built main window whose tree is painted before
// the clock stops. Only the window's time becomes the iteration's time; the bare load is summed
// beside it and feeds the counters. The scratch folder belongs to main and outlives the run, so
// the path handed to the benchmark stays valid throughout.
constexpr int topItems = 1000;
constexpr int secondLevel = 9;
constexpr int thirdLevel = 10;
// One top item stands for itself and 9 children with 10 items each: 1 + 9 * 11 = 100, and 1000 of
// these make 100,000.
constexpr int itemCount = topItems * (1 + secondLevel * (1 + thirdLevel)); // 100,000

std::filesystem::path writeProject(const std::filesystem::path& folder) {
    BenchDocument source;
    MenuTree& tree = source.tree;
    for (int top = 0; top < topItems; ++top) {
        MenuItem& topItem = addLinkedItem(source, tree.Root(), "Rubrik " + std::to_string(top),
                                          "rubrik" + std::to_string(top) + ".htm");
        for (int second = 0; second < secondLevel; ++second) {
            MenuItem& secondItem = addLinkedItem(source, topItem, "Seite " + std::to_string(second),
                                                 "seite" + std::to_string(second) + ".htm");
            for (int third = 0; third < thirdLevel; ++third) {
                MenuItem& thirdItem =
                    addLinkedItem(source, secondItem, "Absatz " + std::to_string(third),
                                  "seite" + std::to_string(second) + ".htm#" + std::to_string(third));
                thirdItem.Data()->Target = "inhalt";
            }
        }
    }
    // Count() includes the root, so 100,001 is expected; if the loops and itemCount drift apart,
    // the run ends here before anything is measured.
    if (tree.Count() != itemCount + 1) {
        throw std::logic_error("unexpected tree size");
    }
    const std::filesystem::path file = folder / "large.pvb";
    if (!source.document.SaveProject(file, FormatBinaryV11)) {
        throw std::runtime_error("the project could not be written");
    }
    return file;
}

void BM_OpenTree(benchmark::State& state, const std::filesystem::path& project) {
    // Each window's options keep a pointer to these dialogs, so they are declared outside the loop
    // and outlive every window.
    FailingDialogs dialogs;
    double engineSeconds = 0;
    double editorSeconds = 0;
    for (auto _ : state) {
        // The baseline: the engine alone loads the file into a fresh document.
        {
            // The inner block destroys this document before the window is built, so the two loaded
            // trees never exist side by side.
            BenchDocument engine;
            int format = FormatBinaryV11;
            const auto start = std::chrono::steady_clock::now();
            engine.document.LoadProject(project, format);
            engineSeconds += secondsSince(start);
            benchmark::DoNotOptimize(engine.tree.Count());
        }
        // The editor: a fresh, shown main window opens the same file, and the tree is painted.
        auto window = std::make_unique<Tmainform>(benchWindowOptions(dialogs));
        // Building and showing the window and handling its first events happen before the clock
        // starts, so only opening and painting are measured.
        window->show();
        QApplication::processEvents();
        auto* tree = window->findChild<MoveOnlyTreeView*>(QStringLiteral("TreeView1"));
        const auto start = std::chrono::steady_clock::now();
        window->openProject(QString::fromStdString(project.string()));
        // Painting runs the tree's pending layout first: the open root and its items are shown.
        tree->viewport()->repaint();
        const double seconds = secondsSince(start);
        editorSeconds += seconds;
        state.SetIterationTime(seconds);
        // Checked after the clock has stopped: every item plus the root must be there, and the
        // first row must be open, or the paint would have covered only a closed root.
        if (window->Document().Tree().Count() != itemCount + 1 ||
            !tree->isExpanded(tree->model()->index(0, 0))) {
            state.SkipWithError("the editor did not show the loaded tree");
            break;
        }
        window->Document().SetModified(false);
        window.reset();
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["engine_ms"] = 1000 * engineSeconds / iterations;
    state.counters["editor_ms"] = 1000 * editorSeconds / iterations;
    // The guard gives 0 instead of dividing by zero when no engine time was gathered.
    state.counters["ratio"] = engineSeconds > 0 ? editorSeconds / engineSeconds : 0;
    state.counters["cores"] = usableCores();
}

} // namespace

int main(int argc, char** argv) {
    // The platform variable has to be set before QApplication is constructed, because Qt picks its
    // platform plugin there.
    useOffscreenPlatform();
    QTemporaryDir scratch;
    keepSettingsIn(scratch);
    prepareWebPreview();
    QApplication application(argc, argv);
    initApplication();
    const std::filesystem::path project = writeProject(scratch.path().toStdString());

    benchmark::Initialize(&argc, argv);
    // The count is fixed at 10 because each iteration also builds and destroys a window that the
    // manual time leaves out.
    benchmark::RegisterBenchmark("OpenTree/100000 items", BM_OpenTree, project)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
