// The live preview: the time from a caption change in the editor to the preview's updated document
// (offscreen, the debounce set to nothing), against generating the same file into memory with the
// engine alone in the same iteration; for 11,100 items with the set "Navigation" (100 top items,
// 10 children each, 10 grandchildren each) and for 1,000 (10 x 9 x 10).
#include "benchclock.h"
#include "benchcores.h"
#include "benchdocument.h"
#include "editorbench.h"
#include "hwhtml.h"
#include "mainform.h"
#include "menufilesink.h"
#include "menustructurepage.h"
#include "menutreemodel.h"
#include "previewpane.h"
#include "previewscheme.h"
#include "programstart.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

// Measures how long a renamed menu item takes to reach the live preview, with the engine's
// generation into memory as the yardstick. main writes two projects of different size and
// registers the same benchmark for each. The benchmark opens its project in a main window,
// switches the preview on and waits for the first update before it times anything. Each round then
// sets a new caption through the tree model, blocks in a local event loop until the pane signals
// an update, and afterwards generates from the very same document.
struct Shape {
    int top;
    int second;
    int third;
};

// The project carries its template set and output file as settings, so the window that opens it
// later needs no further set-up than the templates folder.
std::filesystem::path writeProject(const std::filesystem::path& folder, const Shape& shape) {
    BenchDocument source;
    MenuTree& tree = source.tree;
    for (int a = 1; a <= shape.top; ++a) {
        const std::string top = std::to_string(a);
        MenuItem& first =
            addLinkedItem(source, tree.Root(), "Bereich " + top, "bereich" + top + "/index.htm");
        for (int b = 1; b <= shape.second; ++b) {
            // For a = 3 and b = 2 this is "3/thema2"; it gives the link "bereich3/thema2.htm" and,
            // one level down, "bereich3/thema2/seite1.htm".
            const std::string second = top + "/thema" + std::to_string(b);
            MenuItem& middle =
                addLinkedItem(source, first, "Thema " + std::to_string(b), "bereich" + second + ".htm");
            for (int c = 1; c <= shape.third; ++c) {
                addLinkedItem(source, middle, "Seite " + std::to_string(c),
                              "bereich" + second + "/seite" + std::to_string(c) + ".htm");
            }
        }
    }
    source.document.SetSetting(ThwHTML::kSettingTemplate, "Navigation");
    source.document.SetSetting(ThwHTML::kSettingFilename, (folder / "out" / "menu.htm").string());
    source.document.ApplyTemplateVarList("Navigation");
    // The root is subtracted, so the names are preview11100.pvb and preview1000.pvb and both
    // projects fit into one folder.
    const std::filesystem::path file = folder / ("preview" + std::to_string(tree.Count() - 1) + ".pvb");
    if (!source.document.SaveProject(file, FormatBinaryV11)) {
        throw std::runtime_error("the project could not be written");
    }
    return file;
}

// Waits for the preview's next update; false when none came in time.
bool waitForUpdate(PreviewPane& pane) {
    // Only a signal that arrives while this function runs is noticed, so callers start waiting
    // directly after the step that causes the update.
    QEventLoop loop;
    bool updated = false;
    const auto connection = QObject::connect(&pane, &PreviewPane::updated, &loop, [&] {
        updated = true;
        loop.quit();
    });
    // After 30 seconds the loop ends with updated still false. The loop is also the timer's
    // context, so a timer still pending when the update came first dies with it.
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    // The lambda refers to this function's locals, so the connection must not outlast them.
    QObject::disconnect(connection);
    return updated;
}

// The page answers a script asynchronously, so a local event loop runs until the callback has
// stored the text. textContent also covers elements that styles hide, so captions in closed
// sub-menus are found too.
QString documentText(PreviewPane& pane) {
    QEventLoop loop;
    QString text;
    pane.view()->page()->runJavaScript(QStringLiteral("document.body.textContent"),
                                       [&](const QVariant& value) {
                                           text = value.toString();
                                           loop.quit();
                                       });
    loop.exec();
    return text;
}

