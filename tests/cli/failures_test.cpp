// pavonet-cli's failure paths: every one exits with its code and says why on standard error,
// writes nothing on standard output and leaves no file behind.
#include "cfile.h"
#include "clirunner.h"
#include "enginedocument.h"
#include "textfile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>

namespace fs = std::filesystem;

namespace {

// Calls pavonet-cli so that it fails and checks exit code, both output streams and the files left
// behind: code 1 when the work fails, 2 when the command line is wrong. Most failures of the first
// kind are rows of WorkFailures. For a row, prepare writes the input into a new folder, the
// program runs, and expectedErr then works out the message in that same folder, in some rows by
// letting an EngineDocument in the test process fail in the same way. Usage errors have a table of
// their own, and the last tests cover help, version and an output that cannot be written.
const fs::path TestTemplates = fs::path(PAVONET_TEST_DATA_DIR) / "templates";

// The system's text is looked up instead of spelled out, so the expectation follows the C library
// in use.
std::string NoSuchFile() {
    return std::strerror(ENOENT);
}

// The message the engine shows when it loads path, as the program prints it.
std::string EngineLoadMessages(const fs::path& path) {
    // A new engine for each call keeps messages of earlier loads out of the result.
    EngineDocument engine;
    int format = 0;
    // The format and the outcome are ignored here; a load that succeeds without a message gives an
    // empty text.
    engine.document.LoadProject(path, format);
    return engine.messagesAsPrinted();
}

// A JSON project with one item and the given settings members ("" for none).
std::string JsonProject(const std::string& settings, const std::string& caption = "Home") {
    // The settings text is inserted as it is and must therefore be valid JSON members, quotes
    // included, such as "Template": "worked". The caption goes through dump(), which adds the
    // quotes and escapes what needs it.
    return R"({"settings": {)" + settings + R"(}, "items": [{"caption": )" + nlohmann::json(caption).dump() +
           R"(, "link": "index.htm"}]})";
}

// One failing call. Input and expectation are functions because the folder's path is not known
// until the test creates it. They capture nothing, so all they share is what lies in the folder.
struct FailureCase {
    const char* name;
    // Creates the files of the case in the folder and gives the arguments.
    std::function<std::vector<std::string>(const TempDir&)> prepare;
    // What standard error must say.
    std::function<std::string(const TempDir&)> expectedErr;
    // Files that must not exist afterwards.
    std::vector<const char*> absent;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<FailureCase>& WorkFailures() {
    static const std::vector<FailureCase> cases{
        {"missing project",
         [](const TempDir& dir) {
             // Nothing is written here: the row depends on the new folder being empty.
             return std::vector<std::string>{"show", (dir / "fehlt.pvb").string()};
         },
         [](const TempDir&) { return "fehlt.pvb: " + NoSuchFile() + "\n"; },
         {}},
        {"binary project that ends early",
         [](const TempDir& dir) {
             // In the layout HomeExampleBytes spells out, a V1.1 file ends in a four-byte number,
             // so a cut of three bytes leaves one byte of it.
             const std::string whole =
                 ReadFileBytes(fs::path(PAVONET_TEST_DATA_DIR) / "projects" / "home-v11.pvb");
             return std::vector<std::string>{
                 "show", dir.write("kurz.pvb", whole.substr(0, whole.size() - 3)).string()};
         },
         [](const TempDir& dir) { return EngineLoadMessages(dir / "kurz.pvb"); },
         {}},
        {"missing JSON project",
         [](const TempDir& dir) {
             // The input is what fails, and the output must not have been created by then.
             return std::vector<std::string>{"convert", (dir / "fehlt.json").string(),
                                             (dir / "out.pvb").string()};
         },
         [](const TempDir&) { return "fehlt.json: " + NoSuchFile() + "\n"; },
         {"out.pvb"}},
        {"unknown binary version, show",
         [](const TempDir& dir) {
             // The two bytes after PVB are the version, 1 and 1 in V1.1. The length 6 is given
             // because the second one here is NUL, which would otherwise end the string early.
             return std::vector<std::string>{"show",
                                             dir.write("v2.pvb", std::string("\x03PVB\x02\x00", 6)).string()};
         },
         [](const TempDir&) { return std::string("Das Format dieser PVB Version wird nicht unterstützt\n"); },
         {}},
        {"unknown binary version, convert",
         [](const TempDir& dir) {
             // The first version byte is the known 1 and only the second is unknown, so a reader
             // that looks at the first alone would let this file through.
             return std::vector<std::string>{"convert",
                                             dir.write("v2.pvb", std::string("\x03PVB\x01\x07", 6)).string(),
                                             (dir / "out.json").string()};
         },
         [](const TempDir&) { return std::string("Das Format dieser PVB Version wird nicht unterstützt\n"); },
         {"out.json"}},
        {"unknown text version, generate",
         [](const TempDir& dir) {
             // The .pvv belongs to the files of a text project. It is written before the run, so
             // the program and the later load in EngineLoadMessages find the same folder.
             dir.write("v3.pvv", "");
             return std::vector<std::string>{"generate", dir.write("v3.pvf", "PVF 3\r\n").string(),
                                             "--output", (dir / "menu.htm").string()};
         },
         [](const TempDir& dir) { return EngineLoadMessages(dir / "v3.pvf"); },
         {"menu.htm"}},
        {"bad colour text in JSON",
         [](const TempDir& dir) {
             return std::vector<std::string>{
                 "convert", dir.write("bad.json", JsonProject(R"("TextColor": "clPink")")).string(),
                 (dir / "out.pvb").string()};
         },
         [](const TempDir& dir) {
             // The project readers' own message for the same colour text.
             dir.write("same.pvf", "PVF 2\r\n");
             // A text project keeps its settings in the .pvs file next to the .pvf, so the colour
             // has to go there to reach the engine's reader.
             dir.write("same.pvs", "[Main]\r\nTextColor=clPink\r\n");
             dir.write("same.pvv", "");
             const std::string engine = EngineLoadMessages(dir / "same.pvf");
             // The engine's message begins with the file name. Its 8 characters are cut off and
             // bad.json is put in their place, so "same.pvf: ..." becomes "bad.json: ...". This
             // works only while the message starts with that name.
             return "bad.json" + engine.substr(std::string("same.pvf").size());
         },
         {"out.pvb"}},
        {"character outside Windows-1252 in a caption",
         [](const TempDir& dir) {
             return std::vector<std::string>{"show",
                                             dir.write("bad.json", JsonProject("", "Pfeil \u2192")).string()};
         },
         [](const TempDir&) {
             // The message gives the character, its code point and the path to the field, with
             // list positions counted from 0.
             return std::string(
                 "bad.json: Das Zeichen \"\u2192\" (U+2192) im Feld items[0].caption gibt es in Windows-1252 "
                 "nicht.\n");
         },
         {}},
        {"character outside Windows-1252 deeper down",
         [](const TempDir& dir) {
             return std::vector<std::string>{
                 "convert",
                 dir.write("bad.json", R"({"items": [{"caption": "A", "children": [{"caption": "B"},
                                           {"caption": "C", "link": "\ud83d\ude00.htm"}]}]})")
                     .string(),
                 (dir / "out.pvf").string()};
         },
         [](const TempDir&) {
             // One character with five hex digits is expected, not two halves. The second child is
             // at fault, hence children[1].
             return std::string(
                 "bad.json: Das Zeichen \"\U0001F600\" (U+1F600) im Feld items[0].children[1].link "
                 "gibt es in Windows-1252 nicht.\n");
         },
         {"out.pvf", "out.pvs", "out.pvv"}},
        {"character outside Windows-1252 in a setting",
         [](const TempDir& dir) {
             // Two of these characters are not in Windows-1252, U+0141 and U+017A, while U+00F3
             // is. The message is expected to name the first one and stop.
             return std::vector<std::string>{
                 "show", dir.write("bad.json", JsonProject(R"("Title": "\u0141\u00f3d\u017a")")).string()};
         },
         [](const TempDir&) {
             return std::string("bad.json: Das Zeichen \"\u0141\" (U+0141) im Feld settings.Title gibt es in "
                                "Windows-1252 nicht.\n");
         },
         {}},
        {"character outside Windows-1252 in a variable",
         [](const TempDir& dir) {
             // U+200B has no width and cannot be seen in the message, so here the code point is
             // what tells the user what to look for.
             return std::vector<std::string>{
                 "show",
                 dir.write("bad.json", R"({"variables": [{"name": "V", "value": "a\u200bb"}]})").string()};
         },
         [](const TempDir&) {
             return std::string("bad.json: Das Zeichen \"\u200B\" (U+200B) im Feld variables[0].value gibt "
                                "es in Windows-1252 nicht.\n");
         },
         {}},
        {"JSON that does not parse",
         [](const TempDir& dir) {
             return std::vector<std::string>{"show",
                                             dir.write("bad.json", "{\n  \"items\": [,]\n}").string()};
         },
         [](const TempDir&) { return std::string("bad.json: Kein gültiges JSON (Zeile 2, Spalte 13).\n"); },
         {}},
        {"JSON of the wrong shape",
         [](const TempDir& dir) {
             return std::vector<std::string>{
                 "show", dir.write("bad.json", R"({"items": {"caption": "A"}})").string()};
         },
         [](const TempDir&) { return std::string("bad.json: Das Feld items muss eine Liste sein.\n"); },
         {}},
        {"JSON with a number for a text",
         [](const TempDir& dir) {
             // A number is refused and not turned into the text "7".
             return std::vector<std::string>{
                 "show", dir.write("bad.json", R"({"items": [{"caption": 7}]})").string()};
         },
         [](const TempDir&) {
             return std::string("bad.json: Das Feld items[0].caption muss ein Text sein.\n");
         },
         {}},
        {"JSON with a misspelt field",
         [](const TempDir& dir) {
             // An unknown field is an error because ignoring it would silently lose the children
             // listed under the wrong name.
             return std::vector<std::string>{
                 "show", dir.write("bad.json", R"({"items": [{"caption": "A", "chilren": []}]})").string()};
         },
         [](const TempDir&) { return std::string("bad.json: Unbekanntes Feld items[0].chilren.\n"); },
         {}},
        {"JSON with an unknown setting",
         [](const TempDir& dir) {
             // Setting names are case-sensitive: TextColor is known, textcolor is not.
             return std::vector<std::string>{
                 "show", dir.write("bad.json", JsonProject(R"("textcolor": "clRed")")).string()};
         },
         [](const TempDir&) { return std::string("bad.json: Unbekanntes Feld settings.textcolor.\n"); },
         {}},
        {"JSON menu deeper than any project holds",
         [](const TempDir& dir) {
             std::string deep = R"({"caption": "x"})";
             // Wraps the innermost item 256 times from the inside out, which makes 257 levels, one
             // more than allowed.
             for (int level = 0; level < 256; ++level) {
                 deep = R"({"caption": "x", "children": [)" + deep + "]}";
             }
             return std::vector<std::string>{"convert",
                                             dir.write("deep.json", R"({"items": [)" + deep + "]}").string(),
                                             (dir / "out.pvb").string()};
         },
         [](const TempDir&) {
             std::string field = "items";
             // The top list is level 1 and each step adds one, so after 256 steps the path names
             // the list of level 257, the first that is too deep.
             for (int level = 0; level < 256; ++level) {
                 field += "[0].children";
             }
             return "deep.json: Das Menü hat mehr als 256 Ebenen; so tiefe Menüs kann kein Projekt halten (" +
                    field + ").\n";
         },
         {"out.pvb"}},
        {"missing template set",
         [](const TempDir& dir) {
             return std::vector<std::string>{
                 "generate",    dir.write("p.json", JsonProject(R"("Template": "nichtda")")).string(),
                 "--templates", TestTemplates.string(),
                 "--output",    (dir / "menu.htm").string()};
         },
         [](const TempDir&) { return std::string("Die Menüvorlage ist nicht vorhanden.\n"); },
         {"menu.htm"}},
        {"no template set chosen",
         [](const TempDir& dir) {
             // The project has no Template setting at all, unlike the row before, where a set is
             // named that the folder does not hold. The two cases have different messages.
             return std::vector<std::string>{"generate",    dir.write("p.json", JsonProject("")).string(),
                                             "--templates", TestTemplates.string(),
                                             "--output",    (dir / "menu.htm").string()};
         },
         [](const TempDir&) { return std::string("Sie haben keine Menütemplate ausgewählt.\n"); },
         {"menu.htm"}},
        {"no file name",
         [](const TempDir& dir) {
             // The file name could come from --output or from the Filename setting, and this call
             // gives neither.
             return std::vector<std::string>{
                 "generate", dir.write("p.json", JsonProject(R"("Template": "worked")")).string(),
                 "--templates", TestTemplates.string()};
         },
         [](const TempDir&) { return std::string("Kein Dateiname zum Speichern angegeben\n"); },
         {}},
        {"template folder that does not exist",
         [](const TempDir& dir) {
             return std::vector<std::string>{"templates", "--templates", (dir / "fehlt").string()};
         },
         [](const TempDir& dir) {
             return "Der Ordner der Menüvorlagen " + (dir / "fehlt").string() + " existiert nicht.\n";
         },
         {}},
        {"output name outside Windows-1252",
         [](const TempDir& dir) {
             // The ü exists in Windows-1252 and the arrow does not, so it is the arrow alone that
             // makes this path fail.
             return std::vector<std::string>{
                 "generate",    dir.write("p.json", JsonProject(R"("Template": "worked")")).string(),
                 "--templates", TestTemplates.string(),
                 "--output",    (dir / "men\u00FC\u2192.htm").string()};
         },
         [](const TempDir& dir) {
             return "Der Pfad " + (dir / "men\u00FC\u2192.htm").string() +
                    " enthält Zeichen, die es in Windows-1252 nicht gibt.\n";
         },
         {"men\u00FC\u2192.htm"}},
        {"JSON output into a missing folder",
         [](const TempDir& dir) {
             return std::vector<std::string>{"convert", dir.write("p.json", JsonProject("")).string(),
                                             (dir / "fehlt" / "out.json").string()};
         },
         [](const TempDir&) { return "out.json: " + NoSuchFile() + "\n"; },
         {}},
        {"project output into a missing folder",
         [](const TempDir& dir) {
             return std::vector<std::string>{"convert", dir.write("p.json", JsonProject("")).string(),
                                             (dir / "fehlt" / "out.pvb").string()};
         },
         [](const TempDir& dir) {
             // The engine tries to save to the same path, so its message names the same file. An
             // empty document is enough, since the folder already stops it.
             EngineDocument engine;
             engine.document.SaveProject(dir / "fehlt" / "out.pvb", FormatBinaryV11);
             return engine.messagesAsPrinted();
         },
         {}},
    };
    return cases;
}

} // namespace

