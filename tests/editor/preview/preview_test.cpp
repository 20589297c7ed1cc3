// The live preview in the main window, with the real web view: the example's menu, edits that
// appear a moment after they are made, the menu's own links inside the preview, the width
// presets, the messages in place of a menu, updates in place that leave the document a load of the
// same text gives, and nothing written into the output folder.
#include "documenthistory.h"
#include "hwhtml.h"
#include "mainform.h"
#include "menustructurepage.h"
#include "menutreemodel.h"
#include "moveonlytreeview.h"
#include "previewpane.h"
#include "programstart.h"
#include "scripteddialogs.h"
#include "settingcommands.h"
#include "tempdir.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUndoView>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Long enough for a web view that starts its helper process on first use.
constexpr int kWaitMilliseconds = 20000;

// Runs the event loop for a moment without sleeping: the browser engine's work is posted to it
// step by step, and a wait that sleeps between its rounds (QTest::qWait) would slow every
// navigation down to seconds.
void runEvents(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Waits until the condition holds (at most kWaitMilliseconds), then checks it for GoogleTest.
template <typename Condition>
void waitFor(Condition condition) {
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < kWaitMilliseconds) {
        runEvents(5);
    }
}
#define WAIT_EXPECT_EQ(actual, expected)                                                                     \
    do {                                                                                                     \
        waitFor([&] { return (actual) == (expected); });                                                     \
        EXPECT_EQ(actual, expected);                                                                         \
    } while (false)
#define WAIT_EXPECT_TRUE(condition)                                                                          \
    do {                                                                                                     \
        waitFor([&] { return static_cast<bool>(condition); });                                               \
        EXPECT_TRUE(condition);                                                                              \
    } while (false)

QString qtPath(const fs::path& path) {
    return QString::fromStdString(path.string());
}

// What script gives in page.
QVariant evaluateIn(QWebEnginePage& page, const QString& script) {
    QVariant result;
    bool done = false;
    QEventLoop loop;
    page.runJavaScript(script, [&](const QVariant& value) {
        result = value;
        done = true;
        loop.quit();
    });
    QTimer::singleShot(kWaitMilliseconds, &loop, &QEventLoop::quit);
    if (!done) {
        loop.exec();
    }
    return result;
}

// The whole document of page as the browser holds it, doctype included.
QString serializedDocument(QWebEnginePage& page) {
    return evaluateIn(page, QStringLiteral("new XMLSerializer().serializeToString(document)")).toString();
}

class PreviewTest : public testing::Test {
protected:
    void SetUp() override {
        initApplication();
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Harlowe Software"),
                  QStringLiteral("Pavonet"))
            .clear();
        // The shipped sets of the build, and one that names no level entries.
        fs::copy(fs::path(PAVONET_BIN_DIR) / "templates", folder / "templates", fs::copy_options::recursive);
        folder.write("templates/Leer/template.ini", "[Main]\r\nall_in_one=0\r\n");
        // And one whose header has a script that sets state on load.
        fs::copy(folder / "templates" / "Navigation", folder / "templates" / "Skript",
                 fs::copy_options::recursive);
        std::string header = TempDir::read(folder / "templates/Skript/Header.txt");
        header.replace(header.find("</head>"), 0,
                       "<script>document.addEventListener('DOMContentLoaded', function () {\r\n"
                       "  document.body.dataset.items = document.querySelectorAll('li').length;\r\n"
                       "});</script>\r\n");
        folder.write("templates/Skript/Header.txt", header);
        fs::create_directories(folder / "out");

