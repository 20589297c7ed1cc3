// INI files read and written with the Windows profile-file rules.
#include "errors.h"
#include "inifile.h"
#include "textfile.h"

#include "tempdir.h"

#include <gtest/gtest.h>

namespace {

// Drives IniFile through lookups in a template file, edits saved to a temporary folder, and short
// texts parsed in memory. Lookups return an optional, so a missing key (nullopt) stays distinct
// from an empty value unless the caller passes a fallback. The writing tests compare whole bytes
// or the serialized text, because lines that were not written must come through unchanged. The
// template is shared by several tests and is only read; the one that edits works on a copy.
const std::filesystem::path templateIni =
    std::filesystem::path(PAVONET_TEST_DATA_DIR) / "support" / "template.ini";

// An expected nullopt means the key must not be found; an empty string would mean found but empty.
struct ReadCase {
    std::string section;
    std::string key;
    std::optional<std::string> expected;
};

TEST(IniFileTest, ReadsARealFileByTheProfileRules) {
    const IniFile file = IniFile::Load(templateIni);
    const ReadCase cases[] = {
        {"General", "Name", "Baum mit Ordnern"}, // one pair of quotes removed, blanks trimmed
        {"GENERAL", "name", "Baum mit Ordnern"}, // names without regard to case; first key wins
        {"General", "Levels", "3"},              // tabs are blanks too
        {"General", "Title", "  Men\xFC  "},     // quotes keep the blanks inside them
        {"General", "Half", "\"quoted"},         // no pair, no removal
        {"General", "OnlyHere", std::nullopt},   // only the first matching section counts
        {"Colors", "Background", "#FFFFFF"},
        {"Colors", "; colours of the levels", std::nullopt},
        {"Colors", "not a key line", std::nullopt},
        {"Foreign Section", "Keep", "this"},
        {"Missing", "Name", std::nullopt},
        {"General", "Missing", std::nullopt},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(file.ReadString(testCase.section, testCase.key), testCase.expected)
            << "[" << testCase.section << "] " << testCase.key;
    }
    // The overload with a fallback returns a plain string and uses the fallback only for a missing
    // key: "allinone" exists with "0", so its fallback is ignored.
    EXPECT_EQ(file.ReadString("General", "Missing", "fallback"), "fallback");
    EXPECT_EQ(file.ReadString("General", "allinone", "fallback"), "0");
}

// A section read whole gives every key the value that reading it alone gives.
TEST(IniFileTest, ReadSectionAgreesWithReadStringKeyByKey) {
    const IniFile file = IniFile::Load(templateIni);
    for (const char* section : {"General", "GENERAL", "Colors", "Foreign Section", "Missing"}) {
        const auto values = file.ReadSection(section);
        // Lines() runs over the whole file, so keys of other sections are looked up here too; for
        // those both ways of reading must agree that the key is absent.
        for (const std::string& line : file.Lines()) {
            const std::size_t equals = line.find('=');
            if (equals == std::string::npos) {
                continue;
            }
            std::string key = line.substr(0, equals);
            // Trims as the reader does: "  Levels\t" becomes "Levels". A key of blanks only is
            // safe as well: npos erases everything here, and npos + 1 wraps to 0 in the next step.
            key.erase(0, key.find_first_not_of(" \t"));
            key.erase(key.find_last_not_of(" \t") + 1);
            std::string lower = key;
            for (char& c : lower) {
                // ReadSection keys its result by lower-case names, so the lookup must fold first.
                // Only A to Z change; other bytes stay as they are.
                c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
            }
            const auto found = values.find(lower);
            // A key missing from the map becomes nullopt, so absence is compared as well as the
            // value.
            EXPECT_EQ(found == values.end() ? std::nullopt : std::optional<std::string>(found->second),
                      file.ReadString(section, key))
                << "[" << section << "] " << key;
        }
    }
    EXPECT_EQ(file.ReadSection("Missing").size(), 0u);
}

// The default stands in for a missing key and also for text that is no number, such as "Name"
// giving 7. A boolean is any number other than zero, so "Levels" with 3 is true.
TEST(IniFileTest, ReadsIntegersAndBooleans) {
    const IniFile file = IniFile::Load(templateIni);
    EXPECT_EQ(file.ReadInteger("General", "Levels", -1), 3);
    EXPECT_EQ(file.ReadInteger("General", "Hex", -1), 31);
    EXPECT_EQ(file.ReadInteger("General", "NegHex", -1), -16);
    EXPECT_EQ(file.ReadInteger("General", "Bad", -1), -1);
    EXPECT_EQ(file.ReadInteger("General", "Name", 7), 7);
    EXPECT_EQ(file.ReadInteger("General", "Missing", 7), 7);
    // Here and in the next check the default is the opposite of the expected result, so only the
    // stored value can satisfy them.
    EXPECT_FALSE(file.ReadBool("General", "allinone", true));
    EXPECT_TRUE(file.ReadBool("General", "Levels", false));
    EXPECT_TRUE(file.ReadBool("General", "Bad", true));
    EXPECT_FALSE(file.ReadBool("General", "Missing", false));
}

// An empty section name does not reach the keys above the first header either.
TEST(IniFileTest, KeysBeforeAnySectionMatchNothing) {
    const IniFile file = IniFile::Parse("Name=outside\n[Main]\nName=inside\n");
    EXPECT_EQ(file.ReadString("", "Name"), std::nullopt);
    EXPECT_EQ(file.ReadString("Main", "Name"), "inside");
    // Blanks inside the brackets are dropped and a lone CR ends a line, so "[ Main ]" is found as
    // "main" and "A = 1 " yields "1".
    EXPECT_EQ(IniFile::Parse("[ Main ]\rA = 1 \r").ReadString("main", "a"), "1");
}

// Leading blanks are accepted, trailing ones are not. Decimal values must fit the signed 32-bit
// range, while hexadecimal may fill all 32 bits and wraps: $FFFFFFFF is -1, but $100000000 needs a
// 33rd bit and fails. The lowest value is spelled -2147483647 - 1 because 2147483648 does not fit
// an int.
TEST(ParseProfileIntegerTest, AcceptsDecimalAndHexadecimal) {
    const std::pair<std::string, std::optional<std::int32_t>> cases[] = {
        {"0", 0},
        {"42", 42},
        {"+42", 42},
        {"-42", -42},
        {"  7", 7},
        {"\t7", 7},
        {"0x1F", 31},
        {"0X1f", 31},
        {"$1F", 31},
        {"$1FFFFFFF", 0x1FFFFFFF},
        {"-$10", -16},
        {"$FFFFFFFF", -1},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"007", 7},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"12abc", std::nullopt},
        {"1.5", std::nullopt},
        {"7 ", std::nullopt},
        {"$G", std::nullopt},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"$100000000", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"--1", std::nullopt},
        {"true", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ParseProfileInteger(text), expected) << "text '" << text << "'";
    }
}

