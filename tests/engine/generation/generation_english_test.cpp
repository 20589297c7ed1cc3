// Generation and template sets under a host that reads English: every message comes out in
// English, also a failure that travels from a worker thread to the one that shows it.
#include "atomicfile.h"
#include "generationerror.h"
#include "generationfixture.h"

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class EnglishGeneration : public GenerationFixture {
protected:
    EnglishGeneration() { host.language = Language::English; }
    void TearDown() override { SetAtomicWriteFaultForTesting({}); }

    // The one message the generation showed.
    std::string shown() {
        EXPECT_FALSE(document.Generate());
        EXPECT_EQ(host.messages.size(), 1u);
        return host.messages.empty() ? std::string() : host.messages.front();
    }
};

TEST_F(EnglishGeneration, SettingsThatStopTheGeneration) {
    buildExampleTree();
    EXPECT_EQ(shown(), "No file name to save to was given");

    host.messages.clear();
    document.SetSetting(ThwHTML::kSettingFilename, output("menu.htm").string());
    EXPECT_EQ(shown(), "You have not chosen a menu template.");

    host.messages.clear();
    useSet("absent");
    EXPECT_EQ(shown(), "The menu template does not exist.");

    host.messages.clear();
    copyFixtureSet("worked", "worked");
    useSet("worked");
    document.SetSetting(ThwHTML::kSettingFileExt, "../x.htm");
    EXPECT_EQ(shown(), "The setting \"fileext\" (\"../x.htm\") must not contain \"/\", \"\\\" or \"..\", or "
                       "sub-menu files would lie outside the output folder. Nothing was created.");
}

TEST_F(EnglishGeneration, ASetWithoutLevels) {
    buildExampleTree();
    writeSet("bare", {{"template.ini", "[Main]\r\nMaxLevel=3\r\n"}});
    useSet("bare");
    EXPECT_EQ(shown(), "No level templates were given");
}

TEST_F(EnglishGeneration, ASnippetThatCannotBeRead) {
    useThreeFileExample();
    const fs::path snippet = temp / "templates" / "worked" / "sub_MenuPoint.txt";
    fs::remove(snippet);
    ASSERT_EQ(::symlink("nowhere", snippet.c_str()), 0);
    // The test runs under the C locale: the system's reason is English as well.
    EXPECT_EQ(shown(), "The file " + snippet.string() + " could not be read: No such file or directory");
}

TEST_F(EnglishGeneration, AFileThatCannotBeWrittenOnAWorkerThread) {
    useThreeFileExample();
    SetAtomicWriteFaultForTesting(
        [](const fs::path& target) { return target.filename() == "menu_child2.htm"; });
    const std::string message = shown();
    const std::string start = "The file " + output("menu_child2.htm").string() + " could not be written: ";
    EXPECT_EQ(message.substr(0, start.size()), start) << message;
    EXPECT_GT(message.size(), start.size()); // the system's reason follows
}

// A reason that is a message of the table itself is formed in the language of the whole.
TEST(FileFailureMessage, AReasonOfTheTableFollowsTheLanguage) {
    const Message failure =
        FileFailureMessage(fs::path("out") / "m.htm", false, Message(MessageId::ProjectUnknownFormat, {"7"}));
    EXPECT_EQ(failure.Text(Language::German), "Die Datei out/m.htm konnte nicht gelesen werden: Unbekanntes "
                                              "Projektformat 7.");
    EXPECT_EQ(failure.Text(Language::English),
              "The file out/m.htm could not be read: Unknown project format 7.");
}

} // namespace
