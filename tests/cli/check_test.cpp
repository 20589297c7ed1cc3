// pavonet-cli check, and the findings generate prints: every finding once on a line of its own,
// exit code 1 when there is one; generation writes what it always writes.
#include "cfile.h"
#include "clirunner.h"
#include "enginedocument.h"
#include "menucheck.h"
#include "programpaths.h"
#include "textfile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace fs = std::filesystem;

namespace {

// A set that shows two levels, MaxLevel 1: the third level of a menu is left out.
void WriteTwoLevelSet(const TempDir& folder) {
    // MaxLevel counts from zero: 1 lets levels 0 and 1 through, so an item at position 7.1 is
    // shown and one at 7.1.1 is not. FindingsProject needs its third level for this limit to be
    // reported.
    folder.write("templates/zwei/template.ini", "[Main]\r\nMaxLevel=1\r\n[Level]\r\nLevel0=top\r\n");
    // The three files hold the same line, so the expected anchor does not depend on which of them
    // an item is given. The link stands between double quotes, which is why a quotation mark
    // inside a link is a finding.
    folder.write("templates/zwei/top_MenuPoint.txt", "<a href=\"$LinkIDHref$\">$Linkname$</a>\r\n");
    folder.write("templates/zwei/top_MPParent.txt", "<a href=\"$LinkIDHref$\">$Linkname$</a>\r\n");
    folder.write("templates/zwei/top_MPOpen.txt", "<a href=\"$LinkIDHref$\">$Linkname$</a>\r\n");
}

// One item for every finding of the check, and a sound one, over the set "zwei".
const char* FindingsProject = R"({
  "settings": {"Template": "zwei", "Title": "Gärtnerei\u0090"},
  "items": [
    {"caption": "Start", "link": "index.htm"},
    {"caption": "", "link": "leer.htm"},
    {"caption": "Ohne Link", "link": ""},
    {"caption": "Über uns", "link": "über uns.htm"},
    {"caption": "Zitat", "link": "say\"hi\".htm"},
    {"caption": "Kaputt\u0081", "link": "kaputt.htm"},
    {"caption": "Sortiment", "link": "sortiment.htm", "children": [
      {"caption": "Stauden", "link": "stauden.htm", "children": [
        {"caption": "Gräser", "link": "graeser.htm"},
        {"caption": "Farne", "link": "farne.htm"}]}]}
  ],
  "variables": [{"name": "Logo", "value": "<img alt=\"\u009d\">"}]
})";

// Compared as a whole vector, so order counts as well as wording: first the set, then the items by
// position, then the setting, then the variable. Positions start at 1: "Gräser" is the first child
// of the first child of the seventh item, 7.1.1, and with "Farne" at 7.1.2 makes the 2 entries
// left out. "Start" is the sound item and has no line here. Neighbouring literals without a comma
// join into one finding, so a lost comma would merge two of them.
const std::vector<std::string> ExpectedFindings{
    "Die Menüvorlage \"zwei\" zeigt nur 2 Ebenen (MaxLevel 1): 2 tiefere Einträge fehlen im Menü; der erste "
    "ist Eintrag \"Gräser\" (Position 7.1.1).",
    "Eintrag ohne Beschriftung (Position 2): Die Beschriftung ist leer; der Menüpunkt erscheint ohne Text, "
    "und sein Link hat keinen Namen.",
    "Eintrag \"Ohne Link\" (Position 3): Der Link ist leer; ein leerer Link führt auf die Seite zurück, in "
    "der "
    "das Menü steht.",
    "Eintrag \"Über uns\" (Position 4): Der Link \"über uns.htm\" enthält Leerzeichen, die kodiert werden "
    "müssen; richtig wäre \"über%20uns.htm\".",
    "Eintrag \"Zitat\" (Position 5): Der Link \"say\"hi\".htm\" enthält ein Anführungszeichen (\"), das das "
    "Attribut vorzeitig beendet; richtig wäre \"say%22hi%22.htm\".",
    "Eintrag \"Kaputt\\x81\" (Position 6): Die Beschriftung enthält das Byte 0x81, das in Windows-1252 kein "
    "Zeichen ist; ein Menü in Windows-1252 kann es nicht richtig wiedergeben.",
    "Die Einstellung \"Title\": Ihr Wert enthält das Byte 0x90, das in Windows-1252 kein Zeichen ist; ein "
    "Menü in Windows-1252 kann es nicht richtig wiedergeben.",
    "Die Variable \"Logo\": Ihr Wert enthält das Byte 0x9D, das in Windows-1252 kein Zeichen ist; ein Menü "
    "in "
    "Windows-1252 kann es nicht richtig wiedergeben.",
};

} // namespace

TEST(CliCheck, ListsEveryFindingOnceAndExitsWith1) {
    TempDir folder;
    WriteTwoLevelSet(folder);
    const fs::path project = folder.write("p.json", FindingsProject);
    const CliResult checked =
        RunCli({"check", project.string(), "--templates", (folder / "templates").string()});
    // Findings alone are enough for exit code 1. They are the result of check and so go to
    // standard output, while standard error stays empty.
    EXPECT_EQ(checked.exitCode, 1);
    EXPECT_EQ(checked.err, "");
    EXPECT_EQ(PrintedLines(checked.out), ExpectedFindings);
}

