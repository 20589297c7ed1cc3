// A text project's three files are saved as one: a save that fails or ends at any step loads as
// the old project or the new one, never a mix, and leaves no file of its own behind.
#include "atomicfile.h"
#include "filenames.h"
#include "projectdocument.h"
#include "setsteps.h"
#include "tempdir.h"
#include "textfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// What a loaded project shows: its items, its variables and one setting of each file.
std::string stateOf(const ProjectDocument& project) {
    return project.outline() + project.variables() + project.document.GetStringValue(1);
}

void fillOld(ProjectDocument& project) {
    project.top("Start", "index.htm");
    project.document.SetStringValue(1, "Alter Titel");
    project.document.Variables().Add("Logo", "alt.gif", false);
}

void fillNew(ProjectDocument& project) {
    project.top("Start", "start.htm");
    project.top("Kontakt", "kontakt.htm", "_top");
    project.document.SetStringValue(1, "Neuer Titel");
    project.document.Variables().Add("Logo", "neu.gif", false);
    project.document.Variables().Add("Breite", "12em", false);
}

std::string loadedState(const std::filesystem::path& path, std::vector<std::string>* messages = nullptr) {
    ProjectDocument loaded;
    int format = 0;
    loaded.document.LoadProject(path, format);
    if (messages != nullptr) {
        *messages = loaded.host.messages;
    } else {
        EXPECT_EQ(loaded.host.messages, std::vector<std::string>{});
    }
    return stateOf(loaded);
}

class TextProjectJournal : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectDocument old;
        fillOld(old);
        oldState = stateOf(old);
        ProjectDocument changed;
        fillNew(changed);
        newState = stateOf(changed);
    }
    void TearDown() override { SetFileSetStepFaultForTesting({}); }

    void saveOld() const {
        ProjectDocument old;
        fillOld(old);
        ASSERT_TRUE(old.document.SaveProject(path, FormatText));
    }
    // The steps of a save of the new project over the old one, as the test hook sees them.
    std::vector<std::string> saveSteps() const {
        saveOld();
        return StepsOf([this] { saveNew(); });
    }
    void saveNew() const {
        ProjectDocument changed;
        fillNew(changed);
        changed.document.SaveProject(path, FormatText);
    }

    TempDir folder;
    std::filesystem::path path = folder / "menu.pvf";
    const std::vector<std::string> projectFiles{"menu.pvf", "menu.pvs", "menu.pvv"};
    std::string oldState;
    std::string newState;
};

TEST_F(TextProjectJournal, SaveFailingAtEveryStepKeepsTheOldProjectAndNoStrayFile) {
    const std::vector<std::string> steps = saveSteps();
    ASSERT_GT(steps.size(), 10u);
    for (std::size_t failing = 0; failing < steps.size(); ++failing) {
        SCOPED_TRACE("failing step " + std::to_string(failing) + " " + steps[failing]);
        saveOld();
        ProjectDocument changed;
        fillNew(changed);
        std::size_t calls = 0;
        SetFileSetStepFaultForTesting([&](std::string_view) { return calls++ == failing; });
        const bool saved = changed.document.SaveProject(path, FormatText);
        SetFileSetStepFaultForTesting({});
        // Removing the backups and the journal after the renames is tidying up: the save is done,
        // and the next load tidies up instead.
        const bool tidyingUp = steps[failing] == "cleanup";
        EXPECT_EQ(saved, tidyingUp);
        if (!tidyingUp) {
            EXPECT_EQ(changed.host.messages,
                      std::vector<std::string>{"menu.pvf: " + std::string(std::strerror(EIO))});
            EXPECT_TRUE(changed.document.Modified());
            EXPECT_EQ(FileNamesIn(folder.path()), projectFiles);
        }
        EXPECT_EQ(loadedState(path), tidyingUp ? newState : oldState);
        EXPECT_EQ(FileNamesIn(folder.path()), projectFiles);
    }
}

