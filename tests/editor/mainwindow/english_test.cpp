// Under English every page, the layout inspector's rows, the preview, the find bar, the variable
// dialog, the file dialogs' titles and types, the menu check, the program's questions and the
// engine's messages show no German text.
#include "englishfixture.h"
#include "menuitems.h"

#include <QAbstractItemView>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace {

using EnglishTest = InEnglish<MainFormTest>;

// Each row of the table pairs a tab of the outer control with one of the settings control, so {1,
// 2} opens the variables tab on the settings page. The texts are gathered anew after every switch.
// EXPECT lets the loop go on, so one run reports the German texts of all four pages.
TEST_F(EnglishTest, EveryPageShowsItsCommandsTabsAndFieldsInEnglish) {
    // A fatal assertion in a helper leaves only that helper. This wrapper ends the test as well,
    // so the checks below don't run on a project that failed to open.
    ASSERT_NO_FATAL_FAILURE(openExample());
    const struct {
        int outer;
        int settings;
        const char* name;
    } pages[] = {{0, 0, "menu structure"}, {1, 0, "general"}, {1, 1, "layout"}, {1, 2, "variables"}};
    for (const auto& page : pages) {
        SCOPED_TRACE(page.name);
        showPage(page.outer, page.settings);
        const QStringList german = germanAmong(shownTexts(*window));
        EXPECT_TRUE(german.isEmpty()) << german.join(u'\n').toStdString();
    }
    // A few of the standard terms, as a user of English programs expects them.
    EXPECT_EQ(action("BtnSave")->text(), QStringLiteral("Save"));
    // The ampersand marks the shortcut letter and is part of the compared string, so moving the
    // shortcut to another letter fails here too.
    EXPECT_EQ(action("BtnSaveAs")->iconText(), QStringLiteral("Save &As"));
    EXPECT_EQ(action("TBItem5")->text(), QStringLiteral("Generate source code"));
    auto* outer = child<QTabWidget>("PageControl1");
    auto* settings = child<QTabWidget>("PageControl2");
    EXPECT_EQ(outer->tabText(0), QStringLiteral("&Menu structure"));
    EXPECT_EQ(settings->tabText(0), QStringLiteral("&General"));
    EXPECT_EQ(settings->tabText(1), QStringLiteral("&Layout"));
    EXPECT_EQ(settings->tabText(2), QStringLiteral("Own &variables"));
}

TEST_F(EnglishTest, TheLayoutInspectorsRowsAndThePreviewAreEnglish) {
    ASSERT_NO_FATAL_FAILURE(openExample());
    showPage(1, 1);
    const QAbstractItemModel* rows = child<QAbstractItemView>("TreeView2")->model();
    QStringList captions;
    // The lambda calls itself, which needs a declared type, hence std::function instead of auto. A
    // row's caption is added before those of its children, and only column 0 is followed.
    const std::function<void(const QModelIndex&)> collect = [&](const QModelIndex& parent) {
        for (int row = 0; row < rows->rowCount(parent); ++row) {
            const QModelIndex caption = rows->index(row, 0, parent);
            captions << caption.data().toString();
            collect(caption);
        }
    };
    // An invalid index stands for the model's root, so the walk starts at the top-level rows.
    collect({});
    // The count covers rows of all levels. It must hold before first() is called, and it keeps the
    // German check from passing on an empty or half-read list.
    ASSERT_EQ(captions.size(), 18);
    EXPECT_EQ(captions.first(), QStringLiteral("Menu item"));
    EXPECT_TRUE(germanAmong(captions).isEmpty()) << germanAmong(captions).join(u'\n').toStdString();

    // The action is triggered only while the dock is hidden, so the test works whichever state the
    // window starts in.
    if (!child<QWidget>("PreviewDock")->isVisible()) {
        action("TBPreview")->trigger();
    }
    QTRY_VERIFY(child<QWidget>("PreviewDock")->isVisible());
    EXPECT_EQ(child<QWidget>("PreviewDock")->windowTitle(), QStringLiteral("Preview"));
    const QStringList german = germanAmong(shownTexts(*child<QWidget>("PreviewDock")));
    EXPECT_TRUE(german.isEmpty()) << german.join(u'\n').toStdString();
}

