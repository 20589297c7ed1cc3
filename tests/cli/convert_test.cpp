// pavonet-cli convert: the bytes written are exactly those of the engine's own save, in every
// format, and JSON comes back field by field.
#include "clirunner.h"
#include "enginedocument.h"
#include "exampleproject.h"
#include "richdocument.h"
#include "textfile.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Runs the convert command in temporary folders and compares the result with files the engine
// saves inside the test process, or with the spelled-out Home example. FormatCases drives three of
// the tests: a row becomes a command line through ConvertArguments, and its format number goes to
// the engine's SaveProject and to SavedFiles, which lists the files to look at. RichJson and
// BuildRichDocument have to be called with the same flag, or the two sides describe different
// menus. With false the menu fits every format in the table; with true it has levels that formats
// other than V1.1 refuse.
const char* LevelRefusal = "Diese Datei enthält mehr Ebenen, als es das verwendete Format erlaubt.";

struct FormatCase {
    const char* name;
    std::vector<std::string> extraArguments; // how the call names the format
    const char* outputName;
    // The format the call has to arrive at, stated apart from the command line. A new row must
    // keep it in step with outputName and extraArguments, because the engine's comparison file is
    // saved with this number.
    int format;
};

// An empty argument list means that the output name alone decides. The V1.0 rows need --format,
// since .pvb by itself selects V1.1. The name .pvb has a row of its own because std::filesystem
// treats a leading dot as part of the stem, so extension() returns an empty path for it. The last
// row has name and option disagree, and the option wins.
const std::vector<FormatCase> FormatCases{
    {"pvb by extension", {}, "menu.pvb", FormatBinaryV11},
    {"pvb10", {"--format", "pvb10"}, "menu.pvb", FormatBinaryV10},
    {"pvf by extension", {}, "menu.pvf", FormatText},
    {"pvb upper-case extension", {}, "MENU.PVB", FormatBinaryV11},
    {"a name that is its extension alone", {}, ".pvb", FormatBinaryV11},
    {"pvb10 other extension", {"--format", "pvb10"}, "menu.dat", FormatBinaryV10},
    {"pvf by option", {"--format", "pvf"}, "menu.txt", FormatText},
    {"pvf by option over the extension .pvb", {"--format", "pvf"}, "menu.pvb", FormatText},
};

// Pairs the two file lists by position, so both paths must be listed with the same format. A text
// project consists of several files, and all that SavedFiles names are compared.
void ExpectSameFiles(const fs::path& written, const fs::path& expected, int format) {
    const auto writtenFiles = SavedFiles(written, format);
    const auto expectedFiles = SavedFiles(expected, format);
    for (std::size_t index = 0; index < writtenFiles.size(); ++index) {
        SCOPED_TRACE(writtenFiles[index].string());
        // ASSERT leaves this helper only, so the calling test goes on with its next row.
        ASSERT_TRUE(fs::exists(writtenFiles[index]));
        EXPECT_EQ(ReadFileBytes(writtenFiles[index]), ReadFileBytes(expectedFiles[index]));
    }
}

// Options go behind the two file names, for example: convert rich.json menu.pvb --format pvb10.
std::vector<std::string> ConvertArguments(const fs::path& input, const fs::path& output,
                                          const std::vector<std::string>& extra) {
    std::vector<std::string> arguments{"convert", input.string(), output.string()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return arguments;
}

// Works on its own copy and blanks the link IDs at every depth by calling itself on the children.
// Assigning through [] also adds a linkId that was absent. An absent children member turns into
// null, which does not equal an empty list, so both sides must spell out their children.
nlohmann::ordered_json WithoutLinkIds(nlohmann::ordered_json items) {
    for (auto& item : items) {
        item["linkId"] = "";
        item["children"] = WithoutLinkIds(item["children"]);
    }
    return items;
}

} // namespace

TEST(CliConvert, WritesExactlyTheBytesOfTheEnginesSaveInEveryFormat) {
    for (const FormatCase& row : FormatCases) {
        SCOPED_TRACE(row.name);
        TempDir folder;
        const fs::path input = folder.write("rich.json", RichJson(false).dump(2));
        // Two folders let both files carry the same name, and they must exist first: a save into a
        // folder that does not exist fails.
        fs::create_directories(folder / "cli");
        fs::create_directories(folder / "engine");
        const fs::path output = folder / "cli" / row.outputName;

        const CliResult converted = RunCli(ConvertArguments(input, output, row.extraArguments));
        ASSERT_EQ(converted.exitCode, 0) << converted.err;
        // A successful conversion is silent on both streams.
        EXPECT_EQ(converted.out, "");
        EXPECT_EQ(converted.err, "");

        EngineDocument engine;
        BuildRichDocument(engine, false);
        ASSERT_TRUE(engine.document.SaveProject(folder / "engine" / row.outputName, row.format));
        ExpectSameFiles(output, folder / "engine" / row.outputName, row.format);
    }
}

