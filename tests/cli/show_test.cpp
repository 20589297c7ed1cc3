// pavonet-cli show: every fixture project printed as JSON, field by field as the engine loads it.
#include "clirunner.h"
#include "enginedocument.h"
#include "exampleproject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace fs = std::filesystem;

namespace {

// The files a user opens: project files, not their companions.
std::vector<fs::path> FixtureProjects() {
    // Compared case-sensitively with the last extension only. A file with an unlisted extension,
    // or with none, counts as a project and has to pass the test.
    const std::set<std::string> companions{".pvs", ".pvv", ".mmf", ".msf", ".json", ".txt", ".ini", ".htm"};
    std::vector<fs::path> projects;
    const fs::path data = PAVONET_TEST_DATA_DIR;
    for (const fs::path& root : {data / "projects", fs::path(PAVONET_SOURCE_DIR) / "examples"}) {
        // A fixture folder gone would thin the list without a word.
        if (!fs::is_directory(root)) {
            // Fails the test without ending it, so the other folder is still listed; iterating
            // over the missing folder would throw.
            ADD_FAILURE() << root << " is missing";
            continue;
        }
        for (const auto& entry : fs::directory_iterator(root)) {
            if (entry.is_regular_file() && companions.count(entry.path().extension().string()) == 0) {
                projects.push_back(entry.path());
            }
        }
    }
    // The order of a directory_iterator is unspecified; sorting makes runs comparable.
    std::sort(projects.begin(), projects.end());
    return projects;
}

} // namespace

// Loads each project twice, once with the engine in this process and once through the program, and
// takes the engine's result as the expected one. No expected output has to be kept for a new
// fixture.
TEST(CliShow, PrintsEveryFixtureProjectAsTheEngineLoadsIt) {
    const std::vector<fs::path> projects = FixtureProjects();
    // With an empty list the loop would pass without checking anything.
    ASSERT_GE(projects.size(), 3u);
    for (const fs::path& project : projects) {
        SCOPED_TRACE(project.string());
        EngineDocument engine;
        int format = FormatBinaryV11;
        engine.document.LoadProject(project, format);

        const CliResult shown = RunCli({"show", project.string()});
        // The engine's messages, not the exit code, decide which outcome is expected, so a program
        // that wrongly fails or wrongly succeeds is noticed.
        if (!engine.host.messages.empty()) {
            // A load that shows a message fails, with exactly the engine's message.
            EXPECT_EQ(shown.exitCode, 1);
            EXPECT_EQ(shown.err, engine.messagesAsPrinted());
            EXPECT_EQ(shown.out, "");
            continue;
        }
        // Fatal, because parsing the output of a failed run would throw and hide the message on
        // standard error.
        ASSERT_EQ(shown.exitCode, 0) << shown.err;
        EXPECT_EQ(shown.err, "");
        // Parsed as ordered_json because the comparison also checks the order of the keys, which
        // plain json would sort.
        ExpectJsonMatchesDocument(nlohmann::ordered_json::parse(shown.out), engine.document, format);
    }
}

// Compares the raw text, so spacing, key order and line ends count too, which the comparison of
// parsed JSON above cannot see.
TEST(CliShow, PrintsTheExampleProjectInExactlyThisForm) {
    TempDir folder;
    const fs::path project = folder.write("home.pvb", HomeExampleBytes());
    const CliResult shown = RunCli({"show", project.string()});
    EXPECT_EQ(shown.exitCode, 0);
    EXPECT_EQ(shown.err, "");
    EXPECT_EQ(shown.out, HomeExampleShown);
}

