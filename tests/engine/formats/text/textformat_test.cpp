// The text project format: the project file's exact lines, the header versions, item lines, the
// settings and variables files, and the older three-file form.
#include "errors.h"
#include "projectdocument.h"
#include "tempdir.h"
#include "textfile.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using namespace std::string_literals;

// Companion files held in memory by extension; a missing required one fails as a missing file.
struct Companions {
    std::map<std::string, std::string> files;

    // The returned lambda keeps a pointer to this object, so the Companions must outlive every
    // call of the reader. The temporaries that the tests pass to readText do, because they live
    // until the end of the full call expression.
    ThwHTML::CompanionReader reader() const {
        return [this](std::string_view extension, bool required) -> std::optional<std::string> {
            const auto found = files.find(std::string(extension));
            if (found != files.end()) {
                return found->second;
            }
            // A missing optional file is reported as an empty optional, so the tests can tell
            // which companions the project reader insists on: it is the reader's own required flag
            // that turns absence into a FileError.
            if (required) {
                throw FileError("missing " + std::string(extension));
            }
            return std::nullopt;
        };
    }
};

// Loads a project purely from memory. Exceptions from the document or from the companion reader
// pass through, and the project object stays with the caller, so a test can inspect what was
// loaded before a failure.
void readText(ProjectDocument& project, const std::string& projectBytes, const Companions& companions) {
    project.document.ReadTextProject(projectBytes, companions.reader());
}

// Each literal is broken after \xB6 when a hex digit follows, because a hex escape takes in as
// many hex digits as it finds: \xB6 followed by 0 would otherwise be read as \xB60. A new field
// starting with 0-9 or a-f needs the same break.
const std::string shopLines = "PVF 2\r\n"
                              "Home\xB6index.htm\xB6\xB6"
                              "0\r\n"
                              "Produkte\xB6prod.htm\xB6main\xB6"
                              "0\r\n"
                              "Tische\xB6tische.htm\xB6\xB6"
                              "1\r\n";

TEST(TextFormat, WritesTheFourLineExampleExactly) {
    ProjectDocument project;
    project.top("Home", "index.htm");
    MenuItem& products = project.top("Produkte", "prod.htm", "main");
    project.add(products, "Tische", "tische.htm");
    EXPECT_EQ(project.document.WriteTextTree(), shopLines);
    // Ties the fixture on disk to the literal above, so neither can change without the other.
    EXPECT_EQ(project.document.WriteTextTree(), ReadFileBytes(ProjectFixture("shop.pvf")));
}

TEST(TextFormat, ReadsTheExampleBack) {
    ProjectDocument project;
    // The .pvv entry is empty but present, since the reader demands that file for version 2. The
    // .pvs entry is left out, which is why the string at index 8 below is the default.
    readText(project, shopLines, Companions{{{".pvv", ""}}});
    EXPECT_EQ(project.outline(), "Home|index.htm|\nProdukte|prod.htm|main\n  Tische|tische.htm|\n");
    EXPECT_EQ(project.document.GetStringValue(8), "<hr>");
    EXPECT_TRUE(project.host.messages.empty());
}

TEST(TextFormat, DetectsTheHeaderVersion) {
    struct Case {
        std::string firstLine;
        int version;
    };
    // Blanks around the line, letter case and a missing blank before the number do not matter, and
    // $2 is read as a hexadecimal number. A tab between the magic and the number, or anything
    // after the number but blanks and tabs, gives -1, the value that selects the older form.
    const Case cases[] = {
        {"PVF 2", 2}, {"pvf 2", 2},      {"PVF2", 2}, {"  pvf 2 \t", 2}, {"PVF $2", 2},
        {"PVF 3", 3}, {"PVF 0", 0},      {"PVF", -1}, {"PVF 2b", -1},    {"PVF 2 2", -1},
        {"PV", -1},   {"Home\xB6x", -1}, {"", -1},    {"XPVF 2", -1},    {"PVF\t2", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ThwHTML::DetectTextVersion({c.firstLine, "second"}), c.version) << c.firstLine;
    }
    // A file with no lines at all is an error, while a file whose first line is empty, as in the
    // cases above, merely gives -1.
    EXPECT_THROW(ThwHTML::DetectTextVersion({}), FormatError);
}