TEST(CliFailures, EveryFailureOfTheWorkExitsWith1AndSaysWhy) {
    for (const FailureCase& row : WorkFailures()) {
        SCOPED_TRACE(row.name);
        TempDir folder;
        // Must come before the run, because prepare also writes the input files.
        const std::vector<std::string> arguments = row.prepare(folder);
        const CliResult result = RunCli(arguments);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.out, "");
        // The whole of standard error is compared, so an extra line fails the row too. expectedErr
        // has to wait until prepare is done, since it may load files written there.
        EXPECT_EQ(result.err, row.expectedErr(folder));
        // Checked after expectedErr, which may write files of its own. Those must not use a name
        // from this list, or the row fails for the wrong reason.
        for (const char* name : row.absent) {
            EXPECT_FALSE(fs::exists(folder / name)) << name;
        }
    }
}

TEST(CliFailures, AGenerationThatStopsHalfwayListsNoFileAndSaysWhatTheEngineSays) {
    TempDir folder;
    // The child A1 is what makes the generator want a second file next to the main one.
    const fs::path project = folder.write("p.json", R"({"settings": {"Template": "worked"},
        "items": [{"caption": "A", "children": [{"caption": "A1"}]}]})");
    // The sub-menu file's name is taken by a folder, so that file cannot be written.
    fs::create_directories(folder / "site" / "menu_child1.htm");
    const fs::path main = folder / "site" / "menu.htm";
    const CliResult result = RunCli(
        {"generate", project.string(), "--templates", TestTemplates.string(), "--output", main.string()});
    EXPECT_EQ(result.exitCode, 1);
    // Nothing is put in place while a file fails, so the main file is neither written nor listed.
    EXPECT_EQ(PrintedLines(result.out), std::vector<std::string>{});
    EXPECT_FALSE(fs::exists(main));

    // From here on the engine repeats the generation by itself to supply the expected messages.
    // The folder that blocks the sub-menu file is still in place, so it fails at the same point.
    EngineDocument engine(TestTemplates);
    int format = 0;
    engine.document.LoadProject(folder / "p.json", format); // not a project file: only for its message
    // What is compared below has to come from Generate alone.
    engine.host.messages.clear();
    engine.document.SetSetting(ThwHTML::kSettingTemplate, "worked");
    // Stands in for --output, which the program was given on its command line.
    engine.document.SetSetting(ThwHTML::kSettingFilename, main.string());
    MenuItem& a = engine.add(engine.tree.Root(), "A");
    engine.add(a, "A1");
    engine.document.Generate();
    EXPECT_EQ(result.err, engine.messagesAsPrinted());
    // Without this, the comparison above would also pass if both sides said nothing.
    EXPECT_FALSE(engine.host.messages.empty());
}

