// pavonet-cli generate and templates: the menu written exactly as the editor writes it right
// after opening the project, and the template sets the editor offers.
#include "cfile.h"
#include "clirunner.h"
#include "enginedocument.h"
#include "programpaths.h"
#include "textfile.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

const fs::path TestTemplates = fs::path(PAVONET_TEST_DATA_DIR) / "templates";

// The worked example: A, B with B1 and B2, C; the set "worked" (Level0=top, Level1=sub), which
// declares Logo and Fehlt; the project holds Logo only.
const char* WorkedProject = R"({
  "settings": {"Title": "Titel", "Template": "worked"},
  "items": [
    {"caption": "A", "link": "a.htm"},
    {"caption": "B", "link": "b.htm", "children": [
      {"caption": "B1", "link": "b1.htm"}, {"caption": "B2", "link": "b2.htm"}]},
    {"caption": "C", "link": "c.htm"}
  ],
  "variables": [{"name": "Logo", "value": "L"}]
})";

// The last line gets its CRLF too, so an expected text built here also demands a line break at the
// end of the generated file.
std::string CrLfLines(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines) {
        text += std::string(line) + "\r\n";
    }
    return text;
}

// The declared variable that the project lacks comes out empty; an unknown placeholder stays.
const std::string WorkedMain = CrLfLines({
    "<H menu.htm menu.htm [] {L} Titel $unbekannt$>",
    "T MenuPoint A a.htm",
    "T Separator",
    "T MPParent B menu_child2.htm",
    "T Separator",
    "T MenuPoint C c.htm",
    "<F>",
});

// B is the second item, hence menu_child2. Here B is drawn as MPOpen with a link back to menu.htm,
// while the main menu draws it as MPParent with a link to this file; its own link b.htm appears in
// neither. The S lines are Level1 (sub), and SubMenuEnd closes them before the top level goes on.
const std::string WorkedSubMenu = CrLfLines({
    "<H menu_child2.htm menu.htm [] {L} Titel $unbekannt$>",
    "T MenuPoint A a.htm",
    "T Separator",
    "T MPOpen B menu.htm",
    "S MenuPoint B1 b1.htm",
    "S Separator",
    "S MenuPoint B2 b2.htm",
    "T SubMenuEnd",
    "T Separator",
    "T MenuPoint C c.htm",
    "<F>",
});

// The result carries its own quotes and escapes, so it goes into a JSON text as a complete value.
// The text must be valid UTF-8, since dump() throws on anything else.
std::string JsonText(const std::string& text) {
    return nlohmann::json(text).dump();
}

} // namespace

TEST(CliGenerate, WritesTheWorkedExampleAndPrintsEveryFile) {
    TempDir folder;
    const fs::path project = folder.write("worked.json", WorkedProject);
    fs::create_directories(folder / "site");
    const CliResult generated = RunCli({"generate", project.string(), "--templates", TestTemplates.string(),
                                        "--output", (folder / "site" / "menu.htm").string()});
    ASSERT_EQ(generated.exitCode, 0) << generated.err;
    EXPECT_EQ(generated.err, "");
    // The comparison covers the order as well: the main file is printed before the sub-menu file.
    EXPECT_EQ(PrintedLines(generated.out),
              (std::vector<std::string>{(folder / "site" / "menu.htm").string(),
                                        (folder / "site" / "menu_child2.htm").string()}));
    EXPECT_EQ(ReadFileBytes(folder / "site" / "menu.htm"), WorkedMain);
    EXPECT_EQ(ReadFileBytes(folder / "site" / "menu_child2.htm"), WorkedSubMenu);
}

// The JSON project is first converted to each of the two binary or text project formats by the
// tool itself, then one project file feeds both the tool and the engine, so a difference in the
// output can only arise after that file is written.
TEST(CliGenerate, WritesWhatTheEngineWritesAfterOpeningTheProject) {
    for (const char* name : {"worked.pvb", "worked.pvf"}) {
        SCOPED_TRACE(name);
        TempDir folder;
        const fs::path json = folder.write("worked.json", WorkedProject);
        const fs::path project = folder / name;
        ASSERT_EQ(RunCli({"convert", json.string(), project.string()}).exitCode, 0);
        fs::create_directories(folder / "cli");
        fs::create_directories(folder / "engine");
        const CliResult generated =
            RunCli({"generate", project.string(), "--templates", TestTemplates.string(), "--output",
                    (folder / "cli" / "menu.htm").string()});
        ASSERT_EQ(generated.exitCode, 0) << generated.err;

        // The editor: open, select the project's set (its VarList applies), generate.
        EngineDocument engine(TestTemplates);
        // LoadProject needs a variable for the format; the test makes no use of its value.
        int format = 0;
        engine.document.LoadProject(project, format);
        // This must follow LoadProject, because the name of the set is read from the loaded
        // settings.
        engine.document.ApplyTemplateVarList(engine.document.GetSetting(ThwHTML::kSettingTemplate));
        // Set after loading, so that the engine writes into its own folder. The name menu.htm
        // stays the same as in the tool's run because the header prints it, and another name would
        // make the bytes differ.
        engine.document.SetSetting(ThwHTML::kSettingFilename, (folder / "engine" / "menu.htm").string());
        engine.document.Generate();
        ASSERT_EQ(engine.host.messages, std::vector<std::string>());
        for (const char* file : {"menu.htm", "menu_child2.htm"}) {
            EXPECT_EQ(ReadFileBytes(folder / "cli" / file), ReadFileBytes(folder / "engine" / file)) << file;
        }
        // Equal files could still be equally wrong; this ties both of them to the written-out
        // expectation.
        EXPECT_EQ(ReadFileBytes(folder / "cli" / "menu.htm"), WorkedMain);
    }
}