TEST(TextFormat, ReadsItemLinesByTheirFourthField) {
    struct Case {
        const char* what;
        std::string lines;
        const char* outline;
    };
    // The fourth field puts an item below the last top item when it begins with 1. In the second
    // case 10 therefore places B under A, while 01 begins with 0 and returns C to the top. A line
    // with fewer fields counts as a top item.
    const Case cases[] = {
        {"three fields are a top item",
         "A\xB6"
         "a.htm\xB6t\nB\xB6"
         "b.htm\xB6\xB6"
         "1\n",
         "A|a.htm|t\n  B|b.htm|\n"},
        {"only the first character counts",
         "A\xB6\xB6\xB6"
         "0\nB\xB6\xB6\xB6"
         "10\nC\xB6\xB6\xB6"
         "01\n",
         "A||\n  B||\nC||\n"},
        {"empty lines are skipped",
         "A\n\n\r\nB\xB6\xB6\xB6"
         "1\n",
         "A||\n  B||\n"},
        {"a sub-menu line before any top line stays at the top",
         "X\xB6x\xB6\xB6"
         "1\nY\xB6\xB6\xB6"
         "1\nA\xB6\xB6\xB6"
         "0\nB\xB6\xB6\xB6"
         "1\n",
         "X|x|\nY||\nA||\n  B||\n"},
        {"escaped fields",
         "Fisch&para;Fleisch\xB6"
         "a&PARA;b\xB6\xB6"
         "0\n",
         "Fisch\xB6"
         "Fleisch|a\xB6"
         "b|\n"},
        {"the fourth field is not unescaped", "A\xB6\xB6\xB6&para;1\n", "A||\n"},
    };
    for (const Case& c : cases) {
        ProjectDocument project;
        // The header ends in CRLF while most item lines end in a bare LF, so the cases also depend
        // on both line endings being accepted within one file.
        readText(project, "PVF 2\r\n" + c.lines, Companions{{{".pvv", ""}}});
        EXPECT_EQ(project.outline(), c.outline) << c.what;
    }
}

TEST(TextFormat, KeepsTwoLevelsAndEscapesPilcrowsOnTheWayBack) {
    ProjectDocument original;
    MenuItem& fish = original.top("Fisch\xB6"
                                  "Fleisch",
                                  "a&para;b", "t\xB6");
    MenuItem& deeper = original.add(fish, "Zwei", "2.htm");
    // This third-level item is missing from the expected text: the form has only the marks 0 and
    // 1, so the writer leaves deeper items out rather than raising them to level two.
    original.add(deeper, "Drei", "3.htm");
    original.add(*deeper.Parent(), "Auch zwei");
    original.document.Variables().Add("Fuss\xB6", "Zeile 1\r\nZeile 2", true);
    original.document.Variables().Add("Leer", "", false);
    const std::string tree = original.document.WriteTextTree();
    // A pilcrow inside a field is written as &para; because the raw byte separates fields. Text
    // that already holds &para; is written unchanged, so a&para;b comes back from the load below
    // with a real pilcrow in it.
    EXPECT_EQ(tree, "PVF 2\r\nFisch&para;Fleisch\xB6"
                    "a&para;b\xB6t&para;\xB6"
                    "0\r\nZwei\xB6"
                    "2.htm\xB6\xB6"
                    "1\r\n"
                    "Auch zwei\xB6\xB6\xB6"
                    "1\r\n");
    const std::string variables = original.document.Variables().SaveText();
    // A variable takes one line, so the CRLF inside the value is written as a single blank. The
    // true and false given to Add leave no trace in the text, and an empty value still keeps its
    // separator.
    EXPECT_EQ(variables, "Fuss&para;\xB6Zeile 1 Zeile 2\r\nLeer\xB6\r\n");

    ProjectDocument loaded;
    readText(loaded, tree, Companions{{{".pvv", variables}}});
    EXPECT_EQ(loaded.outline(), "Fisch\xB6"
                                "Fleisch|a\xB6"
                                "b|t\xB6\n  Zwei|2.htm|\n  Auch zwei||\n");
    EXPECT_EQ(loaded.variables(), "Fuss\xB6=Zeile 1 Zeile 2\nLeer=\n");
}

