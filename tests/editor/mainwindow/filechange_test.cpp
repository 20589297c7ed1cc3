// The project file changed on disk by someone else: the editor asks whether to reload it or keep
// its own version, at once while its window is active, else when the window is next activated;
// its own saves are never asked about.
#include "mainformfixture.h"
#include "qtryexpect.h"

#include <QStatusBar>
#include <QTest>

namespace {

// Long past the time the editor lets a change settle before it looks at the file.
void settle() {
    QTest::qWait(700);
}

} // namespace

class FileChangeTest : public MainFormTest {
protected:
    Tmainform& openActive(const std::filesystem::path& path) {
        Tmainform& form = openWindow();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        form.openProject(qtPath(path));
        EXPECT_TRUE(dialogs.calls.empty());
        return form;
    }

    // The same project with another output file, written as the editor itself saves (a new file
    // renamed over the old one).
    void changeOutside(const std::filesystem::path& path, const std::string& outputFile) {
        ProjectContent content;
        content.outputFile = outputFile;
        ASSERT_EQ(writeProject(path.filename().string(), content), path);
    }

    // Opens a project, answers the question about its file with answer, and changes the file
    // outside: the question is asked.
    Tmainform& openAndChangeOutside(UserDialogs::Answer answer) {
        projectFile = writeProject("projekt.pvb");
        Tmainform& form = openActive(projectFile);
        dialogs.answers.push_back(answer);
        changeOutside(projectFile, "/srv/anders/menu.htm");
        TRY_EXPECT_EQ(questions(), QStringList{kChanged});
        return form;
    }

    QStringList questions() const { return dialogs.texts(ScriptedDialogs::Kind::YesNo); }
    std::string outputFile() { return window->Document().GetSetting(ThwHTML::kSettingFilename); }

    const QString kChanged = QStringLiteral(
        "Die Datei \"projekt.pvb\" wurde außerhalb des Editors geändert. Möchten Sie sie neu laden?");
    std::filesystem::path projectFile;
};

TEST_F(FileChangeTest, YesReloadsTheChangedFile) {
    Tmainform& form = openAndChangeOutside(UserDialogs::Answer::Yes);
    const auto& path = projectFile;
    EXPECT_EQ(outputFile(), "/srv/anders/menu.htm");
    EXPECT_EQ(fileNameEdit()->text(), QStringLiteral("/srv/anders/menu.htm"));
    EXPECT_FALSE(form.Document().Modified());
    EXPECT_EQ(form.CurrentFile(), qtPath(path));
    // The reloaded file is watched as the one before: the next change is asked about too.
    dialogs.answers.push_back(UserDialogs::Answer::Yes);
    changeOutside(path, "/srv/drittes/menu.htm");
    TRY_EXPECT_EQ(questions().size(), 2);
    EXPECT_EQ(outputFile(), "/srv/drittes/menu.htm");
}

TEST_F(FileChangeTest, NoKeepsTheDocumentModifiedAndSavingAsksNothingMore) {
    Tmainform& form = openAndChangeOutside(UserDialogs::Answer::No);
    const auto& path = projectFile;
    EXPECT_EQ(outputFile(), "/srv/site/menu.htm");
    // The document no longer is what the file holds: closing would ask to save it.
    EXPECT_TRUE(form.Document().Modified());
    EXPECT_TRUE(action("BtnSave")->isEnabled());
    EXPECT_EQ(shownTitle(form), QStringLiteral("projekt.pvb* - Pavonet"));
    settle();
    EXPECT_EQ(questions().size(), 1);

    form.BtnSaveClick();
    settle();
    EXPECT_EQ(questions().size(), 1);
    EXPECT_FALSE(form.Document().Modified());
    int format = FormatBinaryV11;
    RecordingHost host(templates);
    MenuTree tree;
    ThwHTML saved(tree, host, [](bool) {});
    saved.LoadProject(path, format);
    EXPECT_EQ(saved.GetSetting(ThwHTML::kSettingFilename), "/srv/site/menu.htm");
}

TEST_F(FileChangeTest, TheEditorsOwnSavesAreNeverAskedAbout) {
    const auto path = writeProject("projekt.pvb");
    Tmainform& form = openActive(path);
    for (int round = 0; round < 3; ++round) {
        addItems(1);
        form.BtnSaveClick();
        ASSERT_FALSE(form.Document().Modified());
        settle();
    }
    // "Speichern als" moves the watch to the new file: the old one is no longer the project's.
    dialogs.saveChoices.push_back(UserDialogs::SaveChoice{qtPath(folder / "neu.pvb"), 1});
    addItems(1);
    form.BtnSaveAsClick();
    ASSERT_EQ(form.CurrentFile(), qtPath(folder / "neu.pvb"));
    settle();
    changeOutside(path, "/srv/anders/menu.htm");
    settle();
    EXPECT_EQ(questions(), QStringList{});
    EXPECT_EQ(dialogs.count(ScriptedDialogs::Kind::Message), 0);

    dialogs.answers.push_back(UserDialogs::Answer::No);
    changeOutside(folder / "neu.pvb", "/srv/anders/menu.htm");
    TRY_EXPECT_EQ(questions().size(), 1);
    EXPECT_TRUE(questions().value(0).contains(QStringLiteral("\"neu.pvb\"")));
}

TEST_F(FileChangeTest, AChangeWhileTheWindowIsInactiveIsAskedAboutWhenItIsActivated) {
    const auto path = writeProject("projekt.pvb");
    Tmainform& form = openActive(path);
    addItems(1);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    changeOutside(path, "/srv/anders/menu.htm");
    settle();
    EXPECT_TRUE(dialogs.calls.empty());

    dialogs.answers.push_back(UserDialogs::Answer::Yes);
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // With changes of its own, the question says what a reload drops.
    TRY_EXPECT_EQ(questions(),
                  QStringList{QStringLiteral(
                      "Die Datei \"projekt.pvb\" wurde außerhalb des Editors geändert. Möchten Sie "
                      "sie neu laden? Ihre Änderungen im Editor gehen dabei verloren.")});
    EXPECT_EQ(outputFile(), "/srv/anders/menu.htm");
    EXPECT_FALSE(form.Document().Modified());
}

TEST_F(FileChangeTest, AFileThatGoesIsToldAndTheDocumentKept) {
    const auto path = writeProject("projekt.pvb");
    Tmainform& form = openActive(path);
    std::filesystem::remove(path);
    TRY_EXPECT_EQ(
        dialogs.texts(ScriptedDialogs::Kind::Message),
        QStringList{QStringLiteral("Die Datei \"projekt.pvb\" ist nicht mehr vorhanden. Das Projekt "
                                   "bleibt im Editor; \"Speichern\" legt die Datei wieder an.")});
    EXPECT_TRUE(form.Document().Modified());
    form.BtnSaveClick();
    EXPECT_TRUE(std::filesystem::exists(path));
    settle();
    EXPECT_EQ(dialogs.calls.size(), 1U);
}
