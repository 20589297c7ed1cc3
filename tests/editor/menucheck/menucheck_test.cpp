// The menu check in the editor: its findings in a message after "Quellcode erstellen" and on
// "Menü prüfen", over real widgets and the real engine, with the menu written as always.
#include "mainformfixture.h"
#include "menucheck.h"
#include "menucheckreport.h"
#include "menuitems.h"
#include "recordinghost.h"
#include "textfile.h"

#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

// Drives the menu check through the real window: a template set and a faulty menu are prepared, a
// toolbar button or key starts generating or checking, and the scripted dialogs record the
// messages that follow. The tests compare the whole list of messages, so an extra or missing one
// fails as well, and where a menu is generated they compare the bytes of the file too. The set has
// to be chosen before either command runs. The last test needs no window and gives findings
// straight to the report.
class MenuCheckTest : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        // A set that shows the top menu only.
        folder.write("templates/Flach/template.ini", "[Main]\r\nMaxLevel=0\r\n[Level]\r\nLevel0=f\r\n");
        // Level0=f names the prefix of this file, so items of the top level are written with it.
        // $LinkIDHref$ takes the link and $Linkname$ the caption.
        folder.write("templates/Flach/f_MenuPoint.txt", "<a href=\"$LinkIDHref$\">$Linkname$</a>\r\n");
        openWindow();
    }

    // Chooses the set in the list and names the output file, as the user does.
    void chooseSetAndFile(const QString& set, const std::filesystem::path& output) {
        // Exactly one entry must match, since its rectangle is where the click goes.
        const QList<QListWidgetItem*> entries = templateList()->findItems(set, Qt::MatchExactly);
        ASSERT_EQ(entries.size(), 1);
        QTest::mouseClick(templateList()->viewport(), Qt::LeftButton, {},
                          templateList()->visualItemRect(entries.front()).center());
        // Makes sure that the click reached the document; otherwise the test would go on with
        // another set.
        ASSERT_EQ(window->Document().GetSetting(ThwHTML::kSettingTemplate), set.toStdString());
        // With an empty path the field just stays empty, which the tests without an output file
        // rely on.
        fileNameEdit()->clear();
        QTest::keyClicks(fileNameEdit(), qtPath(output));
    }

    // Top items A (no link), B (a link with a blank) and C, which has a child C1.
    void buildFaultyMenu() {
        ThwHTML& document = window->Document();
        AddMenuItem(document, document.Tree().Root(), "A", "");
        AddMenuItem(document, document.Tree().Root(), "B", "b c.htm");
        // C is kept as the parent for C1, which lands at position 3.1, one level below what the
        // set "Flach" shows.
        MenuItem& c = AddMenuItem(document, document.Tree().Root(), "C", "c.htm");
        AddMenuItem(document, c, "C1", "c1.htm");
    }

    void clickToolbarButton(const char* name) {
        auto* toolbar = child<QToolBar>("TBToolbar1");
        // Finds the button that belongs to the action, so the click takes the user's way; the
        // result is null if the toolbar does not hold the action.
        QWidget* button = toolbar->widgetForAction(action(name));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // The list grows over a whole test and is not emptied between commands, so a second command is
    // expected to append to it.
    QStringList messages() const { return dialogs.texts(ScriptedDialogs::Kind::Message); }
};

// The finding about the set comes first, then those about items in menu order. C has a sound link
// and appears only through its child C1, which gives three findings for four items.
const QString kFaultyMenuReport = QStringLiteral(
    "Die Menüprüfung hat 3 Befunde:\n"
    "\n• Die Menüvorlage \"Flach\" zeigt nur 1 Ebene (MaxLevel 0): 1 tieferer Eintrag fehlt im Menü, "
    "Eintrag \"C1\" (Position 3.1)."
    "\n• Eintrag \"A\" (Position 1): Der Link ist leer; ein leerer Link führt auf die Seite zurück, in der "
    "das "
    "Menü steht."
    "\n• Eintrag \"B\" (Position 2): Der Link \"b c.htm\" enthält Leerzeichen, die kodiert werden müssen; "
    "richtig wäre \"b%20c.htm\".");

TEST_F(MenuCheckTest, TheFindingsAppearAfterGeneratingAndTheMenuIsWrittenAsAlways) {
    buildFaultyMenu();
    const std::filesystem::path output = folder / "site" / "menu.htm";
    std::filesystem::create_directories(output.parent_path());
    chooseSetAndFile(QStringLiteral("Flach"), output);

    clickToolbarButton("TBItem5");
    EXPECT_EQ(messages(), QStringList{kFaultyMenuReport});
    // The findings change nothing in the output: A keeps its empty link, B its unencoded blank,
    // and C1 is missing because the set ends at level 0.
    EXPECT_EQ(ReadFileBytes(output),
              "<a href=\"\">A</a>\r\n<a href=\"b c.htm\">B</a>\r\n<a href=\"c.htm\">C</a>\r\n");

    // F9 does the same.
    window->activateWindow();
    // The key press is handled as a shortcut, which needs an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_F9);
    EXPECT_EQ(messages(), (QStringList{kFaultyMenuReport, kFaultyMenuReport}));
}

TEST_F(MenuCheckTest, ASoundMenuGeneratesWithoutAWord) {
    AddMenuItem(window->Document(), window->Document().Tree().Root(), "Start", "index.htm");
    const std::filesystem::path output = folder / "menu.htm";
    chooseSetAndFile(QStringLiteral("Flach"), output);
    clickToolbarButton("TBItem5");
    EXPECT_EQ(messages(), QStringList{});
    EXPECT_EQ(ReadFileBytes(output), "<a href=\"index.htm\">Start</a>\r\n");
}