TEST(CliShow, ReportsTheFormatFoundAndConvertsTextToUtf8) {
    struct Case {
        int format;
        const char* name;
    };
    // Both binary versions use the same file name, so the reported number cannot come from the
    // extension alone.
    for (const Case& row :
         {Case{FormatBinaryV11, "m.pvb"}, Case{FormatBinaryV10, "m.pvb"}, Case{FormatText, "m.pvf"}}) {
        SCOPED_TRACE(row.format);
        // A new folder for each round, since a text project also writes its .pvs and .pvv files
        // beside m.pvf.
        TempDir folder;
        EngineDocument engine;
        // Byte 0x80 is the euro sign in Windows-1252 but a control character in Latin-1, so a
        // plain Latin-1 conversion would fail here. The quotation marks 0x84 and 0x93 below test
        // the same.
        MenuItem& top = engine.add(engine.tree.Root(), "K\xE4se \x80 5", "k\xE4se.htm", "main");
        engine.add(top,
                   "Stra\xDF"
                   "e",
                   "s.htm");
        engine.document.SetStringValue(1, "Gr\xFC\xDF"
                                          "e \x84zitiert\x93");
        engine.document.SetColor(2, 0x00123456);
        engine.document.Variables().Add("Logo", "\xB6 eins", false);
        ASSERT_TRUE(engine.document.SaveProject(folder / row.name, row.format));

        const CliResult shown = RunCli({"show", (folder / row.name).string()});
        ASSERT_EQ(shown.exitCode, 0) << shown.err;
        const auto json = nlohmann::ordered_json::parse(shown.out);
        EXPECT_EQ(json["format"], row.format);
        EXPECT_EQ(json["items"][0]["caption"], "K\u00E4se \u20AC 5");
        EXPECT_EQ(json["items"][0]["children"][0]["caption"], "Stra\u00DFe");
        EXPECT_EQ(json["settings"]["Title"], "Gr\u00FC\u00DFe \u201Ezitiert\u201C");
        // A colour set as a bare number comes out as a dollar sign and eight hex digits.
        EXPECT_EQ(json["settings"]["BackgroundColor"], "$00123456");
        EXPECT_EQ(json["variables"][0]["value"], "\u00B6 eins");
    }
}

TEST(CliShow, ReadsJsonAndPrintsItWithTheJsonFilesName) {
    TempDir folder;
    const fs::path project = folder.write("home.json", HomeExampleJson);
    const CliResult shown = RunCli({"show", project.string()});
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    std::string expected = HomeExampleShown;
    // Only the name may differ from the output for the binary project; even the format number
    // stays the same. The 8 is the length of home.pvb.
    expected.replace(expected.find("home.pvb"), 8, "home.json");
    EXPECT_EQ(shown.out, expected);
}

TEST(CliShow, ReadsEveryNameEndingInJsonAsJson) {
    // Upper case, a name that is nothing but the ending, and a second extension before it. For
    // .json alone std::filesystem reports an empty extension, so a check through extension() would
    // miss it.
    for (const char* name : {"HOME.JSON", ".json", "home.pvb.json"}) {
        SCOPED_TRACE(name);
        TempDir folder;
        const fs::path project = folder.write(name, HomeExampleJson);
        const CliResult shown = RunCli({"show", project.string()});
        ASSERT_EQ(shown.exitCode, 0) << shown.err;
        std::string expected = HomeExampleShown;
        expected.replace(expected.find("home.pvb"), 8, name);
        EXPECT_EQ(shown.out, expected);
    }
}

TEST(CliShow, TakesNamesBeginningWithADashAfterTheEndOfTheOptions) {
    TempDir folder;
    folder.write("-home.pvb", HomeExampleBytes());
    // The name is given relative to the working folder, because a full path would begin with a
    // slash and never look like an option.
    const CliResult shown = RunCli({"show", "--", "-home.pvb"}, folder.path());
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    std::string expected = HomeExampleShown;
    expected.replace(expected.find("home.pvb"), 8, "-home.pvb");
    EXPECT_EQ(shown.out, expected);

    // Here both names, source and target, stand after the two dashes. Converting to the same
    // format must give back the same bytes.
    const CliResult converted = RunCli({"convert", "--", "-home.pvb", "-copy.pvb"}, folder.path());
    ASSERT_EQ(converted.exitCode, 0) << converted.err;
    EXPECT_EQ(TempDir::read(folder / "-copy.pvb"), HomeExampleBytes());
}