// The process ends before each step in turn, as under kill -9: the next load finishes the save
// when the journal holds its mark and undoes it otherwise.
TEST_F(TextProjectJournal, SaveEndingBeforeEveryStepLoadsAsTheOldOrTheNewProject) {
    const std::vector<std::string> steps = saveSteps();
    const auto mark = static_cast<std::size_t>(std::find(steps.begin(), steps.end(), "mark") - steps.begin());
    ASSERT_LT(mark, steps.size());
    for (std::size_t ending = 0; ending < steps.size(); ++ending) {
        SCOPED_TRACE("ending before step " + std::to_string(ending) + " " + steps[ending]);
        saveOld();
        ASSERT_TRUE(EndsBeforeStep(ending, [this] { saveNew(); }));
        // The mark is on the disk once the journal record after the step "mark" is written.
        EXPECT_EQ(loadedState(path), ending <= mark + 1 ? oldState : newState);
        EXPECT_EQ(FileNamesIn(folder.path()), projectFiles);
    }
}

TEST_F(TextProjectJournal, ASaveThatCannotBeFinishedIsReportedAndNothingIsLoaded) {
    saveOld();
    // The journal of a save that reached its mark, whose settings file cannot be put in place:
    // a folder now stands where it goes.
    std::filesystem::remove(folder / "menu.pvs");
    std::filesystem::create_directories(folder / "menu.pvs" / "inhalt");
    folder.write(".menu.pvs.tmpABCDEFGH", "[Main]\r\n");
    folder.write("menu.pvj", "PAVONET-FILESET 1\nT 21:.menu.pvs.tmpABCDEFGH 8:menu.pvs\nC\n");
    std::vector<std::string> messages;
    const std::string state = loadedState(path, &messages);
    EXPECT_EQ(messages, std::vector<std::string>{
                            "menu.pvf: Das letzte Speichern des Projekts wurde unterbrochen "
                            "und kann nicht abgeschlossen werden (menu.pvj: " +
                            std::string(std::strerror(EISDIR)) + "). Das Projekt wurde nicht geladen."});
    EXPECT_EQ(state, "");
    // The journal stays for the next attempt, once the folder is gone.
    std::filesystem::remove_all(folder / "menu.pvs");
    messages.clear();
    loadedState(path, &messages);
    EXPECT_EQ(messages, std::vector<std::string>{});
    EXPECT_EQ(FileNamesIn(folder.path()), projectFiles);
    EXPECT_EQ(ReadFileBytes(folder / "menu.pvs"), "[Main]\r\n");
}

TEST_F(TextProjectJournal, AProjectNamedLikeItsJournalIsNotSaved) {
    ProjectDocument project;
    fillOld(project);
    EXPECT_FALSE(project.document.SaveProject(folder / "menu.pvj", FormatText));
    ASSERT_EQ(project.host.messages.size(), 1u);
    EXPECT_EQ(project.host.messages[0].rfind("menu.pvj: Die Projektdatei tr\xE4gt den Namen des Journals", 0),
              0u);
    EXPECT_EQ(FileNamesIn(folder.path()), std::vector<std::string>{});
}

} // namespace

namespace {

// The companions' names are made by the program from the project's: a link planted at one of
// them would have the save write wherever it leads.
TEST_F(TextProjectJournal, ACompanionThatIsALinkIsRefusedAndWhereItLeadsStaysAsItWas) {
    for (const char* companion : {"menu.pvs", "menu.pvv"}) {
        SCOPED_TRACE(companion);
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder / "outside");
        saveOld();
        const auto outside = folder / "outside" / "fremd.txt";
        folder.write("outside/fremd.txt", "fremd");
        std::filesystem::remove(folder / companion);
        std::filesystem::create_symlink(outside, folder / companion);
        ProjectDocument changed;
        fillNew(changed);
        EXPECT_FALSE(changed.document.SaveProject(path, FormatText));
        ASSERT_EQ(changed.host.messages.size(), 1u);
        EXPECT_NE(changed.host.messages[0].find("symbolische Verkn\xFCpfung"), std::string::npos)
            << changed.host.messages[0];
        EXPECT_EQ(ReadFileBytes(outside), "fremd");
        EXPECT_TRUE(std::filesystem::is_symlink(folder / companion));
    }
}

} // namespace