        openWindow();
        window->openProject(qtPath(fs::path(PAVONET_SOURCE_DIR) / "examples" / "site.pvb"));
        ASSERT_TRUE(dialogs.calls.empty());
        pane = window->findChild<PreviewPane*>(QStringLiteral("PreviewPane"));
        ASSERT_NE(pane, nullptr);
        sizeWithoutPane = window->size();
        window->findChild<QAction*>(QStringLiteral("TBPreview"))->trigger();
        ASSERT_TRUE(pane->isVisible());
    }

    void TearDown() override {
        if (window->Document().Modified()) {
            dialogs.answers.push_back(UserDialogs::Answer::No);
        }
        window->close();
        window.reset();
        // The preview writes nothing beside the output file, whatever it showed.
        std::vector<std::string> written;
        for (const auto& entry : fs::directory_iterator(folder / "out")) {
            if (placedByTest.count(entry.path().filename().string()) == 0) {
                written.push_back(entry.path().filename().string());
            }
        }
        EXPECT_EQ(written, std::vector<std::string>{});
    }

    // A shown main window over the test's template sets, without libraries.
    void openWindow() {
        MainFormOptions options;
        options.dialogs = &dialogs;
        options.templatesFolder = folder / "templates";
        options.libraryFolders = QStringList();
        window = std::make_unique<Tmainform>(std::move(options));
        window->show();
    }

    // Shows "Verlauf" and clicks a row of its list.
    void clickHistoryRow(int row) {
        QAction* show = window->findChild<QAction*>(QStringLiteral("BtnHistory"));
        if (!show->isChecked()) {
            show->trigger();
        }
        auto* list = window->findChild<QUndoView*>(QStringLiteral("HistoryView"));
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
        const QModelIndex index = list->model()->index(row, 0);
        ASSERT_TRUE(index.isValid());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(index).center());
        EXPECT_EQ(window->history().stack().index(), row);
    }

    // What script gives in the page shown now.
    QVariant evaluate(const QString& script) { return evaluateIn(*pane->view()->page(), script); }
    // The document a load of the file shown now gives, in a page of its own.
    QString loadedAfresh() {
        QWebEnginePage reference(pane->view()->page()->profile());
        QSignalSpy loaded(&reference, &QWebEnginePage::loadFinished);
        reference.load(pane->view()->url());
        EXPECT_TRUE(loaded.wait(kWaitMilliseconds));
        return serializedDocument(reference);
    }
    QString text() {
        return evaluate(QStringLiteral("document.body ? document.body.textContent : ''")).toString();
    }
    bool waitForText(const QString& part) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < kWaitMilliseconds) {
            if (text().contains(part)) {
                return true;
            }
            runEvents(5);
        }
        ADD_FAILURE() << "not in the preview: " << part.toStdString() << "\nbut: " << text().toStdString();
        return false;
    }
    QString shownFile() const { return pane->view()->url().fileName(); }

    void setOutputFile(const QString& name) {
        QLineEdit* edit = window->findChild<QLineEdit*>(QStringLiteral("efilename"));
        edit->selectAll();
        QTest::keyClicks(edit, qtPath(folder / "out") + QLatin1Char('/') + name);
        // Until now the preview showed the menu under a name of its own: wait for the one given.
        if (pane->isVisible()) {
            waitFor([&] { return pane->view()->url().path().startsWith(qtPath(folder / "out")); });
        }
    }
    void chooseSet(const QString& name) {
        QListWidget* sets = window->findChild<QListWidget*>(QStringLiteral("lbTemplates"));
        const QList<QListWidgetItem*> found = sets->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        sets->setCurrentItem(found.front());
        QTest::mouseClick(sets->viewport(), Qt::LeftButton, {}, sets->visualItemRect(found.front()).center());
    }
    MenuStructurePage& menuPage() { return *window->findChild<MenuStructurePage*>(); }
    // The top item at position, and the tree's current item.
    MenuItem* topItem(int position) { return window->Document().Tree().Root().Child(position); }
    MenuItem* currentItem() { return menuPage().model()->itemAt(menuPage().TreeView1()->currentIndex()); }
    // Renames the top item at position as the tree's editor stores a new caption.
    void renameTopItem(int position, const QString& caption) {
        MenuTreeModel& model = *menuPage().model();
        model.setData(model.indexOf(topItem(position)), caption);
    }
    // The layout page's steps: the page's text colour, a layout text.
    void setTextColour(TColor colour) {
        window->history().push(
            new LayoutColourCommand(window->Document(), 1, colour, QStringLiteral("Textfarbe")));
    }
    void setLayoutText(int index, const std::string& text) {
        window->history().push(
            new LayoutTextCommand(window->Document(), index, text, QStringLiteral("Text %1").arg(index)));
    }
    // Selects the top item at position and waits until the page has filled its link fields.
    void selectTopItem(int position) {
        menuPage().TreeView1()->setCurrentIndex(menuPage().model()->indexOf(topItem(position)));
        QLineEdit* link = window->findChild<QLineEdit*>(QStringLiteral("menulink"));
        waitFor([&] { return link->isEnabled(); });
        ASSERT_TRUE(link->isEnabled());
    }

    TempDir folder;
    ScriptedDialogs dialogs;
    std::unique_ptr<Tmainform> window;
    PreviewPane* pane = nullptr;
    // The window's size before the pane was first opened.
    QSize sizeWithoutPane;
    // What a test puts into the output folder itself.
    std::set<std::string> placedByTest{"team.htm", "bilder"};
};