// The menu has three findings, but without a file name nothing is generated, and the report must
// not follow the error.
TEST_F(MenuCheckTest, AGenerationThatFailsShowsOnlyItsOwnMessage) {
    buildFaultyMenu();
    chooseSetAndFile(QStringLiteral("Flach"), {});
    clickToolbarButton("TBItem5");
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Kein Dateiname zum Speichern angegeben")});
}

TEST_F(MenuCheckTest, MenuPruefenShowsTheFindingsOrThatThereAreNone) {
    // Checking needs no output file, and the menu is still empty here, so there is nothing to
    // find.
    chooseSetAndFile(QStringLiteral("Flach"), {});
    clickToolbarButton("TBMenuCheck");
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Die Menüprüfung hat nichts gefunden.")});

    buildFaultyMenu();
    // Taken after the menu is built, because building may itself change the flag; the comparison
    // below then concerns the check alone.
    const bool modified = window->Document().Modified();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_F9, Qt::ShiftModifier);
    EXPECT_EQ(messages(),
              (QStringList{QStringLiteral("Die Menüprüfung hat nichts gefunden."), kFaultyMenuReport}));
    // Checking writes nothing and leaves the document as it was.
    EXPECT_FALSE(std::filesystem::exists(folder / "menu.htm"));
    EXPECT_EQ(window->Document().Modified(), modified);
}

TEST_F(MenuCheckTest, MenuPruefenTellsWhyTheSetCannotBeReadAndNothingElse) {
    // Removed only after SetUp() has opened the window: the set can still be chosen from the list,
    // and the missing file shows when the check reads it.
    std::filesystem::remove_all(folder / "templates" / "Flach" / "template.ini");
    chooseSetAndFile(QStringLiteral("Flach"), {});
    clickToolbarButton("TBMenuCheck");
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Es wurden keine Levelvorlagen angegeben")});
}

TEST_F(MenuCheckTest, TheCommandStandsBesideQuellcodeErstellen) {
    const QList<QAction*> actions = child<QToolBar>("TBToolbar1")->actions();
    const qsizetype generate = actions.indexOf(action("TBItem5"));
    ASSERT_GE(generate, 0);
    // Guards the at() below, which requires a valid index.
    ASSERT_LT(generate + 1, actions.size());
    EXPECT_EQ(actions.at(generate + 1), action("TBMenuCheck"));
    EXPECT_EQ(action("TBMenuCheck")->text(), QStringLiteral("Menü prüfen"));
    EXPECT_EQ(action("TBMenuCheck")->toolTip(), QStringLiteral("Menü vor dem Veröffentlichen prüfen"));
    EXPECT_EQ(action("TBMenuCheck")->shortcut(), QKeySequence(QStringLiteral("Shift+F9")));
    EXPECT_FALSE(action("TBMenuCheck")->icon().isNull());
}

// The rows stand around the limit of 20: one finding for the singular head, 20 with no tail, 21
// with a tail in the singular and 25 with one in the plural.
TEST(MenuCheckReport, ListsTheFirstFindingsAndCountsTheRest) {
    struct Case {
        int findings;
        int listed;
        QString head;
        QString tail;
    };
    for (const Case& row :
         {Case{1, 1, QStringLiteral("Die Menüprüfung hat einen Befund:\n"), QString()},
          Case{kListedFindings, kListedFindings, QStringLiteral("Die Menüprüfung hat 20 Befunde:\n"),
               QString()},
          Case{kListedFindings + 1, kListedFindings, QStringLiteral("Die Menüprüfung hat 21 Befunde:\n"),
               QStringLiteral(
                   "\n\n… und ein weiterer Befund; die nächste Prüfung zeigt ihn, wenn diese behoben "
                   "sind.")},
          Case{
              kListedFindings + 5, kListedFindings, QStringLiteral("Die Menüprüfung hat 25 Befunde:\n"),
              QStringLiteral("\n\n… und 5 weitere Befunde; die nächste Prüfung zeigt sie, wenn diese behoben "
                             "sind.")}}) {
        SCOPED_TRACE(row.findings);
        RecordingHost host;
        MenuTree tree;
        // Declared after the tree and the host it works with, so it is destroyed before them.
        ThwHTML document(tree, host, {});
        for (int index = 1; index <= row.findings; ++index) {
            // The caption begins with Ü as a Windows-1252 byte, so the report must convert it. The
            // empty link gives each item exactly one finding.
            AddMenuItem(document, tree.Root(), "\xDC" + std::to_string(index), "");
        }
        // With a default CheckedSet no finding about a set is added, so the count equals the
        // number of items.
        const std::vector<MenuFinding> findings = CheckMenu(document, CheckedSet{});
        ASSERT_EQ(findings.size(), static_cast<std::size_t>(row.findings));
        QString expected = row.head;
        for (int index = 0; index < row.listed; ++index) {
            // One arg() call fills both places marked %1: index 0 gives the entry "Ü1" at position
            // 1.
            expected +=
                QStringLiteral("\n• Eintrag \"\u00DC%1\" (Position %1): Der Link ist leer; ein leerer Link "
                               "führt auf die Seite zurück, in der das Menü steht.")
                    .arg(index + 1);
        }
        EXPECT_EQ(menuCheckReport(findings), expected + row.tail);
    }
}

} // namespace