void BM_PreviewCaptionChange(benchmark::State& state, const std::filesystem::path& project) {
    FailingDialogs dialogs;
    MainFormOptions options = benchWindowOptions(dialogs);
    options.templatesFolder = std::filesystem::path(PAVONET_SOURCE_DIR) / "templates";
    Tmainform window(std::move(options));
    window.show();
    window.openProject(QString::fromStdString(project.string()));
    auto* pane = window.findChild<PreviewPane*>(QStringLiteral("PreviewPane"));
    // Any waiting interval would otherwise be part of every measured time.
    pane->setDebounceInterval(0);
    // The first update builds the preview from nothing; it is awaited here so that the rounds
    // measure only later changes.
    window.findChild<QAction*>(QStringLiteral("TBPreview"))->trigger();
    if (!waitForUpdate(*pane)) {
        state.SkipWithError("the preview showed nothing");
        return;
    }
    MenuTreeModel& model = *window.findChild<MenuStructurePage*>()->model();
    ThwHTML& document = window.Document();
    // The middle top item: of 100 it is the child at 50, "Bereich 51"; of 10 the child at 5,
    // "Bereich 6".
    MenuItem& renamed = *document.Tree().Root().Child(document.Tree().Root().ChildCount() / 2);
    // One index serves all rounds, because they change only a caption and neither add, remove nor
    // move rows.
    const QModelIndex index = model.indexOf(&renamed);

    double engineSeconds = 0;
    double previewSeconds = 0;
    int round = 0;
    for (auto _ : state) {
        // The growing number makes each caption differ from the one before, so each round is a
        // real change.
        const QString caption = QStringLiteral("Umbenannt %1").arg(++round);
        const auto start = std::chrono::steady_clock::now();
        model.setData(index, caption);
        if (!waitForUpdate(*pane)) {
            state.SkipWithError("the preview did not follow the change");
            break;
        }
        const double seconds = secondsSince(start);
        previewSeconds += seconds;
        state.SetIterationTime(seconds);

        // The baseline: the engine alone generates the same file into memory.
        auto sink = MemoryMenuSink::ForOpenItem(nullptr);
        // The sink is created before this clock starts. The document already holds the new
        // caption, so both sides work on the same content.
        const auto engineStart = std::chrono::steady_clock::now();
        document.Generate(sink);
        engineSeconds += secondsSince(engineStart);
        benchmark::DoNotOptimize(sink.Files().size());
    }
    // A signal alone does not prove what is shown, so the page's text is searched for the last
    // caption, such as "Umbenannt 12" after 12 rounds. Once after the loop is enough and keeps the
    // script out of the times.
    if (!documentText(*pane).contains(QStringLiteral("Umbenannt %1").arg(round))) {
        state.SkipWithError("the preview's document lacks the last caption");
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["items"] = document.Tree().Count() - 1;
    state.counters["engine_ms"] = 1000 * engineSeconds / iterations;
    state.counters["preview_ms"] = 1000 * previewSeconds / iterations;
    state.counters["ratio"] = engineSeconds > 0 ? previewSeconds / engineSeconds : 0;
    state.counters["cores"] = usableCores();
    // The renames are not meant to be saved, so the mark is cleared before the window goes out of
    // scope.
    document.SetModified(false);
}

} // namespace

int main(int argc, char** argv) {
    useOffscreenPlatform();
    // Chromium's sandbox refuses to start as root; the benchmark's view loads only its own menus.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
        // Set before the web engine starts, since it reads the variable then; a value the user has
        // set is left alone.
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    QTemporaryDir scratch;
    keepSettingsIn(scratch);
    prepareWebPreview();
    QApplication application(argc, argv);
    initApplication();
    const std::filesystem::path folder = scratch.path().toStdString();
    std::filesystem::create_directories(folder / "out");
    // 100 * (1 + 10 * 11) = 11,100 items here, and 10 * (1 + 9 * 11) = 1,000 in the small one.
    const std::filesystem::path large = writeProject(folder, {100, 10, 10});
    const std::filesystem::path small = writeProject(folder, {10, 9, 10});
    benchmark::Initialize(&argc, argv);
    // With manual time the 2 seconds count only the timed part. The library may call the function
    // several times with growing iteration counts, and each call opens its own window.
    benchmark::RegisterBenchmark("PreviewCaptionChange/11100 items", BM_PreviewCaptionChange, large)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->MinTime(2.0);
    benchmark::RegisterBenchmark("PreviewCaptionChange/1000 items", BM_PreviewCaptionChange, small)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->MinTime(2.0);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