TEST_F(PreviewTest, TheExampleWithoutAndWithAnOutputFile) {
    // The example names no output file: the preview shows its menu under a name of its own, in
    // memory, and writes nothing anywhere.
    for (const char* caption : {"Startseite", "Über uns", "Team", "Geschichte", "Sortiment"}) {
        EXPECT_TRUE(waitForText(QString::fromUtf8(caption)));
    }
    EXPECT_FALSE(text().contains(QStringLiteral("Kein Dateiname zum Speichern angegeben")));
    EXPECT_EQ(shownFile(), QStringLiteral("menu.htm"));
    const QUrl unnamed = pane->view()->url();
    // A sub-menu file of a multi-file set is there too; a page of the site is not, as there is no
    // folder beside an output file to read it from.
    chooseSet(QStringLiteral("Navigation"));
    WAIT_EXPECT_TRUE(evaluate(QStringLiteral("!!document.querySelector('nav.menu')")).toBool());
    selectTopItem(1);
    WAIT_EXPECT_TRUE(shownFile().startsWith(QStringLiteral("menu_child")));
    EXPECT_TRUE(waitForText(QStringLiteral("Team")));
    pane->view()->load(unnamed.resolved(QUrl(QStringLiteral("team.htm"))));
    EXPECT_TRUE(waitForText(QStringLiteral("nicht neben der Ausgabedatei")));

    setOutputFile(QStringLiteral("menu.htm"));
    selectTopItem(0);
    WAIT_EXPECT_EQ(shownFile(), QStringLiteral("menu.htm"));
    for (const char* caption : {"Startseite", "Über uns", "Sortiment"}) {
        EXPECT_TRUE(waitForText(QString::fromUtf8(caption)));
    }
    EXPECT_NE(pane->view()->url(), unnamed);
    EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(PreviewTest, ThePreviewLeavesTheDocumentAsItWas) {
    // The example with an output file, saved by a window that never showed the preview of it.
    window->findChild<QAction*>(QStringLiteral("TBPreview"))->trigger();
    window->history().push(
        new DocumentSettingCommand(window->Document(), ThwHTML::kSettingTemplate, "Navigation"));
    window->history().push(new DocumentSettingCommand(window->Document(), ThwHTML::kSettingFilename,
                                                      (folder / "out" / "menu.htm").string()));
    const int format = window->CurrentFormat();
    ASSERT_TRUE(window->Document().SaveProject(folder / "projekt.pvb", format));
    window->openProject(qtPath(folder / "projekt.pvb"));
    // As loaded, with what the loading added to it.
    ASSERT_TRUE(window->Document().SaveProject(folder / "geladen.pvb", format));
    const std::string saved = TempDir::read(folder / "geladen.pvb");
    const bool modified = window->Document().Modified();
    QAction* save = window->findChild<QAction*>(QStringLiteral("BtnSave"));
    const bool saveEnabled = save->isEnabled();

    // Several previews: the main file, then the sub-menu file of each top item that has one.
    window->findChild<QAction*>(QStringLiteral("TBPreview"))->trigger();
    ASSERT_TRUE(waitForText(QStringLiteral("Startseite")));
    std::set<QString> shown{shownFile()};
    for (int position = 0; position < window->Document().Tree().Root().ChildCount(); ++position) {
        if (!topItem(position)->HasChildren()) {
            continue;
        }
        const QString before = shownFile();
        selectTopItem(position);
        WAIT_EXPECT_TRUE(shownFile() != before);
        shown.insert(shownFile());
    }
    EXPECT_GE(shown.size(), 3u);
    EXPECT_EQ(window->Document().Modified(), modified);
    EXPECT_EQ(save->isEnabled(), saveEnabled);
    ASSERT_TRUE(window->Document().SaveProject(folder / "danach.pvb", format));
    EXPECT_EQ(TempDir::read(folder / "danach.pvb"), saved);

    // "Quellcode erstellen" still gives the items their link IDs, which the project then keeps.
    window->TBItem5Click();
    for (const auto& entry : fs::directory_iterator(folder / "out")) {
        placedByTest.insert(entry.path().filename().string());
    }
    ASSERT_TRUE(window->Document().SaveProject(folder / "erstellt.pvb", format));
    EXPECT_NE(TempDir::read(folder / "erstellt.pvb"), saved);
}

TEST_F(PreviewTest, EditsAppearAMomentAfterTheLastOne) {
    setOutputFile(QStringLiteral("menu.htm"));
    ASSERT_TRUE(waitForText(QStringLiteral("Startseite")));

    // A rename, as the tree's editor stores it.
    renameTopItem(0, QStringLiteral("Willkommen"));
    EXPECT_TRUE(waitForText(QStringLiteral("Willkommen")));

    // A new item through "Hinzufügen", renamed in its editor.
    menuPage().Tiadd();
    QApplication::processEvents();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Anfahrt"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(waitForText(QStringLiteral("Anfahrt")));

    // A colour: the text colour of the page.
    setTextColour(0x00123456); // $00BBGGRR
    WAIT_EXPECT_EQ(evaluate(QStringLiteral("getComputedStyle(document.body).color")).toString(),
                   QStringLiteral("rgb(86, 52, 18)"));

    // Another template set: "Navigation" writes its menu into a nav element of class "menu".
    chooseSet(QStringLiteral("Navigation"));
    WAIT_EXPECT_TRUE(evaluate(QStringLiteral("!!document.querySelector('nav.menu')")).toBool());
    EXPECT_TRUE(text().contains(QStringLiteral("Willkommen")));
}

TEST_F(PreviewTest, UndoAndRedoAppearToo) {
    setOutputFile(QStringLiteral("menu.htm"));
    ASSERT_TRUE(waitForText(QStringLiteral("Startseite")));
    renameTopItem(0, QStringLiteral("Willkommen"));
    ASSERT_TRUE(waitForText(QStringLiteral("Willkommen")));
    renameTopItem(0, QStringLiteral("Hallo"));
    ASSERT_TRUE(waitForText(QStringLiteral("Hallo")));
    // Steps that leave the document modified as it was: the preview follows the history itself.
    window->history().undo();
    EXPECT_TRUE(waitForText(QStringLiteral("Willkommen")));
    window->history().redo();
    EXPECT_TRUE(waitForText(QStringLiteral("Hallo")));
}

TEST_F(PreviewTest, EachChangeOfTheDocumentGeneratesOnceAndTypingNothing) {
    setOutputFile(QStringLiteral("menu.htm"));
    ASSERT_TRUE(waitForText(QStringLiteral("Startseite")));
    selectTopItem(0);
    QLineEdit* link = window->findChild<QLineEdit*>(QStringLiteral("menulink"));
    QLineEdit* target = window->findChild<QLineEdit*>(QStringLiteral("linktarget"));
    QAction* undo = window->findChild<QAction*>(QStringLiteral("BtnUndo"));
    QAction* redo = window->findChild<QAction*>(QStringLiteral("BtnRedo"));
    // Long past the preview's rest interval: whatever a change sets off has happened by then.
    const auto settle = [] { runEvents(4 * PreviewPane::kDefaultDebounceMilliseconds); };
    settle();
    const struct {
        const char* name;
        std::function<void()> change;
        int generations;
    } rows[] = {
        {"a rename", [&] { renameTopItem(0, QStringLiteral("Willkommen")); }, 1},
        // The modified mark does not change with the next step: the history alone is followed.
        {"another rename", [&] { renameTopItem(1, QStringLiteral("Wir")); }, 1},
        {"typing into \"URL:\" without storing", [&] { QTest::keyClicks(link, QStringLiteral("start.htm")); },
         0},
        {"typing into \"Targetframe\" without storing",
         [&] { QTest::keyClicks(target, QStringLiteral("_top")); }, 0},
        {"storing both with Return", [&] { QTest::keyClick(target, Qt::Key_Return); }, 1},
        {"undo", [&] { undo->trigger(); }, 1},
        {"redo", [&] { redo->trigger(); }, 1},
        // The history list goes several steps at once: followed once.
        {"back three steps in \"Verlauf\"", [&] { clickHistoryRow(0); }, 1},
        {"forward three steps in \"Verlauf\"", [&] { clickHistoryRow(3); }, 1},
        // Steps in a row are followed once the document rests.
        {"three undos in a row, back to the opened file",
         [&] {
             undo->trigger();
             undo->trigger();
             undo->trigger();
         },
         1},
        // A new document and a loaded one start a history of their own, without a step.
        // Back at the opened file (the variables its set declares belong to it): nothing to ask.
        {"\"Neu\"", [&] { window->BtnNewClick(); }, 1},
        {"\"Öffnen\"",
         [&] { window->openProject(qtPath(fs::path(PAVONET_SOURCE_DIR) / "examples" / "site.pvb")); }, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const int before = pane->generations();
        row.change();
        settle();
        EXPECT_EQ(pane->generations() - before, row.generations);
    }
    EXPECT_TRUE(waitForText(QStringLiteral("Startseite")));
    EXPECT_EQ(dialogs.calls.size(), 0U);
}

TEST_F(PreviewTest, TheMenusLinksWorkInsideThePreview) {
    chooseSet(QStringLiteral("Navigation"));
    setOutputFile(QStringLiteral("menu.htm"));
    ASSERT_TRUE(waitForText(QStringLiteral("Sortiment")));
    ASSERT_EQ(shownFile(), QStringLiteral("menu.htm"));
    EXPECT_FALSE(text().contains(QStringLiteral("Team")));

    // A click on the toggle of the closed sub-menu "Über uns" shows the file in which it is open,
    // and selects it.
    evaluate(QStringLiteral("[...document.querySelectorAll('a.toggle')].find(a => "
                            "a.getAttribute('aria-label').includes('Über uns')).click()"));
    WAIT_EXPECT_EQ(shownFile(), QStringLiteral("menu_child2.htm"));
    EXPECT_TRUE(waitForText(QStringLiteral("Team")));
    WAIT_EXPECT_EQ(currentItem(), topItem(1));

    // The page of an item that is not beside the output file: which page would open.
    evaluate(QStringLiteral("[...document.querySelectorAll('a')].find(a => a.innerText === 'Team').click()"));
    EXPECT_TRUE(waitForText(QStringLiteral("team.htm")));
    EXPECT_TRUE(text().contains(QStringLiteral("nicht neben der Ausgabedatei")));
    WAIT_EXPECT_EQ(currentItem(), topItem(1)->Child(0));

    // Selecting an item in the tree shows the file in which it is visible.
    menuPage().TreeView1()->setCurrentIndex(menuPage().model()->indexOf(topItem(2)));
    WAIT_EXPECT_EQ(shownFile(), QStringLiteral("menu_child3.htm"));
    EXPECT_EQ(currentItem(), topItem(2));

    // A page that lies beside the output file opens.
    folder.write("out/team.htm", "<!DOCTYPE html><html><body><p>Unser Team</p></body></html>");
    menuPage().TreeView1()->setCurrentIndex(menuPage().model()->indexOf(topItem(1)->Child(0)));
    WAIT_EXPECT_EQ(shownFile(), QStringLiteral("menu_child2.htm"));
    ASSERT_TRUE(waitForText(QStringLiteral("Team")));
    evaluate(QStringLiteral("[...document.querySelectorAll('a')].find(a => a.innerText === 'Team').click()"));
    EXPECT_TRUE(waitForText(QStringLiteral("Unser Team")));
    EXPECT_EQ(currentItem(), topItem(1)->Child(0));
}

TEST_F(PreviewTest, AnAddressOutsideTheMenuIsNamedNotOpened) {
    setOutputFile(QStringLiteral("menu.htm"));
    ASSERT_TRUE(waitForText(QStringLiteral("Startseite")));
    // Typed into "URL:" and stored with Return.
    selectTopItem(0);
    QLineEdit* link = window->findChild<QLineEdit*>(QStringLiteral("menulink"));
    link->selectAll();
    QTest::keyClicks(link, QStringLiteral("https://beispiel.example/start"));
    QTest::keyClick(link, Qt::Key_Return);
    ASSERT_EQ(topItem(0)->Data()->Link, "https://beispiel.example/start");
    WAIT_EXPECT_TRUE(
        evaluate(QStringLiteral("!!document.querySelector('a[href=\"https://beispiel.example/start\"]')"))
            .toBool());
    evaluate(QStringLiteral("document.querySelector('a[href=\"https://beispiel.example/start\"]').click()"));
    EXPECT_TRUE(waitForText(QStringLiteral("Dieser Eintrag öffnet „https://beispiel.example/start“")));
    EXPECT_EQ(pane->view()->url().scheme(), QStringLiteral("pavonet-preview"));
    WAIT_EXPECT_EQ(currentItem(), topItem(0));

    // The way back: the button, Alt+Left in the view, and the next change of the document.
    QToolButton* back = window->findChild<QToolButton*>(QStringLiteral("PreviewBackButton"));
    const QString notice = QStringLiteral("Dieser Eintrag öffnet");
    const struct {
        const char* name;
        std::function<void()> goBack;
        QString shown; // what the menu shows once back
    } ways[] = {
        {"the button", [&] { QTest::mouseClick(back, Qt::LeftButton); }, QStringLiteral("Startseite")},
        {"Alt+Left",
         [&] {
             QApplication::setActiveWindow(window.get());
             pane->view()->setFocus();
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left, Qt::AltModifier);
         },
         QStringLiteral("Startseite")},
        {"a rename", [&] { renameTopItem(1, QStringLiteral("Wir über uns")); },
         QStringLiteral("Wir über uns")},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        ASSERT_TRUE(waitForText(notice));
        EXPECT_TRUE(back->isEnabled());
        way.goBack();
        EXPECT_TRUE(waitForText(way.shown));
        EXPECT_FALSE(text().contains(notice));
        EXPECT_FALSE(back->isEnabled());
        EXPECT_EQ(shownFile(), QStringLiteral("menu.htm"));
        evaluate(
            QStringLiteral("document.querySelector('a[href=\"https://beispiel.example/start\"]').click()"));
    }
}

TEST_F(PreviewTest, PicturesComeFromBesideTheOutputFileAndNothingFromOutside) {
    // What the settings name is served from where the published menu finds it: relative to the
    // output file, and only inside its folder.
    folder.write(
        "out/bilder/hintergrund.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='7' height='5'><rect width='7' height='5'/></svg>");
    folder.write("geheim.txt", "geheim");
    setLayoutText(7, "bilder/hintergrund.svg");
    ASSERT_EQ(window->Document().GetStringPlaceholder(7), "$BackgroundImage$");
    setOutputFile(QStringLiteral("menu.htm"));
    ASSERT_TRUE(waitForText(QStringLiteral("Startseite")));
    const QString picture = QStringLiteral(
        "new Promise(done => { const image = new Image(); image.onload = () => done(image.width + 'x' + "
        "image.height); image.onerror = () => done('none'); image.src = '%1'; })");
    const auto loads = [&](const QString& source) {
        QVariant result;
        QElapsedTimer clock;
        clock.start();
        // A promise is not waited for by the page's script runner: the result is polled.
        evaluate(QStringLiteral("window.probe = 'waiting'; (%1).then(r => window.probe = r);")
                     .arg(picture.arg(source)));
        while (clock.elapsed() < kWaitMilliseconds) {
            result = evaluate(QStringLiteral("window.probe"));
            if (result.toString() != QStringLiteral("waiting")) {
                break;
            }
            runEvents(5);
        }
        return result.toString();
    };
    EXPECT_EQ(loads(QStringLiteral("bilder/hintergrund.svg")), QStringLiteral("7x5"));
    EXPECT_NE(evaluate(QStringLiteral("getComputedStyle(document.body).backgroundImage"))
                  .toString()
                  .indexOf(QStringLiteral("bilder/hintergrund.svg")),
              -1);
    // A file beside the output folder is out of the menu's reach.
    evaluate(QStringLiteral("fetch('../geheim.txt').then(r => r.text()).then(t => window.secret = t, () => "
                            "window.secret = 'abgelehnt'); 0"));
    WAIT_EXPECT_TRUE(evaluate(QStringLiteral("window.secret !== undefined")).toBool());
    EXPECT_FALSE(evaluate(QStringLiteral("window.secret")).toString().contains(QStringLiteral("geheim")));
    EXPECT_EQ(loads(QStringLiteral("file://") + qtPath(folder / "out/bilder/hintergrund.svg")),
              QStringLiteral("none"));
}

TEST_F(PreviewTest, EveryChangeKeepsTheScrollPositionAndASelectionScrollsToItsItem) {
    // A page taller than the view: a tall last text, below the menu.
    setLayoutText(8, "<div style=\"height: 4000px\">Ende</div>");
    ASSERT_EQ(window->Document().GetStringPlaceholder(8), "$hr$");
    const auto scrollY = [&] { return evaluate(QStringLiteral("window.scrollY")).toInt(); };
    // Whether the entry with caption lies wholly inside the view.
    const auto inView = [&](const QString& caption) {
        return evaluate(QStringLiteral(
                            "(() => { const found = [...document.querySelectorAll('a, summary, span, li')]"
                            ".find(e => e.textContent.trim() === %1);"
                            " if (!found) return false; const box = found.getBoundingClientRect();"
                            " return box.top >= 0 && box.bottom <= window.innerHeight; })()")
                            .arg(QString::fromUtf8(
                                     QJsonDocument(QJsonArray{caption}).toJson(QJsonDocument::Compact))
                                     .mid(1)
                                     .chopped(1)))
            .toBool();
    };
    const struct {
        const char* name;
        QString menu; // the set's menu element
        bool oneFile; // every item's entry in the main file
    } sets[] = {{"Navigation", QStringLiteral("nav.menu"), false},
                {"Baum", QStringLiteral("nav.tree"), true}};
    for (const auto& set : sets) {
        SCOPED_TRACE(set.name);
        chooseSet(QString::fromUtf8(set.name));
        setOutputFile(QStringLiteral("menu.htm"));
        selectTopItem(0);
        WAIT_EXPECT_TRUE(evaluate(QStringLiteral("!!document.querySelector('%1') && "
                                                 "document.body.textContent.includes('Ende')")
                                      .arg(set.menu))
                             .toBool());
        WAIT_EXPECT_EQ(shownFile(), QStringLiteral("menu.htm"));
        runEvents(300);
        int count = 0;
        const struct {
            const char* name;
            std::function<void()> change;
            QString shown;        // a script that is true once the preview shows the change
            bool selects = false; // the change selects a new item, whose entry is then shown
        } rows[] = {
            {"a caption", [&] { renameTopItem(0, QStringLiteral("Willkommen%1").arg(++count)); },
             QStringLiteral("document.body.textContent.includes('Willkommen%1')")},
            {"the title", [&] { setLayoutText(1, "Titel " + std::to_string(++count)); },
             QStringLiteral("document.title === 'Titel %1'")},
            {"a colour in the head's style", [&] { setTextColour(0x00123456 + ++count); },
             QStringLiteral("%1 && getComputedStyle(document.body).color !== 'rgb(0, 0, 0)'")},
            {"a new item",
             [&] {
                 ++count;
                 menuPage().Tiadd();
                 QApplication::processEvents();
                 QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Neu%1").arg(count));
                 QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
             },
             QStringLiteral("document.body.textContent.includes('Neu%1')"), true},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            evaluate(QStringLiteral("window.scrollTo(0, 900)"));
            WAIT_EXPECT_EQ(scrollY(), 900);
            row.change();
            WAIT_EXPECT_TRUE(evaluate(row.shown.arg(count)).toBool());
            runEvents(300);
            // A new item is selected, and its entry may be brought into view.
            if (!row.selects) {
                EXPECT_EQ(scrollY(), 900);
            }
        }
        // A selection shows its item's entry, scrolled into view when it was not; one that is in
        // view leaves the position alone.
        evaluate(QStringLiteral("window.scrollTo(0, 900)"));
        WAIT_EXPECT_EQ(scrollY(), 900);
        ASSERT_FALSE(inView(QStringLiteral("Sortiment")));
        selectTopItem(3);
        WAIT_EXPECT_TRUE(inView(QStringLiteral("Sortiment")));
        const int shownAt = scrollY();
        selectTopItem(1);
        WAIT_EXPECT_TRUE(inView(QString::fromUtf8("Über uns")));
        runEvents(300);
        if (set.oneFile) {
            EXPECT_EQ(scrollY(), shownAt);
        }
    }
}

TEST_F(PreviewTest, AnUpdateInPlaceGivesTheDocumentALoadGives) {
    chooseSet(QStringLiteral("Navigation"));
    setOutputFile(QStringLiteral("menu.htm"));
    ASSERT_TRUE(waitForText(QStringLiteral("Sortiment")));
    // The first change after a load writes the whole document; the following ones may replace only
    // the nodes they change, unless the change lies outside the body and the head's texts, or the
    // document has scripts, which must run again.
    renameTopItem(0, QStringLiteral("Anfang"));
    ASSERT_TRUE(waitForText(QStringLiteral("Anfang")));
    const struct {
        const char* name;
        std::function<void()> change;
        QString shown; // a script that is true once the preview shows the change
        bool keepsNodes;
    } rows[] = {
        {"a caption", [&] { renameTopItem(1, QStringLiteral("Wir")); },
         QStringLiteral("document.body.textContent.includes('Wir')"), true},
        {"a new item",
         [&] {
             menuPage().Tiadd();
             QApplication::processEvents();
             QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Anfahrt"));
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
         },
         QStringLiteral("document.body.textContent.includes('Anfahrt')"), true},
        {"a colour in the head's style", [&] { setTextColour(0x00123456); },
         QStringLiteral("getComputedStyle(document.body).color === 'rgb(86, 52, 18)'"), true},
        // As a script the menu starts from a link, or the user opening a details element, would.
        {"a caption after the menu's own nodes were changed",
         [&] {
             evaluate(QStringLiteral("document.querySelector('nav').dataset.touched = 'ja'"));
             renameTopItem(2, QStringLiteral("Dritte"));
         },
         QStringLiteral("document.body.textContent.includes('Dritte')"), false},
        {"a caption after that", [&] { renameTopItem(2, QStringLiteral("Drei")); },
         QStringLiteral("document.body.textContent.includes('Drei')"), true},
        {"another set", [&] { chooseSet(QStringLiteral("Baum")); },
         QStringLiteral(
             "!document.querySelector('nav.menu') && document.body.textContent.includes('Anfahrt')"),
         false},
        {"a set whose header has a script", [&] { chooseSet(QStringLiteral("Skript")); },
         QStringLiteral("!!document.querySelector('nav.menu') && document.body.dataset.items !== undefined"),
         false},
        {"a caption in that set", [&] { renameTopItem(1, QStringLiteral("Uns")); },
         QStringLiteral(
             "document.body.textContent.includes('Uns') && document.body.dataset.items !== undefined"),
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        evaluate(QStringLiteral("window.keptNode = document.querySelector('body > *'); 0"));
        row.change();
        WAIT_EXPECT_TRUE(evaluate(row.shown).toBool());
        // A change that needs more than one update has had all of them.
        runEvents(300);
        EXPECT_EQ(serializedDocument(*pane->view()->page()), loadedAfresh());
        EXPECT_EQ(evaluate(QStringLiteral("!!window.keptNode && window.keptNode.isConnected")).toBool(),
                  row.keepsNodes);
    }
    EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(PreviewTest, WidthPresets) {
    setOutputFile(QStringLiteral("menu.htm"));
    ASSERT_TRUE(waitForText(QStringLiteral("Startseite")));
    const auto preset = [&](int width) {
        return window->findChild<QToolButton*>(QStringLiteral("PreviewWidth%1").arg(width));
    };
    // With the mouse, and through the accessibility bus with each action a button offers (a
    // screen reader's "activate" is the first of them).
    const struct {
        const char* name;
        std::function<void(QToolButton*)> activate;
    } ways[] = {
        {"a click", [](QToolButton* button) { QTest::mouseClick(button, Qt::LeftButton); }},
        {"the first action",
         [](QToolButton* button) {
             QAccessibleActionInterface* actions =
                 QAccessible::queryAccessibleInterface(button)->actionInterface();
             ASSERT_NE(actions, nullptr);
             ASSERT_FALSE(actions->actionNames().isEmpty());
             actions->doAction(actions->actionNames().front());
         }},
        {"press",
         [](QToolButton* button) {
             QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
                 QAccessibleActionInterface::pressAction());
         }},
        {"toggle",
         [](QToolButton* button) {
             QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
                 QAccessibleActionInterface::toggleAction());
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        for (int width : {375, 1280}) {
            way.activate(preset(width));
            WAIT_EXPECT_EQ(evaluate(QStringLiteral("window.innerWidth")).toInt(), width);
            EXPECT_EQ(pane->widthPreset(), width);
            EXPECT_TRUE(preset(width)->isChecked());
        }
        way.activate(preset(0));
        WAIT_EXPECT_EQ(evaluate(QStringLiteral("window.innerWidth")).toInt(), pane->view()->width());
        EXPECT_EQ(pane->widthPreset(), 0);
        EXPECT_LT(pane->view()->width(), 1280);
    }
}

TEST_F(PreviewTest, AMenuThatCannotBeMadeShowsWhyAndComesBackOnceMended) {
    setOutputFile(QStringLiteral("menu.htm"));
    ASSERT_TRUE(waitForText(QStringLiteral("Startseite")));
    chooseSet(QStringLiteral("Leer"));
    EXPECT_TRUE(waitForText(QStringLiteral("Es wurden keine Levelvorlagen angegeben")));
    window->history().push(
        new DocumentSettingCommand(window->Document(), ThwHTML::kSettingTemplate, "Fehlt"));
    EXPECT_TRUE(waitForText(QStringLiteral("Die Menüvorlage ist nicht vorhanden.")));
    chooseSet(QStringLiteral("Baum"));
    EXPECT_TRUE(waitForText(QStringLiteral("Startseite")));
    EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(PreviewTest, ThePaneTakesItsRoomFromThePagesAndLeavesTheWindowsSize) {
    const QRect screen = window->screen()->availableGeometry();
    ASSERT_EQ(screen.size(), QSize(1280, 800)); // the test's own screen
    QAction* toggle = window->findChild<QAction*>(QStringLiteral("TBPreview"));
    const QWidget* pages = window->centralWidget();
    QApplication::processEvents();
    EXPECT_EQ(window->size(), sizeWithoutPane);
    const int pagesWithPane = pages->width();
    for (int round = 0; round < 2; ++round) {
        toggle->trigger();
        QApplication::processEvents();
        EXPECT_FALSE(pane->isVisible());
        EXPECT_EQ(window->size(), sizeWithoutPane);
        // The pane's room went back to the pages.
        waitFor([&] { return pages->width() > pagesWithPane + 200; });
        EXPECT_GT(pages->width(), pagesWithPane + 200);

        toggle->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(pane->isVisible());
        EXPECT_EQ(window->size(), sizeWithoutPane);
        waitFor([&] { return pages->width() < pagesWithPane + 8; });
        EXPECT_NEAR(pages->width(), pagesWithPane, 8);
        EXPECT_GE(pages->width(), pages->minimumSizeHint().width());
        EXPECT_GE(pane->width(), 200);
        // With the pane open the window still fits on the screen at its smallest.
        EXPECT_LE(window->minimumSize().width(), screen.width());
        EXPECT_LE(window->minimumSizeHint().width(), screen.width());
        EXPECT_LE(window->minimumSize().height(), screen.height());
    }
    // Nor is the window stored wider for the next start.
    const int frameWidth = window->frameGeometry().width();
    window->close();
    window.reset();
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Harlowe Software"),
                       QStringLiteral("Pavonet"));
    EXPECT_EQ(settings.value(QStringLiteral("FormSettings/Width")).toInt(), frameWidth);
    openWindow();
    EXPECT_EQ(window->size(), sizeWithoutPane);
}

TEST_F(PreviewTest, StateAndWidthAreKeptWithTheWindowSettings) {
    window->findChild<QToolButton*>(QStringLiteral("PreviewWidth375"))->click();
    window->close();
    window.reset();
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Harlowe Software"),
                       QStringLiteral("Pavonet"));
    EXPECT_EQ(settings.value(QStringLiteral("FormSettings/PreviewVisible")).toInt(), 1);
    EXPECT_EQ(settings.value(QStringLiteral("FormSettings/PreviewWidthPreset")).toInt(), 375);
    EXPECT_GT(settings.value(QStringLiteral("FormSettings/PreviewWidth")).toInt(), 0);

    openWindow();
    pane = window->findChild<PreviewPane*>(QStringLiteral("PreviewPane"));
    EXPECT_TRUE(pane->isVisible());
    EXPECT_EQ(pane->widthPreset(), 375);
    // F8 hides it again.
    QAction* toggle = window->findChild<QAction*>(QStringLiteral("TBPreview"));
    EXPECT_EQ(toggle->shortcut(), QKeySequence(Qt::Key_F8));
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_F8);
    EXPECT_FALSE(pane->isVisible());
    EXPECT_FALSE(toggle->isChecked());
}

} // namespace
