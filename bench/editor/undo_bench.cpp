// Deleting a sub-tree of 10,000 items from a menu of 100,000 as an undo step, undoing and redoing
// it, against the engine's own delete of the same sub-tree in the same iteration: the steps on
// their own, and in the editor's main window with the tree shown.
#include "benchclock.h"
#include "benchcores.h"
#include "benchdocument.h"
#include "documenthistory.h"
#include "editorbench.h"
#include "mainform.h"
#include "menucommands.h"
#include "menustructurepage.h"
#include "menutreemodel.h"
#include "moveonlytreeview.h"
#include "programstart.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>
#include <string>

namespace {

constexpr int topItems = 10;
constexpr int children = 99;
constexpr int grandchildren = 100;
constexpr int subtreeItems = 1 + children * (1 + grandchildren); // 10,000
constexpr int itemCount = topItems * subtreeItems;               // 100,000

// One top item with everything below it, each item with a record, a link and some with a target.
MenuItem& addSubtree(BenchDocument& bench, int top) {
    MenuTree& tree = bench.tree;
    MenuItem& topItem = tree.InsertChild(tree.Root(), top, "Rubrik " + std::to_string(top));
    bench.document.AttachItemData(topItem);
    topItem.Data()->Link = "rubrik" + std::to_string(top) + ".htm";
    for (int child = 0; child < children; ++child) {
        MenuItem& childItem = addLinkedItem(bench, topItem, "Seite " + std::to_string(child),
                                            "seite" + std::to_string(child) + ".htm");
        for (int grandchild = 0; grandchild < grandchildren; ++grandchild) {
            MenuItem& item =
                addLinkedItem(bench, childItem, "Absatz " + std::to_string(grandchild),
                              "seite" + std::to_string(child) + ".htm#absatz" + std::to_string(grandchild));
            item.Data()->Target = "inhalt";
        }
    }
    return topItem;
}

// The seconds the engine's delete and the three steps took over all iterations.
struct DeleteTimes {
    double deleteSeconds = 0;
    double stepSeconds = 0;
    double undoSeconds = 0;
    double redoSeconds = 0;