TEST(TextFormat, VariablesFileSkipsEmptyLinesAndKeepsEntriesAlreadyThere) {
    ProjectDocument project;
    project.document.Variables().Add("A", "alt", false);
    project.document.Variables().LoadText("A\xB6neu\r\n\r\nB\nC\xB6"
                                          "c\xB6zu viel\n");
    // Loading appends and does not replace: the earlier A stays first and the A from the file
    // becomes a second entry. A line without a separator gives an empty value, and whatever
    // follows a second separator is dropped, so C keeps only c.
    EXPECT_EQ(project.variables(), "A=alt\nA=neu\nB=\nC=c\n");
}

TEST(TextFormat, WritesTheSettingsFileWithAllEighteenKeys) {
    ProjectDocument project;
    project.document.SetColor(2, 0x00123456);
    project.document.SetColor(4, 0x000000FF);
    project.document.SetStringValue(1, "");
    project.document.SetStringValue(2, "Verdana");
    project.document.SetSetting(ThwHTML::kSettingFilename, "/srv/www/menu.htm");
    // With nullopt there is no earlier file to merge into, so the whole section is written in its
    // fixed key order. Colour 2 has no name and is written in hexadecimal, colour 4 is 0x000000FF
    // and is written as clRed, since the lowest byte holds red. Unset colours appear as clNone,
    // and hr shows its default although nothing set it.
    EXPECT_EQ(
        project.document.WriteTextSettings(std::nullopt),
        "[Main]\r\nTextColor=clNone\r\nBackgroundColor=$00123456\r\nLinkColor=clNone\r\nALinkColor=clRed\r\n"
        "VLinkColor=clNone\r\nHoverColor=clNone\r\nFirstLetterColor=clNone\r\nTitle=\r\nFont=Verdana\r\n"
        "FontSize=\r\nSubmenuFont=\r\nSubmenuFontSize=\r\nSubmenuLeftMargin=\r\nBackgroundImage=\r\n"
        "hr=<hr>\r\nTemplate=\r\nFilename=/srv/www/menu.htm\r\nfileext=\r\n");
}

TEST(TextFormat, SettingsFileKeepsItsOtherLines) {
    ProjectDocument project;
    project.document.SetStringValue(1, "Neu");
    // The section and the key are spelled in lower case here, unlike the writer's own [Main] and
    // Title. Both must be matched regardless of case and keep the spelling and place they have in
    // the file.
    const std::string previous = "; eigene Notiz\r\n[Other]\r\nx=1\r\n[main]\r\ntitle=Alt\r\nExtra=ja\r\n";
    const std::string written = project.document.WriteTextSettings(previous);
    // rfind with position 0 can match only at the very start, so this checks a prefix: nothing
    // before the section may be moved or lost, and no second section may be put ahead of it.
    EXPECT_EQ(written.rfind("; eigene Notiz\r\n[Other]\r\nx=1\r\n[main]\r\n", 0), 0u) << written;
    EXPECT_NE(written.find("title=Neu\r\n"), std::string::npos) << written;
    EXPECT_NE(written.find("Extra=ja\r\n"), std::string::npos) << written;
    // The old value must be gone; a title line added beside the old one would pass the check for
    // the new value and fail here.
    EXPECT_EQ(written.find("Alt"), std::string::npos) << written;
}

TEST(TextFormat, SettingsFileRoundTripKeepsEmptyValues) {
    ProjectDocument original;
    original.document.SetStringValue(8, "");
    original.document.SetStringValue(3, "2");
    original.document.SetColor(1, 0x00123456);
    original.document.SetColor(5, 0x000000FF);
    const std::string settings = original.document.WriteTextSettings(std::nullopt);

    ProjectDocument loaded;
    readText(loaded, "PVF 2\r\n", Companions{{{".pvs", settings}, {".pvv", ""}}});
    // A key that is present with an empty value differs from an absent key, which gives the
    // default. The writer must therefore write hr= even when the value is empty.
    EXPECT_EQ(loaded.document.GetStringValue(8), "") << "an empty hr is kept, not the default";
    EXPECT_EQ(loaded.document.GetStringValue(3), "2");
    EXPECT_EQ(loaded.document.GetColor(1), 0x00123456);
    EXPECT_EQ(loaded.document.GetColor(5), 0x000000FF);
}