TEST(CliGenerate, UsesTheProjectsFilenameWhenNoOutputIsGiven) {
    TempDir folder;
    fs::create_directories(folder / "out");
    // A name outside ASCII: the setting is Windows-1252, the file system's name UTF-8.
    const std::string filename = (folder / "out" / "men\u00FC.htm").string();
    std::string project = WorkedProject;
    // 20 is the length of the searched text: 10 for "Template" with its quotes, 2 for the colon
    // and space, 8 for "worked" with its quotes. The setting is written back with Filename added
    // after it.
    project.replace(project.find("\"Template\": \"worked\""), 20,
                    "\"Template\": \"worked\", \"Filename\": " + JsonText(filename));
    const fs::path path = folder.write("worked.json", project);
    const CliResult generated = RunCli({"generate", path.string(), "--templates", TestTemplates.string()});
    ASSERT_EQ(generated.exitCode, 0) << generated.err;
    EXPECT_EQ(PrintedLines(generated.out),
              (std::vector<std::string>{filename, (folder / "out" / "men\u00FC_child2.htm").string()}));
    // In the printed path ü is UTF-8 (C3 BC), but inside the menu it is the single Windows-1252
    // byte FC. The underscore is no hex digit, so it ends the escape.
    EXPECT_NE(ReadFileBytes(filename).find("T MPParent B men\xFC_child2.htm"), std::string::npos);
}

TEST(CliGenerate, PrintsARelativeOutputAsItsFullPath) {
    TempDir folder;
    folder.write("worked.json", WorkedProject);
    fs::create_directories(folder / "site");
    // Project and output are both relative to the working folder passed as the last argument. The
    // detour site/../site must be gone from the printed path.
    const CliResult generated = RunCli({"generate", "worked.json", "--templates", TestTemplates.string(),
                                        "--output", "site/../site/menu.htm"},
                                       folder.path());
    ASSERT_EQ(generated.exitCode, 0) << generated.err;
    EXPECT_EQ(PrintedLines(generated.out).at(0), (folder / "site" / "menu.htm").string());
    EXPECT_EQ(ReadFileBytes(folder / "site" / "menu.htm"), WorkedMain);
}

TEST(CliGenerate, WritesOneFileForAnAllInOneSet) {
    TempDir folder;
    std::string project = WorkedProject;
    // The quotes belong to the search, so 8 characters are replaced: the first "worked" in the
    // text, which is the value of Template.
    project.replace(project.find("\"worked\""), 8, "\"allinone\"");
    const fs::path path = folder.write("all.json", project);
    const CliResult generated = RunCli({"generate", path.string(), "--templates", TestTemplates.string(),
                                        "--output", (folder / "menu.htm").string()});
    ASSERT_EQ(generated.exitCode, 0) << generated.err;
    EXPECT_EQ(PrintedLines(generated.out), (std::vector<std::string>{(folder / "menu.htm").string()}));
    // The sub-menu of B stands inline between "B {" and "}" instead of in a menu_child2.htm.
    EXPECT_EQ(ReadFileBytes(folder / "menu.htm"),
              CrLfLines({"<A menu.htm>", "A", "B {", "B1", "B2", "}", "C"}));
}

TEST(CliGenerate, WritesTheExampleSite) {
    const fs::path example = fs::path(PAVONET_SOURCE_DIR) / "examples" / "site.pvb";
    ASSERT_TRUE(fs::exists(example));
    TempDir folder;
    // No --templates here: the run depends on the template sets the tool finds by itself.
    const CliResult generated =
        RunCli({"generate", example.string(), "--output", (folder / "menu.htm").string()});
    ASSERT_EQ(generated.exitCode, 0) << generated.err;
    EXPECT_EQ(generated.err, "");
    const std::vector<std::string> files = PrintedLines(generated.out);
    ASSERT_FALSE(files.empty());
    EXPECT_EQ(files.front(), (folder / "menu.htm").string());
    for (const std::string& file : files) {
        // file_size throws when the file is missing, so a path that is printed but not written
        // fails the test too.
        EXPECT_GT(fs::file_size(file), 0u) << file;
    }
}

// A generation that stops fails with exit code 1 and its reason on stderr; it changes no file and
// lists none (every file is written aside before any is put in place), the findings of the menu
// check are not printed.
struct GenerateFailure {
    // Names the case in the test output, through the operator<< below.
    const char* name;
    std::string from; // replaced in the worked project by to
    std::string to;
    bool subMenuFileBlocked; // a folder stands where the sub-menu file goes
    // A part of the expected error line, not the whole line.
    std::string message;
    bool mainFileWritten;
};