TEST_F(EnglishTest, TheEnginesMessagesAreFormedInEnglish) {
    Tmainform& form = openWindow();
    // The content is plain text in spite of the extension, so loading has to fail. The expected
    // message starts with the bare file name, without its folder.
    const std::filesystem::path broken = folder.write("broken.pvb", "not a project");
    form.openProject(qtPath(broken));
    const QStringList messages = dialogs.texts(ScriptedDialogs::Kind::Message);
    EXPECT_EQ(messages, QStringList{QStringLiteral("broken.pvb: This file is not a Pavonet project.")});
}

TEST_F(EnglishTest, TheFileDialogsAndTheMenuCheckAreEnglish) {
    ASSERT_NO_FATAL_FAILURE(openExample());
    // Both answers are queued before the action that asks for them. A cancelled save is an empty
    // optional, a cancelled open a null string.
    dialogs.saveChoices.push_back(std::nullopt); // cancelled
    action("BtnSaveAs")->trigger();
    dialogs.openChoices.push_back(QString()); // cancelled
    action("TBSubmenuItem1")->trigger();
    action("TBMenuCheck")->trigger();
    QStringList shown;
    for (const ScriptedDialogs::Call& call : dialogs.calls) {
        shown << call.text << call.filter;
    }
    // These counts must hold first: a dialog that never appeared would add no German text, and
    // constFirst() below needs a message to exist.
    ASSERT_EQ(dialogs.count(ScriptedDialogs::Kind::SaveFile), 1);
    ASSERT_EQ(dialogs.count(ScriptedDialogs::Kind::OpenFile), 1);
    ASSERT_EQ(dialogs.count(ScriptedDialogs::Kind::Message), 1);
    EXPECT_EQ(dialogs.texts(ScriptedDialogs::Kind::SaveFile), QStringList{QStringLiteral("Save As")});
    EXPECT_TRUE(dialogs.texts(ScriptedDialogs::Kind::Message)
                    .constFirst()
                    .startsWith(QLatin1String("The menu check")))
        << dialogs.texts(ScriptedDialogs::Kind::Message).constFirst().toStdString();
    const QStringList german = germanAmong(shown);
    EXPECT_TRUE(german.isEmpty()) << german.join(u'\n').toStdString();
}

// The engine's findings and its message about the set come in the editor's language too.
TEST_F(EnglishTest, TheMenuChecksFindingsAreEnglish) {
    // MaxLevel=0 allows one level, as the expected finding says. A and B are on that level, while
    // B1 at position 2.1 is one deeper and is reported as missing.
    folder.write("templates/Flach/template.ini", "[Main]\r\nMaxLevel=0\r\n[Level]\r\nLevel0=f\r\n");
    Tmainform& form = openWindow();
    ThwHTML& document = form.Document();
    AddMenuItem(document, document.Tree().Root(), "A", "");
    MenuItem& b = AddMenuItem(document, document.Tree().Root(), "B", "b c.htm");
    AddMenuItem(document, b, "B1", "b1.htm");
    document.SetSetting(ThwHTML::kSettingTemplate, "");
    // The check runs twice on the same tree, before and after \"Flach\" is set. The whole list is
    // compared, so both the order of the messages and the order of the findings within the second
    // one are fixed.
    action("TBMenuCheck")->trigger();
    document.SetSetting(ThwHTML::kSettingTemplate, "Flach");
    action("TBMenuCheck")->trigger();
    EXPECT_EQ(
        dialogs.texts(ScriptedDialogs::Kind::Message),
        (QStringList{
            QStringLiteral("You have not chosen a menu template."),
            QStringLiteral("The menu check found 3 problems:\n"
                           "\n• The menu template \"Flach\" shows only 1 level (MaxLevel 0): 1 deeper item "
                           "is missing from the menu, item \"B1\" (position 2.1)."
                           "\n• Item \"A\" (position 1): The link is empty; an empty link leads back to "
                           "the page that holds the menu."
                           "\n• Item \"B\" (position 2): The link \"b c.htm\" contains spaces that must be "
                           "encoded; the correct form is \"b%20c.htm\"."),
        }));
}