TEST(CliCheck, FindsNothingInTheExampleWithAnyShippedSet) {
    const fs::path example = fs::path(PAVONET_SOURCE_DIR) / "examples" / "site.pvb";
    const CliResult shown = RunCli({"show", example.string()});
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    const CliResult sets = RunCli({"templates"});
    ASSERT_EQ(sets.exitCode, 0) << sets.err;
    // With an empty list the loop below would not run, and the test would pass without having
    // checked a set.
    ASSERT_FALSE(PrintedLines(sets.out).empty());

    // Neither this call nor the one that lists the sets passes --templates, so both rely on the
    // program's own default folder.
    const CliResult asItIs = RunCli({"check", example.string()});
    EXPECT_EQ(asItIs.exitCode, 0) << asItIs.out << asItIs.err;
    EXPECT_EQ(asItIs.out, "");
    for (const std::string& set : PrintedLines(sets.out)) {
        SCOPED_TRACE(set);
        TempDir folder;
        nlohmann::json document = nlohmann::json::parse(shown.out);
        // Only the chosen set is replaced; the items and the other settings stay those of the
        // example, so a finding here comes from that pairing.
        document["settings"]["Template"] = set;
        const fs::path project = folder.write("site.json", document.dump());
        const CliResult checked = RunCli({"check", project.string()});
        EXPECT_EQ(checked.exitCode, 0) << checked.out << checked.err;
        EXPECT_EQ(checked.out, "");
        EXPECT_EQ(checked.err, "");
    }
}

TEST(CliCheck, GeneratePrintsTheFindingsOnStandardErrorAndWritesTheMenuUnchanged) {
    TempDir folder;
    WriteTwoLevelSet(folder);
    const fs::path project = folder.write("p.json", FindingsProject);
    fs::create_directories(folder / "cli");
    const CliResult generated =
        RunCli({"generate", project.string(), "--templates", (folder / "templates").string(), "--output",
                (folder / "cli" / "menu.htm").string()});
    // The same project gives exit code 1 with check: for generate the findings are warnings that
    // do not make the run fail.
    EXPECT_EQ(generated.exitCode, 0);
    EXPECT_EQ(PrintedLines(generated.err), ExpectedFindings);
    ASSERT_FALSE(PrintedLines(generated.out).empty());
    EXPECT_EQ(PrintedLines(generated.out).front(), (folder / "cli" / "menu.htm").string());

    // The engine alone, without any check, writes the same files.
    const fs::path pvb = folder / "p.pvb";
    // The engine loads the project from this converted copy, so the comparison below also relies
    // on convert keeping the captions, links and values, odd bytes included.
    ASSERT_EQ(RunCli({"convert", project.string(), pvb.string()}).exitCode, 0);
    EngineDocument engine(folder / "templates");
    int format = 0;
    engine.document.LoadProject(pvb, format);
    // Has to follow LoadProject, which brings in the Template setting read here, and to precede
    // Generate.
    engine.document.ApplyTemplateVarList(engine.document.GetSetting(ThwHTML::kSettingTemplate));
    fs::create_directories(folder / "engine");
    // A folder of its own keeps this run from overwriting the files of the command line run, which
    // have the same names.
    engine.document.SetSetting(ThwHTML::kSettingFilename, (folder / "engine" / "menu.htm").string());
    engine.document.Generate();
    ASSERT_EQ(engine.host.messages, std::vector<std::string>());
    // The second file goes with "Sortiment", the seventh item and the only one at the top level
    // with children.
    for (const char* file : {"menu.htm", "menu_child7.htm"}) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(fs::exists(folder / "engine" / file));
        EXPECT_EQ(ReadFileBytes(folder / "cli" / file), ReadFileBytes(folder / "engine" / file));
    }
    // The quotation marks arrive in the menu as they were typed: the %22 spelling is only
    // suggested in the finding, never applied to the output.
    EXPECT_NE(ReadFileBytes(folder / "cli" / "menu.htm").find("<a href=\"say\"hi\".htm\">Zitat</a>\r\n"),
              std::string::npos);
}

TEST(CliCheck, FailsWithTheUsualMessageWhenTheProjectOrItsSetCannotBeRead) {
    struct Case {
        const char* name;
        std::string project; // "" : no project file at all
        std::string err;
    };
    // The first row expects the bare file name followed by the system's own text for ENOENT, taken
    // from strerror so that it need not be spelled out. The second names a set that was never
    // written to the temporary folder; the third has no settings at all, so no set is chosen.
    for (const Case& row :
         {Case{"missing project", "", "fehlt.pvb: " + std::string(std::strerror(ENOENT)) + "\n"},
          Case{"missing template set", R"({"settings": {"Template": "nichtda"}})",
               "Die Menüvorlage ist nicht vorhanden.\n"},
          Case{"no template set chosen", "{}", "Sie haben keine Menütemplate ausgewählt.\n"}}) {
        SCOPED_TRACE(row.name);
        TempDir folder;
        const fs::path project =
            row.project.empty() ? folder / "fehlt.pvb" : folder.write("p.json", row.project);
        const CliResult checked =
            RunCli({"check", project.string(), "--templates", (folder / "templates").string()});
        // The exit code is the same as for findings; what tells a failure apart is the stream,
        // with standard output empty and the message on standard error.
        EXPECT_EQ(checked.exitCode, 1);
        EXPECT_EQ(checked.out, "");
        EXPECT_EQ(checked.err, row.err);
    }
}