TEST(CliConvert, RoundTripsThroughEveryProjectFormatBackToJson) {
    for (const FormatCase& row : FormatCases) {
        SCOPED_TRACE(row.name);
        TempDir folder;
        const nlohmann::ordered_json original = RichJson(false);
        const fs::path input = folder.write("rich.json", original.dump(2));
        const fs::path project = folder / row.outputName;
        ASSERT_EQ(RunCli(ConvertArguments(input, project, row.extraArguments)).exitCode, 0);
        // This call does not say which format its input has, not even for menu.dat or menu.txt,
        // whose extensions tell nothing.
        const CliResult back = RunCli({"convert", project.string(), (folder / "back.json").string()});
        ASSERT_EQ(back.exitCode, 0) << back.err;

        // Field by field as the engine reads the project back...
        EngineDocument engine;
        int format = 0;
        engine.document.LoadProject(project, format);
        // A failed load shows up as a message in the host, so an empty list is what proves that
        // the project could be read.
        ASSERT_EQ(engine.host.messages, std::vector<std::string>());
        EXPECT_EQ(format, row.format);
        const auto json = nlohmann::ordered_json::parse(ReadFileBytes(folder / "back.json"));
        ExpectJsonMatchesDocument(json, engine.document, row.format);

        // ...and V1.1 keeps everything the JSON said except the link IDs, which a load drops.
        if (row.format == FormatBinaryV11) {
            // All 18 settings are expected, the ones at clNone or empty included. ordered_json
            // compares members in their order too, so this list has to stay in the order the tool
            // writes.
            EXPECT_EQ(json["settings"], nlohmann::ordered_json::parse(R"({
                "TextColor": "clRed", "BackgroundColor": "$00123456", "LinkColor": "clWindowText",
                "ALinkColor": "clNone", "VLinkColor": "clNone", "HoverColor": "clBlue",
                "FirstLetterColor": "clNone", "Title": "Grüße", "Font": "Arial", "FontSize": "",
                "SubmenuFont": "", "SubmenuFontSize": "", "SubmenuLeftMargin": "", "BackgroundImage": "",
                "hr": "<hr class=\"trenner\">", "Template": "worked", "Filename": "/srv/www/menü.htm",
                "fileext": "shtml"})"));
            EXPECT_EQ(WithoutLinkIds(json["items"]), WithoutLinkIds(original["items"]));
            EXPECT_EQ(json["variables"], original["variables"]);
        }
    }
}

TEST(CliConvert, ProducesThe339ByteExampleFromJson) {
    TempDir folder;
    const fs::path input = folder.write("home.json", HomeExampleJson);
    const CliResult converted = RunCli({"convert", input.string(), (folder / "home.pvb").string()});
    ASSERT_EQ(converted.exitCode, 0) << converted.err;
    const std::string bytes = ReadFileBytes(folder / "home.pvb");
    // The sum behind the number: 6 bytes of header, 4 for a length, 22 of tree, 1 zero byte, 4 for
    // a length, 297 of settings, 1 zero byte and 4 for the closing number.
    EXPECT_EQ(bytes.size(), 339u);
    EXPECT_EQ(bytes, HomeExampleBytes());
}

TEST(CliConvert, WritesJsonAsShowPrintsIt) {
    TempDir folder;
    const fs::path project = folder.write("home.pvb", HomeExampleBytes());
    for (const char* name : {"out.json", "OUT.JSON"}) {
        SCOPED_TRACE(name);
        const CliResult converted = RunCli({"convert", project.string(), (folder / name).string()});
        ASSERT_EQ(converted.exitCode, 0) << converted.err;
        // The expected text names home.pvb, so the name member must come from the input and not
        // from the output file.
        EXPECT_EQ(ReadFileBytes(folder / name), HomeExampleShown);
    }
    // The extension .txt selects no format, so without --format this call would be a usage error.
    const CliResult byOption =
        RunCli({"convert", project.string(), (folder / "out.txt").string(), "--format", "json"});
    ASSERT_EQ(byOption.exitCode, 0) << byOption.err;
    EXPECT_EQ(ReadFileBytes(folder / "out.txt"), HomeExampleShown);
}