TEST(CliFailures, UsageErrorsExitWith2AndShowTheUsage) {
    // The message is stored without the program's name, which the check puts in front. The usage
    // line is the general one as long as no command has been recognised, and the command's own one
    // after that.
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
        const char* usage;
    };
    // The file names in these rows belong to no existing file. Code 2 instead of 1 therefore shows
    // that the arguments are judged before a file is opened.
    const std::vector<Case> cases{
        {{}, "Kein Befehl angegeben.", "Aufruf: pavonet-cli [OPTIONEN] BEFEHL ..."},
        {{"hallo"}, "Unbekannter Befehl: hallo", "Aufruf: pavonet-cli [OPTIONEN] BEFEHL ..."},
        {{"--bunt"}, "Unbekannte Option: --bunt", "Aufruf: pavonet-cli [OPTIONEN] BEFEHL ..."},
        {{"show"}, "Es fehlt das Argument PROJEKT.", "Aufruf: pavonet-cli show [OPTIONEN] PROJEKT"},
        {{"show", "a.pvb", "b.pvb"},
         "Überzähliges Argument: b.pvb",
         "Aufruf: pavonet-cli show [OPTIONEN] PROJEKT"},
        {{"show", "--", "a.pvb", "-b.pvb"},
         "Überzähliges Argument: -b.pvb",
         "Aufruf: pavonet-cli show [OPTIONEN] PROJEKT"},
        {{"show", "a.pvb", "--", "-b.pvb"},
         "Überzähliges Argument: -b.pvb",
         "Aufruf: pavonet-cli show [OPTIONEN] PROJEKT"},
        // After "--" a command's name is only an argument.
        {{"--", "show", "a.pvb"}, "Kein Befehl angegeben.", "Aufruf: pavonet-cli [OPTIONEN] BEFEHL ..."},
        {{"show", "a.pvb", "--allow-loss"},
         "Unbekannte Option: --allow-loss",
         "Aufruf: pavonet-cli show [OPTIONEN] PROJEKT"},
        {{"convert", "a.json"},
         "Es fehlt das Argument AUSGABE.",
         "Aufruf: pavonet-cli convert [OPTIONEN] EINGABE AUSGABE"},
        {{"convert", "a.json", "b.txt"},
         "Das Format von AUSGABE folgt aus der Endung (.pvb, .pvf oder .json); für b.txt geben Sie es mit "
         "--format an.",
         "Aufruf: pavonet-cli convert [OPTIONEN] EINGABE AUSGABE"},
        {{"convert", "a.json", "b.pvb", "--format", "docx"},
         "Unbekanntes Format \"docx\": möglich sind pvb, pvb10, pvf und json.",
         "Aufruf: pavonet-cli convert [OPTIONEN] EINGABE AUSGABE"},
        {{"convert", "a.json", "b.pvf", "--allow-loss=bla"},
         "Ungültiger Wert für die Option --allow-loss: bla",
         "Aufruf: pavonet-cli convert [OPTIONEN] EINGABE AUSGABE"},
        {{"generate", "a.pvb", "--output"},
         "Die Option --output braucht einen Wert.",
         "Aufruf: pavonet-cli generate [OPTIONEN] PROJEKT"},
        {{"templates", "x"}, "Überzähliges Argument: x", "Aufruf: pavonet-cli templates [OPTIONEN]"},
        {{"check"}, "Es fehlt das Argument PROJEKT.", "Aufruf: pavonet-cli check [OPTIONEN] PROJEKT"},
        {{"check", "a.pvb", "--output", "m.htm"},
         "Unbekannte Option: --output",
         "Aufruf: pavonet-cli check [OPTIONEN] PROJEKT"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.message);
        TempDir folder;
        // The run is given the temporary folder, where relative names such as b.pvb would end up.
        // The check for an empty folder at the end depends on this.
        const CliResult result = RunCli(row.arguments, folder.path());
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.out, "");
        const std::vector<std::string> lines = PrintedLines(result.err);
        // Has to be an ASSERT, since the next lines read the first two entries. Further lines of
        // the usage text are not compared.
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[0], std::string("pavonet-cli: ") + row.message);
        EXPECT_EQ(lines[1], row.usage);
        // Nothing was read or written.
        EXPECT_TRUE(fs::is_empty(folder.path()));
    }
}