TEST(TextFormat, SettingsReadColourNamesInAnyCaseAndMissingKeysGiveDefaults) {
    ProjectDocument project;
    readText(project, "PVF 2\r\n",
             Companions{{{".pvs", "[Main]\r\nTextColor=clred\r\nLinkColor=$00123456\r\nFont=Arial\r\n"},
                         {".pvv", ""}}});
    // Names and hexadecimal values end up in the same number format: clred becomes 0x000000FF.
    // BackgroundColor and hr are absent from the section and fall back to clNone and the default
    // rule.
    EXPECT_EQ(project.document.GetColor(1), 0x000000FF);
    EXPECT_EQ(project.document.GetColor(3), 0x00123456);
    EXPECT_EQ(project.document.GetColor(2), clNone);
    EXPECT_EQ(project.document.GetStringValue(2), "Arial");
    EXPECT_EQ(project.document.GetStringValue(8), "<hr>");
}

TEST(TextFormat, MissingSettingsFileGivesDefaultsWithoutError) {
    ProjectDocument project;
    // A value set before loading shows that a missing settings file resets the settings and does
    // not simply leave them alone.
    project.document.SetStringValue(1, "vorher");
    readText(project, shopLines,
             Companions{{{".pvv", "A\xB6"
                                  "1\r\n"}}});
    EXPECT_EQ(project.document.GetStringValue(1), "");
    EXPECT_EQ(project.document.GetStringValue(8), "<hr>");
    EXPECT_EQ(project.variables(), "A=1\n");
    EXPECT_TRUE(project.host.messages.empty());
}

TEST(TextFormat, BadColourFailsAfterTheTreeAndTheSettingsBeforeIt) {
    ProjectDocument project;
    EXPECT_THROW(
        readText(project, shopLines,
                 Companions{{{".pvs", "[Main]\r\nTextColor=clBlue\r\nBackgroundColor=blau\r\nTitle=x\r\n"},
                             {".pvv", "A\xB6"
                                      "1"}}}),
        ConversionError);
    // Reading is not rolled back. The tree is complete, its three items and one more node making
    // 4. TextColor was already taken over, clBlue being 0x00FF0000 with blue in the third byte.
    // Title follows the bad colour and is never reached, nor are the variables, which are read
    // last.
    EXPECT_EQ(project.tree.Count(), 4);
    EXPECT_EQ(project.document.GetColor(1), 0x00FF0000);
    EXPECT_EQ(project.document.GetStringValue(1), "");
    EXPECT_EQ(project.document.Variables().Count(), 0);
}

TEST(TextFormat, MissingVariablesFileFailsAfterTreeAndSettings) {
    ProjectDocument project;
    // The FileError comes from the in-memory reader, which throws because .pvv is requested as
    // required. The tree and the title loaded before it stay in the document.
    EXPECT_THROW(readText(project, shopLines, Companions{{{".pvs", "[Main]\r\nTitle=T\r\n"}}}), FileError);
    EXPECT_EQ(project.tree.Count(), 4);
    EXPECT_EQ(project.document.GetStringValue(1), "T");
}