TEST(CliConvert, RefusesToDropDeepLevelsUnlessAllowed) {
    for (const FormatCase& row : FormatCases) {
        SCOPED_TRACE(row.name);
        TempDir folder;
        const fs::path input = folder.write("deep.json", RichJson(true).dump());
        const fs::path output = folder / row.outputName;
        const CliResult refused = RunCli(ConvertArguments(input, output, row.extraArguments));
        if (row.format == FormatBinaryV11) {
            EXPECT_EQ(refused.exitCode, 0) << refused.err; // V1.1 keeps every level
            continue;
        }
        EXPECT_EQ(refused.exitCode, 1);
        // at(0) throws when standard error is empty, which fails the test instead of reading past
        // the end. Lines after the first are left open.
        EXPECT_EQ(PrintedLines(refused.err).at(0), LevelRefusal);
        EXPECT_EQ(refused.out, "");
        for (const fs::path& file : SavedFiles(output, row.format)) {
            EXPECT_FALSE(fs::exists(file)) << file;
        }

        // A copy, because the table is shared by the tests and constant.
        std::vector<std::string> allowing = row.extraArguments;
        allowing.push_back("--allow-loss");
        const CliResult allowed = RunCli(ConvertArguments(input, output, allowing));
        ASSERT_EQ(allowed.exitCode, 0) << allowed.err;
        EngineDocument engine;
        // The same deep menu goes to the engine, whose save drops the levels and still reports
        // success. That loss is what --allow-loss must reproduce byte for byte.
        BuildRichDocument(engine, true);
        fs::create_directories(folder / "engine");
        ASSERT_TRUE(engine.document.SaveProject(folder / "engine" / row.outputName, row.format));
        ExpectSameFiles(output, folder / "engine" / row.outputName, row.format);
    }
}

TEST(CliConvert, ARefusedConversionLeavesThePreviousFileAsItWas) {
    TempDir folder;
    const fs::path input = folder.write("deep.json", RichJson(true).dump());
    // The literal is split after \xB6 because a hex escape takes in all hex digits that follow,
    // and both a and 0 are such digits.
    const fs::path previous = folder.write("menu.pvf", "PVF 2\r\nAlt\xB6"
                                                       "a.htm\xB6\xB6"
                                                       "0\r\n");
    const CliResult refused = RunCli({"convert", input.string(), previous.string()});
    EXPECT_EQ(refused.exitCode, 1);
    // Opening the output before the levels are checked would already have emptied it.
    EXPECT_EQ(ReadFileBytes(previous), "PVF 2\r\nAlt\xB6"
                                       "a.htm\xB6\xB6"
                                       "0\r\n");
}

TEST(CliConvert, EveryByteOfAProjectSurvivesTheWayThroughJson) {
    // All 255 non-NUL bytes, the five that Windows-1252 leaves undefined among them, and NUL.
    std::string everyByte;
    // An int counter is needed, since an unsigned char would wrap to 0 and never reach 256. Byte b
    // ends up at index b - 1.
    for (int byte = 1; byte < 256; ++byte) {
        everyByte += static_cast<char>(byte);
    }
    // Appending the literal "\0" would add nothing, because its length is taken up to the first
    // NUL.
    everyByte += std::string(1, '\0');
    TempDir folder;
    EngineDocument engine;
    // An item's texts without the NUL, which no project may store in them.
    const std::string itemBytes = everyByte.substr(0, 255);
    // The three texts start at bytes 0x01, 0x65 and 0xC9, so they differ and a mix-up of the
    // fields would show.
    MenuItem& top = engine.add(engine.tree.Root(), itemBytes, itemBytes.substr(100), itemBytes.substr(200));
    engine.add(top, "Kind", "k.htm");
    // 0x0F to 0xFF: a line break or a NUL would end the settings line.
    engine.document.SetStringValue(1, everyByte.substr(14, 241));
    // The variable alone carries all 256 values, NUL included, in both name and value.
    engine.document.Variables().Add(everyByte, everyByte, false);
    ASSERT_TRUE(engine.document.SaveProject(folder / "original.pvb", FormatBinaryV11));

    ASSERT_EQ(
        RunCli({"convert", (folder / "original.pvb").string(), (folder / "middle.json").string()}).exitCode,
        0);
    const CliResult back =
        RunCli({"convert", (folder / "middle.json").string(), (folder / "back.pvb").string()});
    ASSERT_EQ(back.exitCode, 0) << back.err;
    EXPECT_EQ(ReadFileBytes(folder / "back.pvb"), ReadFileBytes(folder / "original.pvb"));
}