TEST(IniFileWriterTest, NewFileHoldsTheSectionAndItsKeysWithCrLf) {
    const TempDir folder;
    const auto path = folder / "new.pvs";
    // Loading a path that does not exist gives an empty file instead of an error, so new and
    // existing files are written the same way.
    IniFile file = IniFile::Load(path);
    EXPECT_TRUE(file.Lines().empty());
    file.WriteString("Main", "Template", "Standard");
    file.WriteString("Main", "Filename", "menu.html");
    // The second write to the same key replaces the value in place: Template stays ahead of
    // Filename and appears once.
    file.WriteString("Main", "Template", "Baum");
    file.Save(path);
    EXPECT_EQ(ReadFileBytes(path), "[Main]\r\nTemplate=Baum\r\nFilename=menu.html\r\n");
}

TEST(IniFileWriterTest, KeepsEveryForeignLineOfARealFile) {
    const TempDir folder;
    const auto path = folder / "template.ini";
    std::filesystem::copy_file(templateIni, path);
    const std::string original = ReadFileBytes(path);

    IniFile file = IniFile::Load(path);
    file.WriteString("general", "LEVELS", "4");    // an existing key keeps its spelling
    file.WriteString("Colors", "Text", "#000000"); // new key after the section's last key line
    file.WriteString("Added", "Key", "value");     // new section at the end
    file.Save(path);

    std::string expected = original;
    // The old line is 14 characters with its blanks and tabs; all of it is replaced, and only the
    // spelling of the key survives.
    expected.replace(expected.find("  Levels\t=\t3  "), 14, "Levels=4");
    // "not a key line" has no equals sign and does not count as a key, so the new key lands before
    // it.
    expected.insert(expected.find("not a key line"), "Text=#000000\r\n");
    expected += "[Added]\r\nKey=value\r\n";
    EXPECT_EQ(ReadFileBytes(path), expected);

    // Loads from disk again, so the checks see what was saved and not the state in memory.
    const IniFile reread = IniFile::Load(path);
    EXPECT_EQ(reread.ReadInteger("General", "Levels", 0), 4);
    EXPECT_EQ(reread.ReadString("Colors", "Text"), "#000000");
    EXPECT_EQ(reread.ReadString("Added", "key"), "value");
    EXPECT_EQ(reread.ReadString("Foreign Section", "Keep"), "this");
}

// With no key line to follow, the new key goes directly below the header, ahead of the comment,
// and not at the end of the section.
TEST(IniFileWriterTest, KeyGoesRightAfterAHeaderWithoutKeys) {
    IniFile file = IniFile::Parse("[Empty]\r\n; note\r\n[Next]\r\nA=1\r\n");
    file.WriteString("empty", "B", "2");
    EXPECT_EQ(file.Serialize(), "[Empty]\r\nB=2\r\n; note\r\n[Next]\r\nA=1\r\n");
}

// Reading trims blanks and removes one pair of quotes, so values with outer blanks or quotes need
// protection when written. The empty value must come back as "" and not as nullopt.
TEST(IniFileWriterTest, ValuesReadBackAsWritten) {
    const std::string values[] = {"plain", "  blanks around  ", "\"quoted\"", "'single'", "", "a=b", "\t",
                                  "\"",    "x \"y\" z"};
    // One object serves all values, so each write also replaces a differently quoted predecessor.
    IniFile file;
    for (const auto& value : values) {
        file.WriteString("Main", "Value", value);
        EXPECT_EQ(IniFile::Parse(file.Serialize()).ReadString("Main", "Value"), value)
            << "value '" << value << "'";
    }
}

// A line break would split the entry into two lines on reading. CR and LF are each refused, in
// section, key and value, before anything is added.
TEST(IniFileWriterTest, RefusesLineBreaks) {
    IniFile file;
    EXPECT_THROW(file.WriteString("Main", "Key", "two\r\nlines"), FormatError);
    EXPECT_THROW(file.WriteString("Main", "Key\n", "x"), FormatError);
    EXPECT_THROW(file.WriteString("Ma\rin", "Key", "x"), FormatError);
    EXPECT_TRUE(file.Lines().empty());
}

// A folder exists but cannot be read as a file, so unlike a missing path it throws.
TEST(IniFileTest, UnreadableFileFails) {
    const TempDir folder;
    EXPECT_THROW(IniFile::Load(folder.path()), FileError);
}

} // namespace