TEST(TextFormat, OtherVersionsReadOnlyTheVariables) {
    for (const std::string& header : {"PVF 3"s, "PVF 0"s}) {
        ProjectDocument project;
        readText(project,
                 header + "\r\nHome\xB6index.htm\xB6\xB6"
                          "0\r\n",
                 Companions{{{".pvs", "[Main]\r\nTitle=T\r\n"},
                             {".pvv", "A\xB6"
                                      "1\r\n"}}});
        // The item line and the offered title must both be ignored, yet the load does not throw:
        // the user gets one message and the variables are still read.
        EXPECT_EQ(project.outline(), "") << header;
        EXPECT_EQ(project.document.GetStringValue(1), "") << header;
        EXPECT_EQ(project.variables(), "A=1\n") << header;
        ASSERT_EQ(project.host.messages.size(), 1u) << header;
        EXPECT_EQ(project.host.messages[0], "Das Format dieser PVF Version wird nicht unterst\xFCtzt");
    }
    ProjectDocument negative;
    readText(negative, "PVF -2\r\n",
             Companions{{{".pvv", "A\xB6"
                                  "1\r\n"}}});
    EXPECT_EQ(negative.variables(), "") << "no variables below version 0";
}

// A settings file ends at a NUL byte like every text file of a project.
TEST(TextFormat, SettingsFileEndsAtANulByte) {
    struct Case {
        const char* header;
        const char* extension;
        const char* titleKey;
    };
    const Case cases[] = {{"PVF 2\r\n", ".pvs", "Title"}, {"Start\r\n", ".msf", "titlename"}};
    for (const Case& c : cases) {
        ProjectDocument project;
        // The s suffixes matter: as a plain C string the literal would end at the NUL and the part
        // after it would never reach the reader. That part sets the font under both keys, cbfont
        // and Font, so string 2 shows whether either form read on.
        const std::string settings = "[Main]\r\n"s + c.titleKey + "=vor\0nach\r\ncbfont=x\r\nFont=x\r\n"s;
        readText(project, c.header,
                 Companions{{{c.extension, settings}, {".mmf", "Start;s.htm\r\n"}, {".pvv", ""}}});
        EXPECT_EQ(project.document.GetStringValue(1), "vor") << c.extension;
        EXPECT_EQ(project.document.GetStringValue(2), "") << c.extension;
    }
}

// What the writer sets must be what the reader, which stops at a NUL byte, finds; the bytes from
// the NUL on stay in the file.
TEST(TextFormat, SettingsWrittenIntoAFileWithANulByteReadBack) {
    ProjectDocument project;
    project.document.SetStringValue(1, "Neu");
    // The tail holds a complete [Main] section behind the NUL. A writer that searched the whole
    // file would update the title there, where the reader never looks, so a new section has to go
    // in front of the NUL.
    const std::string tail = "\0[Main]\r\nTitle=alt\r\n"s;
    const std::string written = project.document.WriteTextSettings("[Other]\r\nx=1\r\n"s + tail);
    EXPECT_TRUE(written.starts_with("[Other]\r\nx=1\r\n[Main]\r\n")) << written;
    EXPECT_TRUE(written.ends_with(tail)) << written;

    ProjectDocument loaded;
    readText(loaded, "PVF 2\r\n", Companions{{{".pvs", written}, {".pvv", ""}}});
    EXPECT_EQ(loaded.document.GetStringValue(1), "Neu");
}

// Only versions 2 and -1 have a settings file; for any other the file is not even opened.
TEST(TextFormat, OtherVersionsDoNotOpenTheSettingsFile) {
    ProjectDocument project;
    // Stands in for Companions because it must fail on any request other than .pvv, even an
    // optional one, which Companions would quietly answer with nothing.
    const ThwHTML::CompanionReader companions = [](std::string_view extension,
                                                   bool) -> std::optional<std::string> {
        if (extension == ".pvv") {
            return "A\xB6"
                   "1\r\n";
        }
        throw FileError("opened " + std::string(extension));
    };
    EXPECT_NO_THROW(project.document.ReadTextProject("PVF 3\r\n", companions));
    EXPECT_EQ(project.variables(), "A=1\n");
    EXPECT_EQ(project.host.messages.size(), 1u);
}