    // The mean of each in milliseconds, the undo's ratio to the engine's delete and the cores.
    void report(benchmark::State& state) const {
        const double iterations = static_cast<double>(state.iterations());
        state.counters["delete_ms"] = 1000 * deleteSeconds / iterations;
        state.counters["step_ms"] = 1000 * stepSeconds / iterations;
        state.counters["undo_ms"] = 1000 * undoSeconds / iterations;
        state.counters["redo_ms"] = 1000 * redoSeconds / iterations;
        state.counters["undo_ratio"] = deleteSeconds > 0 ? undoSeconds / deleteSeconds : 0;
        state.counters["cores"] = usableCores();
    }
};

// The baseline: the engine removes the top item at index with its sub-tree (records released, items
// destroyed); the seconds it took. The sub-tree is put back for the next iteration, untimed.
double timeEngineDelete(BenchDocument& engine, int index) {
    MenuItem& doomed = *engine.tree.Root().Child(index);
    const auto start = std::chrono::steady_clock::now();
    engine.tree.Remove(doomed);
    const double seconds = secondsSince(start);
    addSubtree(engine, index);
    return seconds;
}

void BM_UndoDelete(benchmark::State& state) {
    // Two documents of the same shape: one for the engine's delete, one for the undo step.
    BenchDocument engine;
    BenchDocument edited;
    for (int top = 0; top < topItems; ++top) {
        addSubtree(engine, top);
        addSubtree(edited, top);
    }
    DocumentHistory history;
    constexpr int middle = topItems / 2;
    DeleteTimes times;
    for (auto _ : state) {
        times.deleteSeconds += timeEngineDelete(engine, middle);
        MenuItem& deleted = *edited.tree.Root().Child(middle);
        auto start = std::chrono::steady_clock::now();
        history.push(new DeleteItemCommand(edited.tree, deleted));
        times.stepSeconds += secondsSince(start);
        start = std::chrono::steady_clock::now();
        history.undo();
        const double undo = secondsSince(start);
        times.undoSeconds += undo;
        state.SetIterationTime(undo);
        if (edited.tree.Count() != itemCount + 1 || edited.tree.Root().Child(middle) != &deleted) {
            state.SkipWithError("the undo did not bring the sub-tree back");
            break;
        }
        start = std::chrono::steady_clock::now();
        history.redo();
        times.redoSeconds += secondsSince(start);
        if (edited.tree.Count() != itemCount + 1 - subtreeItems) {
            state.SkipWithError("the redo did not delete the sub-tree");
            break;
        }
        history.undo();
    }
    times.report(state);
    state.counters["step_ratio"] = times.deleteSeconds > 0 ? times.stepSeconds / times.deleteSeconds : 0;
    state.counters["history_kib"] = static_cast<double>(history.memoryUsed()) / 1024;
}

// The same in a shown main window: the delete through the page's command, the undo and redo
// through the window's actions, each until the tree is painted again.
void BM_UndoDeleteInWindow(benchmark::State& state, const std::filesystem::path& project) {
    BenchDocument engine;
    for (int top = 0; top < topItems; ++top) {
        addSubtree(engine, top);
    }
    FailingDialogs dialogs;
    Tmainform window(benchWindowOptions(dialogs));
    window.show();
    window.openProject(QString::fromStdString(project.string()));
    auto* page = window.findChild<MenuStructurePage*>();
    auto* view = window.findChild<MoveOnlyTreeView*>(QStringLiteral("TreeView1"));
    QAction* undo = window.findChild<QAction*>(QStringLiteral("BtnUndo"));
    QAction* redo = window.findChild<QAction*>(QStringLiteral("BtnRedo"));
    constexpr int middle = topItems / 2;
    DeleteTimes times;
    for (auto _ : state) {
        times.deleteSeconds += timeEngineDelete(engine, middle);
        MenuTree& tree = window.Document().Tree();
        view->selectionModel()->setCurrentIndex(page->model()->indexOf(tree.Root().Child(middle)),
                                                QItemSelectionModel::ClearAndSelect);
        QApplication::processEvents();
        auto start = std::chrono::steady_clock::now();
        page->PopupMenu1Popup();
        page->TiDelete();
        view->viewport()->repaint();
        times.stepSeconds += secondsSince(start);
        start = std::chrono::steady_clock::now();
        undo->trigger();
        view->viewport()->repaint();
        const double seconds = secondsSince(start);
        times.undoSeconds += seconds;
        state.SetIterationTime(seconds);
        if (tree.Count() != itemCount + 1) {
            state.SkipWithError("the undo did not bring the sub-tree back");
            break;
        }
        start = std::chrono::steady_clock::now();
        redo->trigger();
        view->viewport()->repaint();
        times.redoSeconds += secondsSince(start);
        undo->trigger();
    }
    window.Document().SetModified(false);
    times.report(state);
}

std::filesystem::path writeProject(const std::filesystem::path& folder) {
    BenchDocument source;
    for (int top = 0; top < topItems; ++top) {
        addSubtree(source, top);
    }
    const std::filesystem::path file = folder / "large.pvb";
    if (!source.document.SaveProject(file, FormatBinaryV11)) {
        throw std::runtime_error("the project could not be written");
    }
    return file;
}

} // namespace

int main(int argc, char** argv) {
    useOffscreenPlatform();
    QTemporaryDir scratch;
    keepSettingsIn(scratch);
    QApplication application(argc, argv);
    initApplication();
    const std::filesystem::path project = writeProject(scratch.path().toStdString());

    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("UndoDelete/10000 of 100000 items", BM_UndoDelete)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(50);
    benchmark::RegisterBenchmark("UndoDelete/10000 of 100000 items in the main window", BM_UndoDeleteInWindow,
                                 project)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