TEST(CliFailures, HelpAndVersionSucceed) {
    const CliResult help = RunCli({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    // Help that was asked for goes to standard output, unlike the usage shown after an error.
    EXPECT_EQ(help.err, "");
    // Looks for fragments only, so the rest of the help text can be reworded without touching this
    // test.
    for (const char* text : {"Aufruf: pavonet-cli [OPTIONEN] BEFEHL ...", "convert", "generate", "check",
                             "templates", "Beispiele:", "Rückgabewerte: 0 Erfolg"}) {
        EXPECT_NE(help.out.find(text), std::string::npos) << text;
    }
    const CliResult convertHelp = RunCli({"convert", "--help"});
    EXPECT_EQ(convertHelp.exitCode, 0);
    EXPECT_NE(convertHelp.out.find("Aufruf: pavonet-cli convert [OPTIONEN] EINGABE AUSGABE"),
              std::string::npos);
    EXPECT_NE(convertHelp.out.find("--allow-loss"), std::string::npos);

    const CliResult version = RunCli({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // The number is spelled out here and compared with PAVONET_PROJECT_VERSION below, so a new
    // version has to be entered here as well.
    EXPECT_EQ(version.out, "pavonet-cli 2.5.0.0\n");
    // The version information carries the project's version, the one the editor carries too.
    EXPECT_EQ(GetVersionInfoValue(CliProgram().string(), "FileVersion"), PAVONET_PROJECT_VERSION);
    EXPECT_EQ(version.out, std::string("pavonet-cli ") + PAVONET_PROJECT_VERSION + "\n");
    EXPECT_EQ(GetVersionInfoValue(CliProgram().string(), "ProductVersion"), PAVONET_PROJECT_VERSION);
}

TEST(CliFailures, StandardOutputThatCannotBeWrittenFailsTheCall) {
    // If the device were not there, the shell's redirection would try to create an ordinary file
    // of that name, and writing to it could succeed.
    ASSERT_TRUE(fs::exists("/dev/full"));
    TempDir folder;
    const fs::path project = folder.write("p.json", JsonProject(""));
    // Covers the texts the program prints about itself as well as the result of a command.
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"--help"}, {"convert", "--help"}, {"--version"}, {"show", project.string()}}) {
        SCOPED_TRACE(arguments.front());
        // The shell gives the program a standard output on which every write fails (a full disk).
        std::vector<std::string> call{"/bin/sh", "-c", "exec \"$0\" \"$@\" > /dev/full",
                                      CliProgram().string()};
        // After -c and the script, the shell takes the first argument as $0, here the program, and
        // the rest as $@, so these follow the program's path. The quotes in the script keep
        // arguments with spaces whole, and exec replaces the shell, so the exit code is the
        // program's own.
        call.insert(call.end(), arguments.begin(), arguments.end());
        const std::optional<ProcessResult> result = RunCapturedProcess(call);
        // Must hold before the result is dereferenced.
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->exitCode, 1);
        // Short output can stay in a buffer until it is flushed, so the failed write may not show
        // before then. The program has to notice it even so and turn it into exit code 1.
        EXPECT_EQ(result->err, "Die Ausgabe konnte nicht geschrieben werden.\n");
    }
}