// googletest prints a parameter with this operator; without it a failing case would be shown as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const GenerateFailure& row) {
    return out << row.name;
}

class CliGenerateFailure : public testing::TestWithParam<GenerateFailure> {};

TEST_P(CliGenerateFailure, ExitsWithTheReasonAndListsWhatWasWritten) {
    const GenerateFailure& row = GetParam();
    TempDir folder;
    std::string project = WorkedProject;
    if (!row.from.empty()) {
        // Only the first occurrence is replaced. A from that is missing in the worked project
        // makes find return npos, and replace then throws, so a row must quote the project's text
        // exactly.
        project.replace(project.find(row.from), row.from.size(), row.to);
    }
    const fs::path path = folder.write("worked.json", project);
    fs::create_directories(folder / "site");
    if (row.subMenuFileBlocked) {
        // The inner folder keeps menu_child2.htm from being empty, so it can neither be
        // overwritten as a file nor removed as an empty folder.
        fs::create_directories(folder / "site" / "menu_child2.htm" / "inside");
    }
    const fs::path main = folder / "site" / "menu.htm";
    const CliResult generated =
        RunCli({"generate", path.string(), "--templates", TestTemplates.string(), "--output", main.string()});
    EXPECT_EQ(generated.exitCode, 1);
    const std::vector<std::string> err = PrintedLines(generated.err);
    // Exactly one line is allowed, so any finding of the menu check printed beside the reason
    // would fail here.
    ASSERT_EQ(err.size(), 1u) << generated.err;
    EXPECT_NE(err.front().find(row.message), std::string::npos) << err.front();
    EXPECT_EQ(PrintedLines(generated.out),
              row.mainFileWritten ? std::vector<std::string>{main.string()} : std::vector<std::string>{});
    // In the blocked sub-menu case this shows that menu.htm is held back although nothing stands
    // in its own way.
    EXPECT_EQ(fs::exists(main), row.mainFileWritten);
}

// The rows stop the run at three different points: looking up the set, checking a setting, and
// writing a file. The second row replaces "Template" by a fileext setting followed by "Template"
// again, which inserts a setting and leaves the rest of the project alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliGenerateFailure,
    testing::Values(GenerateFailure{"no such set", "\"worked\"", "\"fehlt\"", false,
                                    "Die Menüvorlage ist nicht vorhanden.", false},
                    GenerateFailure{"sub-menu extension leaving the folder", "\"Template\"",
                                    "\"fileext\": \"../x\", \"Template\"", false,
                                    "Die Einstellung \"fileext\" (\"../x\") darf weder", false},
                    GenerateFailure{"sub-menu file that cannot be written", "", "", true,
                                    "menu_child2.htm konnte nicht geschrieben werden", false}));

TEST(CliTemplates, ListsTheSetsInTheOrderTheEditorOffersThem) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        fs::path folder;
    };
    const std::vector<Case> cases{
        {"chosen folder", {"templates", "--templates", TestTemplates.string()}, TestTemplates},
        {"the program's own", {"templates"}, DefaultTemplatesFolder(CliProgram())},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> offered;
        ListSubfolders(row.folder.string(), offered, true);
        // Two empty lists would compare equal, so a wrong folder must fail before the comparison.
        ASSERT_FALSE(offered.empty()) << row.folder;
        const CliResult listed = RunCli(row.arguments);
        ASSERT_EQ(listed.exitCode, 0) << listed.err;
        // The expected names come from ListSubfolders in the order it gives them, and the tool has
        // to print the same order.
        EXPECT_EQ(PrintedLines(listed.out), offered);
    }
}

TEST(CliTemplates, LeavesOutTheSetsTheEditorCannotOffer) {
    // A set whose name Windows-1252 cannot hold (an arrow, bytes that are no UTF-8) could never be
    // stored as a project's "Template", so the editor does not offer it; hidden folders and files
    // are no sets either.
    TempDir folder;
    // Only Blau and grün are to remain: ü exists in Windows-1252, the arrow does not, and a lone
    // E9 byte at the end is not valid UTF-8.
    for (const char* name : {"Blau", "pfeil\u2192", "lat\xE9", ".versteckt", "gr\u00FCn"}) {
        fs::create_directories(folder / name);
    }
    folder.write("datei.txt", "");
    std::vector<std::string> offered;
    ListSubfolders(folder.path().string(), offered, true);
    // ListSubfolders still returns the two names that cannot be stored, so the test takes them out
    // by hand; the others keep their order.
    std::erase_if(offered,
                  [](const std::string& name) { return name == "pfeil\u2192" || name == "lat\xE9"; });
    // Two names left means that ListSubfolders itself had already passed over .versteckt and
    // datei.txt.
    ASSERT_EQ(offered.size(), 2u);

    const CliResult listed = RunCli({"templates", "--templates", folder.path().string()});
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    // The sets are left out silently, without a warning.
    EXPECT_EQ(listed.err, "");
    EXPECT_EQ(PrintedLines(listed.out), offered);
}