TEST(TextFormat, OlderFormReadsLinksAndSwappedColourKeys) {
    ProjectDocument project;
    const auto older = [](const char* extension) {
        return ReadFileBytes(ProjectFixture("older"s + extension));
    };
    // A variables file is offered although this form does not read one; the count of 0 at the end
    // proves that it was ignored.
    readText(
        project, older(".pvf"),
        Companions{{{".mmf", older(".mmf")}, {".msf", older(".msf")}, {".pvv", "Nicht\xB6gelesen\r\n"}}});
    EXPECT_EQ(project.outline(),
              "Start|start.htm|\n  Unter|unter.htm|main\nLeer||\nKontakt|kontakt.htm|_top\n");
    ThwHTML& document = project.document;
    EXPECT_EQ(document.GetColor(1), 0x00000000);
    EXPECT_EQ(document.GetColor(5), 0x000000FF) << "panel4 is the visited-link colour";
    // The numbering in the file is crossed against the document's: panel4 goes to colour 5 and
    // panel5 to colour 4. The two colours differ, red and blue, so reading them straight through
    // would fail both checks.
    EXPECT_EQ(document.GetColor(4), 0x00FF0000) << "panel5 is the active-link colour";
    EXPECT_EQ(document.GetColor(2), clNone);
    EXPECT_EQ(document.GetStringValue(1), "Alt");
    EXPECT_EQ(document.GetStringValue(2), "Arial");
    EXPECT_EQ(document.GetStringValue(3), "2");
    EXPECT_EQ(document.GetStringValue(4), "Verdana");
    EXPECT_EQ(document.GetStringValue(5), "");
    EXPECT_EQ(document.GetStringValue(6), "10");
    EXPECT_EQ(document.GetStringValue(7), "bg.gif");
    EXPECT_EQ(document.GetStringValue(8), "<hr>");
    EXPECT_EQ(document.GetSetting(ThwHTML::kSettingFilename), "/srv/menu.htm");
    EXPECT_EQ(document.Variables().Count(), 0);
}

TEST(TextFormat, OlderFormWithAShortLinkFileKeepsTheItemsBeforeTheGap) {
    ProjectDocument project;
    try {
        readText(project, ReadFileBytes(ProjectFixture("shortlinks.pvf")),
                 Companions{{{".mmf", ReadFileBytes(ProjectFixture("shortlinks.mmf"))}}});
        // Reached only when no exception was thrown; without it the test would pass on a load that
        // wrongly succeeds.
        ADD_FAILURE();
    } catch (const FormatError& error) {
        EXPECT_EQ(std::string(error.what()), "Die Linkdatei hat keine Zeile 3.");
    }
    EXPECT_EQ(project.outline(), "Eins|1.htm|\nZwei|2.htm|\n");
}

TEST(TextFormat, OlderFormSubMenuLineBeforeAnyTopLineStaysAtTheTop) {
    ProjectDocument project;
    // A leading tab marks a sub-menu line in this form. A has no top item before it and stays at
    // the top, while C goes under B. No .pvv is supplied, and the load still succeeds.
    readText(project, "\tA\r\nB\r\n\tC\r\n", Companions{{{".mmf", "A;a\r\nB;b\r\nC;c\r\n"}}});
    EXPECT_EQ(project.outline(), "A|a|\nB|b|\n  C|c|\n");
}

// Without its link file such a file is no project at all; with it, it is read as the older form.
TEST(TextFormat, MagicWithoutVersionIsTheOlderFormAndNeedsItsLinkFile) {
    for (const std::string& header : {"PVF"s, "PVF 2b"s}) {
        ProjectDocument project;
        try {
            readText(project, header + "\r\n", Companions{{{".pvv", ""}}});
            ADD_FAILURE() << header << ": read without its link file";
        } catch (const FormatError& error) {
            // The missing link file must surface as this FormatError and not as the FileError that
            // Companions throws for a required file.
            EXPECT_EQ(std::string(error.what()), "Diese Datei ist kein Pavonet-Projekt.") << header;
        }
        ProjectDocument withLinks;
        EXPECT_NO_THROW(readText(withLinks, header + "\r\n", Companions{{{".mmf", "x;x.htm\r\n"}}}))
            << header;
        // In the older form the first line is an item, not a header, so PVF itself is paired with
        // the first link line. The item's name x comes from the link file.
        EXPECT_EQ(withLinks.outline(), "x|x.htm|\n") << header;
    }
}

} // namespace