TEST_F(EnglishTest, ANewItemIsCalledMenuItem) {
    ASSERT_NO_FATAL_FAILURE(openExample());
    showPage(0, 0);
    // The old count is also the index of the appended item: with three items the new one is
    // Child(3). The assertion on the count keeps that index in range.
    const int before = window->Document().Tree().Root().ChildCount();
    action("popupTiadd")->trigger();
    ASSERT_EQ(window->Document().Tree().Root().ChildCount(), before + 1);
    EXPECT_EQ(window->Document().Tree().Root().Child(before)->Caption(), "Menu item");
}

TEST_F(EnglishTest, TheFindBarIsEnglish) {
    ASSERT_NO_FATAL_FAILURE(openExample());
    showPage(0, 0);
    child<QWidget>("TreeView1")->setFocus();
    QTest::keyClick(child<QWidget>("TreeView1"), Qt::Key_F, Qt::ControlModifier);
    auto* bar = child<QWidget>("menuFindBar");
    ASSERT_NE(bar, nullptr);
    QTRY_VERIFY(bar->isVisible());
    const QStringList german = germanAmong(shownTexts(*bar));
    EXPECT_TRUE(german.isEmpty()) << german.join(u'\n').toStdString();
    // The text matches no item, so Return leads to the result label's message for a failed search.
    QTest::keyClicks(child<QLineEdit>("findText"), QStringLiteral("no such item anywhere"));
    QTest::keyClick(child<QLineEdit>("findText"), Qt::Key_Return);
    EXPECT_EQ(child<QLabel>("findResult")->text(), QStringLiteral("Not found"));
}

TEST_F(EnglishTest, TheVariableDialogIsEnglish) {
    ASSERT_NO_FATAL_FAILURE(openExample());
    showPage(1, 2);
    action("buttonLiadd")->trigger();
    auto* list = child<QAbstractItemView>("ListView1");
    ASSERT_GT(list->model()->rowCount(), 0);
    // The last row is taken, index 0 if there is just one. The assertion above rules out an empty
    // list, where the row would be -1.
    list->setCurrentIndex(list->model()->index(list->model()->rowCount() - 1, 0));
    // Triggering a disabled action does nothing, so the test waits until the selection has enabled
    // it.
    QTRY_VERIFY(action("buttonLichange")->isEnabled());
    // The callback holds shared copies of these results, so they stay valid however late it runs.
    // If it never ran, the German list would be empty and pass, but the title comparison would
    // fail.
    auto title = std::make_shared<QString>();
    auto german = std::make_shared<QStringList>();
    // This has to be set up before the trigger, because the dialog is read and closed while it is
    // open, and the results are checked right after the trigger returns.
    whenModalShows([title, german](QWidget* modal) {
        *title = modal->windowTitle();
        *german = germanAmong(shownTexts(*modal));
        modal->close();
    });
    action("buttonLichange")->trigger();
    EXPECT_EQ(*title, QStringLiteral("Edit"));
    EXPECT_TRUE(german->isEmpty()) << german->join(u'\n').toStdString();
}

TEST_F(EnglishTest, TheProgramsQuestionsAreEnglish) {
    Tmainform& form = openWindow();
    // The added item gives the document a change to lose, which is why starting a new project asks
    // about saving.
    addItems(1);
    dialogs.answers = {UserDialogs::Answer::No};
    form.BtnNewClick();
    EXPECT_EQ(dialogs.texts(ScriptedDialogs::Kind::YesNoCancel),
              QStringList{QStringLiteral("Do you want to save the changes?")});
}

} // namespace
