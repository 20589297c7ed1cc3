// The binary project format: the exact bytes of V1.1, what V1.1 and V1.0 keep, the settings
// section's lines, records the writers never produce, and damaged files.
#include "binaryio.h"
#include "binarysection.h"
#include "errors.h"
#include "projectdocument.h"
#include "tempdir.h"
#include "textfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace {

using namespace std::string_literals;

// Has no file to offer: each call throws, so these documents are read from the given bytes alone.
const ThwHTML::CompanionReader noCompanions = [](std::string_view, bool) -> std::optional<std::string> {
    throw FileError("no companion files here");
};

std::string fixtureBytes(const std::string& name) {
    return ReadFileBytes(ProjectFixture(name));
}

// Reads bytes into a new document; returns the format found (0 when unchanged).
int readInto(ProjectDocument& project, std::string_view bytes) {
    // Stays 0 when the read finds no version it knows, which sets such a result apart from the
    // format constants the tests compare with.
    int format = 0;
    project.document.NewDocument();
    project.document.ReadProjectBytes(bytes, format, noCompanions);
    return format;
}

// Builds a V1.1 file that has an empty tree and the given settings lines, and ends right after
// them. The header takes 6 bytes, the tree count 4 and its end flag 1, so the settings count lies
// at offset 11 and the text at 15; the test for cut-off lines overwrites the count at that place.
std::string settingsSection(const std::string& text) {
    ByteWriter writer;
    ThwHTML::WriteBinaryHeader(writer, 1, 1);
    writer.WriteBytes("\0\0\0\0"s); // empty tree section
    writer.WriteBytes("\0"s);       // its end flag
    writer.WriteUInt32(static_cast<std::uint32_t>(text.size()));
    writer.WriteBytes(text);
    return writer.TakeBytes();
}

// The tree part can be checked by hand: 6 bytes of header, 4 of count, and a record of 22, made of
// 2 + 4 for "Home", 2 + 9 for the link, two empty texts of 2 each and one level byte. That is 32
// of the 339 bytes; the rest holds settings and variables.
TEST(BinaryFormat, WritesTheOneItemExampleExactly) {
    ProjectDocument project;
    project.top("Home", "index.htm");
    const std::string bytes = project.document.WriteBinaryProject(FormatBinaryV11);
    EXPECT_EQ(bytes.size(), 339u);
    EXPECT_EQ(bytes, fixtureBytes("home-v11.pvb"));
}

TEST(BinaryFormat, ReadsTheOneItemExample) {
    ProjectDocument project;
    // Both values differ from the defaults expected below, so clNone and "<hr>" can only appear if
    // readInto really resets or sets them.
    project.document.SetColor(1, 0);
    project.document.SetStringValue(8, "");
    EXPECT_EQ(readInto(project, fixtureBytes("home-v11.pvb")), FormatBinaryV11);
    EXPECT_EQ(project.outline(), "Home|index.htm|\n");
    // Colour indexes start at 1, and kColorCount is itself a valid one.
    for (int i = 1; i <= ThwHTML::kColorCount; ++i) {
        EXPECT_EQ(project.document.GetColor(i), clNone) << i;
    }
    EXPECT_EQ(project.document.GetStringValue(8), "<hr>");
    EXPECT_EQ(project.document.GetStringValue(1), "");
    EXPECT_EQ(project.document.GetSetting(ThwHTML::kSettingTemplate), "");
    EXPECT_EQ(project.document.Variables().Count(), 0);
    EXPECT_TRUE(project.host.messages.empty());
}

// A menu that uses what V1.0 loses: depth 3, an empty link, a multi-line value.
void fillRichDocument(ProjectDocument& project) {
    // The empty link is what V1.0 stores as one blank.
    MenuItem& home = project.top("Home", "", "_top");
    MenuItem& products = project.add(home, "Produkte", "prod.htm", "main", "child1,1");
    // Third level: V1.0 drops this item, and the outline expected for it ends at "Produkte".
    project.add(products, "Tische", "tische.htm");
    project.top("Kontakt", "kontakt.htm");
    ThwHTML& document = project.document;
    document.SetColor(1, 0x00123456);
    document.SetColor(2, 0x000000FF);
    // Has the top bit set, so the colour survives only if its text form keeps all 32 bits.
    document.SetColor(7, static_cast<TColor>(0x8000001Fu));
    document.SetStringValue(1, "Men\xFC \xB6 Titel");
    // Setting 8 has the default "<hr>", so an empty value must be stored in a way that differs
    // from a missing one.
    document.SetStringValue(8, "");
    document.SetSetting(ThwHTML::kSettingTemplate, "Blau");
    document.SetSetting(ThwHTML::kSettingFileExt, ".htm");
    // Marked as declared here so that the test can see the mark is gone after a load.
    document.Variables().Add("Logo", "logo.gif", true);
    document.Variables().Add("Fuss", "Zeile 1\r\nZeile 2", false);
}

TEST(BinaryFormat, EachVersionKeepsWhatItCanHold) {
    struct Case {
        int format;
        const char* outline;
        const char* variables;
    };
    // The same document gives two results. V1.1 brings back all three levels, the empty link and
    // the line break in "Fuss"; V1.0 stops at the second level, returns the link as a blank and
    // turns CR LF into a single blank.
    const Case cases[] = {
        {FormatBinaryV11,
         "Home||_top\n  Produkte|prod.htm|main\n    Tische|tische.htm|\nKontakt|kontakt.htm|\n",
         "Logo=logo.gif\nFuss=Zeile 1\r\nZeile 2\n"},
        {FormatBinaryV10, "Home| |_top\n  Produkte|prod.htm|main\nKontakt|kontakt.htm|\n",
         "Logo=logo.gif\nFuss=Zeile 1 Zeile 2\n"},
    };
    for (const Case& c : cases) {
        ProjectDocument original;
        fillRichDocument(original);
        const std::string bytes = original.document.WriteBinaryProject(c.format);

        ProjectDocument loaded;
        EXPECT_EQ(readInto(loaded, bytes), c.format);
        EXPECT_EQ(loaded.outline(), c.outline) << c.format;
        EXPECT_EQ(loaded.variables(), c.variables) << c.format;
        // The original has true for this variable; the file does not bring it back in either
        // version.
        EXPECT_FALSE(loaded.document.Variables().Entry(0).Data.Declared);
        EXPECT_EQ(loaded.document.GetColor(1), 0x00123456);
        EXPECT_EQ(loaded.document.GetColor(2), 0x000000FF);
        EXPECT_EQ(loaded.document.GetColor(3), clNone);
        EXPECT_EQ(loaded.document.GetColor(7), static_cast<TColor>(0x8000001Fu));
        EXPECT_EQ(loaded.document.GetStringValue(1), "Men\xFC \xB6 Titel");
        EXPECT_EQ(loaded.document.GetStringValue(8), "") << "an empty value is not the default";
        EXPECT_EQ(loaded.document.GetSetting(ThwHTML::kSettingTemplate), "Blau");
        EXPECT_EQ(loaded.document.GetSetting(ThwHTML::kSettingFileExt), ".htm");
        // Link IDs are written but a load does not bring them back.
        loaded.tree.ForEachPreOrder([](MenuItem& item) {
            if (!item.IsRoot()) {
                EXPECT_EQ(item.Data()->LinkID, "");
            }
        });
        // The item with this link ID sits on the second level, so V1.0 writes it too. Together
        // with the loop above this shows that the ID is dropped in loading, not in saving.
        EXPECT_NE(bytes.find("child1,1"), std::string::npos);
    }
}

TEST(BinaryFormat, EmptyTreeKeepsSettingsAndVariables) {
    for (const int format : {FormatBinaryV11, FormatBinaryV10}) {
        ProjectDocument original;
        original.document.SetStringValue(2, "Arial");
        original.document.Variables().Add("A", "1", false);
        const std::string bytes = original.document.WriteBinaryProject(format);
        // Offset 6 is the first byte after the header.
        EXPECT_EQ(bytes.substr(6, 5), "\0\0\0\0\0"s) << "the tree is the count 0 and its end flag";

        ProjectDocument loaded;
        readInto(loaded, bytes);
        EXPECT_EQ(loaded.outline(), "");
        EXPECT_EQ(loaded.document.GetStringValue(2), "Arial");
        EXPECT_EQ(loaded.variables(), "A=1\n");
    }
}

// Writing must leave the document as it was. The V1.0 round runs after two V1.1 writes, and its
// flattening of links and values must not reach the document itself.
TEST(BinaryFormat, WritesTheSameBytesTwice) {
    ProjectDocument project;
    fillRichDocument(project);
    for (const int format : {FormatBinaryV11, FormatBinaryV10}) {
        EXPECT_EQ(project.document.WriteBinaryProject(format), project.document.WriteBinaryProject(format));
    }
}

// A value runs from the first = to the end of its line, less one character. The writer's closing
// bar is what normally gets cut; without a bar, the value loses its own last letter, as "abc"
// becomes "ab".
TEST(BinaryFormat, SettingsLinesGiveTheirValueWithoutTheLastCharacter) {
    struct Case {
        const char* what;
        std::string text;
        int index; // text setting
        std::string value;
    };
    // Index 1 is the Title line and 8 the hr line. "Title=" and "hr=" both have nothing to cut and
    // fall back to their defaults, which are "" and "<hr>"; "Title=|" in contrast is a stored
    // empty value. The NUL case loses its Title line because nothing after the NUL is read.
    const Case cases[] = {
        {"value and bar", "Title=abc|\r\n", 1, "abc"},
        {"no bar", "Title=abc\r\n", 1, "ab"},
        {"empty value", "Title=|\r\n", 1, ""},
        {"nothing after =", "Title=\r\n", 1, ""},
        {"nothing after = gives the default", "hr=\r\n", 8, "<hr>"},
        {"missing line gives the default", "Title=x|\r\n", 8, "<hr>"},
        {"key in other case", "TITLE=Gro\xDF|\r\n", 1, "Gro\xDF"},
        {"first line wins", "Title=eins|\nTitle=zwei|\n", 1, "eins"},
        {"only the first = splits", "Title=a=b|\r", 1, "a=b"},
        {"a line without = matches no key", "Title\r\nTitle=x|\r\n", 1, "x"},
        {"a line without = is no key even when it is the key", "hr\r\n", 8, "<hr>"},
        {"blanks are part of the key", " Title=x|\r\n", 1, ""},
        {"NUL ends the text", "Font=x|\r\n\0Title=y|\r\n"s, 1, ""},
        {"value keeps blanks", "Title= a |\r\n", 1, " a "},
    };
    for (const Case& c : cases) {
        ProjectDocument project;
        readInto(project, settingsSection(c.text));
        EXPECT_EQ(project.document.GetStringValue(c.index), c.value) << c.what;
    }
}

TEST(BinaryFormat, SettingsLineCutOffByTheEndOfTheFileKeepsItsDefault) {
    struct Case {
        const char* what;
        std::string text;
        std::uint32_t announced;
    };
    // Each text stops in the middle of its second line, while the count says that 300 bytes
    // follow.
    const Case cases[] = {
        {"cut colour", "Title=T|\r\nTextColor=cl", 300},
        {"cut text", "TextColor=clRed|\r\nTitle=ab", 300},
    };
    for (const Case& c : cases) {
        ProjectDocument project;
        std::string bytes = settingsSection(c.text);
        // Offset 11 is where settingsSection puts the count; 0x2C + 0x01 * 256 = 300.
        bytes.replace(11, 4, "\x2C\x01\0\0"s); // a count of 300
        EXPECT_NO_THROW(readInto(project, bytes)) << c.what;
        // In the first case the "cl" left of a colour name must not reach the conversion, which
        // would throw, so the colour stays clNone while the finished Title line counts. In the
        // second case clRed is kept and the title stays empty, not "a".
        EXPECT_EQ(project.document.GetColor(1), c.text.starts_with("Title") ? clNone : 0x000000FF) << c.what;
        EXPECT_EQ(project.document.GetStringValue(1), c.text.starts_with("Title") ? "T" : "") << c.what;
    }
    // A complete section keeps the rule that the last character is cut, also on its last line.
    ProjectDocument complete;
    // Here the count is the true length 8. The last line is taken as whole even without a line
    // end, and loses its last character like the others.
    readInto(complete, settingsSection("Title=ab"));
    EXPECT_EQ(complete.document.GetStringValue(1), "a");
}

TEST(BinaryFormat, SettingsColourTextIsConverted) {
    ProjectDocument project;
    // Three spellings are accepted: a colour name in any case, hexadecimal after $, and decimal.
    // TColor keeps red in its lowest byte, so clRed is 0x000000FF.
    readInto(project, settingsSection("TextColor=clred|\r\nLinkColor=$00123456|\r\nHoverColor=255|\r\n"));
    EXPECT_EQ(project.document.GetColor(1), 0x000000FF);
    EXPECT_EQ(project.document.GetColor(3), 0x00123456);
    EXPECT_EQ(project.document.GetColor(6), 255);
}

// ReadProjectBytes takes nothing back when it throws: the colour set before "rot" remains, and the
// title after it is never set. A caller that wants all or nothing has to see to that itself.
TEST(BinaryFormat, BadColourFailsAfterTheSettingsBeforeIt) {
    ProjectDocument project;
    int format = 0;
    EXPECT_THROW(project.document.ReadProjectBytes(
                     settingsSection("TextColor=clRed|\r\nBackgroundColor=rot|\r\nTitle=x|\r\n"), format,
                     noCompanions),
                 ConversionError);
    EXPECT_EQ(project.document.GetColor(1), 0x000000FF);
    EXPECT_EQ(project.document.GetStringValue(1), "");
}

TEST(BinaryFormat, TreeRecordsWithoutAParentStayAtTheTop) {
    struct Case {
        const char* file;
        int format;
        const char* outline;
    };
    // Indentation in the expected outlines shows the parent each record ended up with. The blank
    // in "Unten| |" is the V1.0 form of an empty link, which a load leaves as it is.
    const Case cases[] = {
        {"levels-v11.pvb", FormatBinaryV11, "A||\n  B||\nC||\n  D||\n    E||\nF||\n"},
        {"orphan-v10.pvb", FormatBinaryV10, "Waise|w.htm|\nOben|o.htm|\n  Unten| |\n"},
        {"blocks-v11.pvb", FormatBinaryV11, "Erster||\n  Zweiter||\n"},
    };
    for (const Case& c : cases) {
        ProjectDocument project;
        EXPECT_EQ(readInto(project, fixtureBytes(c.file)), c.format) << c.file;
        EXPECT_EQ(project.outline(), c.outline) << c.file;
        // The root must stay without a parent, whatever levels the records claim.
        EXPECT_EQ(project.tree.Root().Parent(), nullptr);
    }
}

// A reader takes a record in one go when it lies inside one block and field by field across a
// block boundary: the tree section cut into blocks of every small size reads as the original.
TEST(BinaryFormat, TreeRecordsReadTheSameInBlocksOfEverySize) {
    ProjectDocument original;
    fillRichDocument(original);
    const std::string bytes = original.document.WriteBinaryProject(FormatBinaryV11);
    // Header (6 bytes), the tree section's one block (its count, its data), then the settings
    // section led by the tree section's end flag.
    ByteReader header(std::string_view(bytes).substr(6, 4));
    std::uint32_t count = 0;
    // Puts the count together from its four bytes, lowest first, without using the section reader
    // that this test is about.
    for (int shift = 0; shift < 32; shift += 8) {
        std::uint8_t byte = 0;
        ASSERT_TRUE(header.ReadByte(byte));
        count |= static_cast<std::uint32_t>(byte) << shift;
    }
    // The data starts at 10, after 6 bytes of header and 4 of count.
    const std::string_view treeData = std::string_view(bytes).substr(10, count);
    const std::string_view rest = std::string_view(bytes).substr(10 + count);
    // From one byte a block, where even the 16-bit lengths are torn apart, up to a limit beyond
    // the data, which gives a single block again.
    for (std::uint64_t blockSize = 1; blockSize <= count + 1; ++blockSize) {
        ByteWriter chunked;
        chunked.WriteBytes(std::string_view(bytes).substr(0, 6));
        // No leading flag, because the header before it is not a section. The end flag of this
        // chain is the first byte of rest.
        WriteSection(chunked, treeData, false, blockSize);
        chunked.WriteBytes(rest);
        ProjectDocument loaded;
        EXPECT_EQ(readInto(loaded, chunked.Bytes()), FormatBinaryV11) << blockSize;
        EXPECT_EQ(loaded.outline(), original.outline()) << blockSize;
        EXPECT_EQ(loaded.variables(), original.variables()) << blockSize;
        EXPECT_EQ(loaded.document.GetSetting(ThwHTML::kSettingTemplate), "Blau") << blockSize;
    }
}

TEST(BinaryFormat, EveryTruncatedPrefixReadsWithoutError) {
    ProjectDocument original;
    fillRichDocument(original);
    const std::string bytes = original.document.WriteBinaryProject(FormatBinaryV11);
    // Starts at 4, where the signature is whole and both version bytes are missing, and stops one
    // byte short of the complete file.
    for (std::size_t size = 4; size < bytes.size(); ++size) {
        ProjectDocument loaded;
        int format = 0;
        EXPECT_NO_THROW(
            loaded.document.ReadProjectBytes(std::string_view(bytes).substr(0, size), format, noCompanions))
            << size;
        // Version bytes that are missing count as 0: without the major it is no version we read,
        // without the minor it is V1.0.
        EXPECT_EQ(format, size == 4 ? 0 : size == 5 ? FormatBinaryV10 : FormatBinaryV11) << size;
        // Only the unknown version is reported. ReadProjectBytes passes over a cut later in the
        // file without a message.
        EXPECT_EQ(loaded.host.messages.size(), size == 4 ? 1u : 0u) << size;
        // A cut may lose records or shorten their texts, but must not produce additional ones.
        EXPECT_LE(loaded.tree.Count(), original.tree.Count()) << size;
        EXPECT_LE(loaded.document.Variables().Count(), 2) << size;
    }
}

TEST(BinaryFormat, TextsLongerThan65535BytesAreRefusedNamingTheirOwner) {
    struct Case {
        const char* what;
        std::function<void(ProjectDocument&)> fill;
        const char* named;
    };
    // 65535 is the largest length that 16 bits hold, so this text is one byte too long.
    const std::string tooLong(65536, 'x');
    // The owner is named by its caption or name. Where that is itself the long text, only its
    // beginning is expected, hence the search strings that end in "xxxx" without a closing quote.
    const Case cases[] = {
        {"caption", [&](ProjectDocument& p) { p.top(tooLong); }, "die Beschriftung des Men\xFCpunkts \"xxxx"},
        {"link", [&](ProjectDocument& p) { p.top("Home", tooLong); }, "der Link des Men\xFCpunkts \"Home\""},
        {"target", [&](ProjectDocument& p) { p.top("Home", "", tooLong); },
         "das Ziel des Men\xFCpunkts \"Home\""},
        {"link ID", [&](ProjectDocument& p) { p.add(p.tree.Root(), "Home", "", "", tooLong); },
         "die Link-ID des Men\xFCpunkts \"Home\""},
        {"name", [&](ProjectDocument& p) { p.document.Variables().Add(tooLong, "", false); },
         "der Name der Variablen \"xxxx"},
        {"value", [&](ProjectDocument& p) { p.document.Variables().Add("Lang", tooLong, false); },
         "der Wert der Variablen \"Lang\""},
    };
    for (const Case& c : cases) {
        for (const int format : {FormatBinaryV11, FormatBinaryV10}) {
            ProjectDocument project;
            c.fill(project);
            try {
                project.document.WriteBinaryProject(format);
                // Reached only when the write did not throw.
                ADD_FAILURE() << c.what;
            } catch (const FormatError& error) {
                const std::string message = error.what();
                EXPECT_NE(message.find(c.named), std::string::npos) << message;
                EXPECT_NE(message.find("65536"), std::string::npos) << message;
                // The long text must be shortened in the message, not quoted with all its 65536
                // characters.
                EXPECT_LT(message.size(), 300u);
            }
        }
    }
}

// The tree section as the format describes it, written the plainest way: each item in menu order,
// its four texts with their 16-bit lengths, then its depth minus 1; V1.0 stops at depth 2 and
// writes an empty link as one blank.
std::string plainTreeSection(const MenuTree& tree, int format) {
    // Collects the records first, since the count in front of them is known only at the end.
    std::string data;
    const auto put = [&data](std::string_view text) {
        // Low byte first: a text of 300 bytes gets 0x2C, then 0x01.
        data += static_cast<char>(text.size() & 0xFF);
        data += static_cast<char>(text.size() >> 8);
        data += text;
    };
    // A stack of items still to be written, each with its depth, instead of recursion.
    std::vector<std::pair<const MenuItem*, int>> pending;
    // Pushed from last to first, so that the first child is popped first: for A and B the stack
    // holds B, A, and A is written with everything below it before B has its turn.
    for (int i = tree.Root().ChildCount() - 1; i >= 0; --i) {
        pending.emplace_back(tree.Root().Child(i), 1);
    }
    while (!pending.empty()) {
        const auto [item, depth] = pending.back();
        pending.pop_back();
        put(item->Caption());
        // Only V1.0 replaces an empty link. Its record then has the length 1 and a blank where
        // V1.1 has just the length 0.
        put(format == FormatBinaryV10 && item->Data()->Link.empty() ? " " : item->Data()->Link.view());
        put(item->Data()->Target);
        put(item->Data()->LinkID);
        // One byte for the level: 0 for top items, and 255 at most, which is depth 256.
        data += static_cast<char>(depth - 1);
        // In V1.0 a top item still hands on its children, at depth 2, but those hand on none.
        if (format == FormatBinaryV11 || depth < 2) {
            for (int i = item->ChildCount() - 1; i >= 0; --i) {
                pending.emplace_back(item->Child(i), depth + 1);
            }
        }
    }
    std::string section(4, '\0');
    for (std::size_t i = 0; i < 4; ++i) {
        section[i] = static_cast<char>((data.size() >> (8 * i)) & 0xFF);
    }
    // The end flag is left out, as it is written with the section that follows.
    return section + data;
}

// Shapes that a large menu is shared out by differently among the threads that write it: many
// top items, one top item with everything below it, and a chain with a wide end.
void fillLargeMenu(ProjectDocument& project, int shape) {
    // Each shape has at least this many items: shape 0 has 40000, shape 1 one more for "Home", and
    // shape 2 its chain of 200 in addition.
    const int items = 40000;
    if (shape == 0) {
        for (int i = 0; i < items; ++i) {
            project.top("Punkt " + std::to_string(i), "seite" + std::to_string(i) + ".htm",
                        i % 5 == 0 ? "main" : "");
        }
    } else if (shape == 1) {
        MenuItem& home = project.top("Home", "index.htm");
        // 2000 areas, each with 19 pages below it, make 2000 * 20 = 40000 items under "Home". V1.0
        // writes the areas but not their pages.
        for (int i = 0; i < items / 20; ++i) {
            MenuItem& area =
                project.add(home, "Bereich " + std::to_string(i), "", "", "child1," + std::to_string(i));
            for (int j = 0; j < 19; ++j) {
                project.add(area, "Seite " + std::to_string(j), "bereich" + std::to_string(i) + "/s.htm");
            }
        }
    } else {
        // Follows the end of the chain: each round adds one child to the item before and moves on
        // to it. All the leaves then hang below depth 200, and V1.0 keeps just the first two links
        // of the chain.
        MenuItem* item = &project.tree.Root();
        for (int depth = 1; depth <= 200; ++depth) {
            item = &project.add(*item, "Tiefe " + std::to_string(depth));
        }
        for (int i = 0; i < items; ++i) {
            // Link lengths run from 0 to 39 and start again, so records of different sizes lie
            // side by side.
            project.add(*item, "Blatt " + std::to_string(i),
                        std::string(static_cast<std::size_t>(i % 40), 'l'));
        }
    }
}

TEST(BinaryFormat, LargeMenusAreWrittenInMenuOrder) {
    const TempDir folder;
    for (const int shape : {0, 1, 2}) {
        ProjectDocument project;
        fillLargeMenu(project, shape);
        for (const int format : {FormatBinaryV11, FormatBinaryV10}) {
            const std::string bytes = project.document.WriteBinaryProject(format);
            const std::string section = plainTreeSection(project.tree, format);
            // The settings follow the tree, so the file has to be longer than header and tree.
            // This also keeps the comparison below from running past the end.
            ASSERT_GT(bytes.size(), 6 + section.size()) << shape;
            // Compared as a truth value, so that a failure prints the shape and the format and not
            // the whole tree section twice.
            EXPECT_TRUE(bytes.compare(6, section.size(), section) == 0)
                << "shape " << shape << ", format " << format;
            // A save hands the same bytes to the file as they are made.
            const auto path = folder / ("large" + std::to_string(shape) + ".pvb");
            // The file name depends on the shape only, so the V1.0 save replaces the V1.1 file of
            // the same shape and must leave nothing of it behind.
            ASSERT_TRUE(project.document.SaveProject(path, format)) << shape;
            EXPECT_EQ(ReadFileBytes(path), bytes) << "shape " << shape << ", format " << format;
        }
    }
}

// Of several texts that do not fit, the message names the first in menu order, wherever the
// threads that check them start.
TEST(BinaryFormat, ALargeMenuIsRefusedForItsFirstTextThatDoesNotFit) {
    for (const int shape : {0, 1, 2}) {
        ProjectDocument project;
        fillLargeMenu(project, shape);
        std::vector<MenuItem*> items;
        // The root is visited too and takes index 0, so "Punkt 0" of shape 0 is found at index 1.
        project.tree.ForEachPreOrder([&items](MenuItem& item) { items.push_back(&item); });
        const std::string tooLong(65536, 'x');
        // Three texts are too long, at three quarters, at the middle and at the very end. With the
        // 40001 entries of shape 0 the middle is index 20000, "Punkt 19999", and its target has to
        // be named although a later item has a link that does not fit.
        items[items.size() * 3 / 4]->Data()->Link = tooLong;
        items[items.size() / 2]->Data()->Target = tooLong;
        items[items.size() - 1]->Data()->LinkID = tooLong;
        const std::string first(items[items.size() / 2]->Caption().view());
        try {
            project.document.WriteBinaryProject(FormatBinaryV11);
            ADD_FAILURE() << shape;
        } catch (const FormatError& error) {
            EXPECT_NE(std::string(error.what()).find("das Ziel des Men\xFCpunkts \"" + first + "\""),
                      std::string::npos)
                << error.what();
        }
    }
}

TEST(BinaryFormat, V11KeepsDepth256AndRefusesDeeperItems) {
    ProjectDocument project;
    MenuItem* item = &project.tree.Root();
    // The deepest item gets the level byte 255; one level more would need 256, which does not fit
    // into a byte.
    for (int depth = 1; depth <= 256; ++depth) {
        item = &project.add(*item, "E" + std::to_string(depth));
    }
    const std::string bytes = project.document.WriteBinaryProject(FormatBinaryV11);
    ProjectDocument loaded;
    readInto(loaded, bytes);
    EXPECT_EQ(loaded.outline(), project.outline());

    // After the loop, item is the one at depth 256, so its new child is at 257.
    project.add(*item, "Zu tief");
    try {
        project.document.WriteBinaryProject(FormatBinaryV11);
        ADD_FAILURE();
    } catch (const FormatError& error) {
        EXPECT_NE(std::string(error.what()).find("\"Zu tief\" liegt in Ebene 257"), std::string::npos)
            << error.what();
    }
    // V1.0 keeps only two levels anyway.
    EXPECT_NO_THROW(project.document.WriteBinaryProject(FormatBinaryV10));
}

// A load reads a binary project's longer texts where they lie in the file's bytes, which the tree
// keeps; the next load into the same document replaces them. Under ASan a text left pointing into
// the bytes of the load before shows.
TEST(BinaryFormat, ReadProjectFileLeavesLongTextsInTheBytesTheTreeKeeps) {
    ProjectDocument project;
    const std::string caption(40, 'c');
    project.top(caption, "unterordner/eine-lange-seite.htm");
    const std::string saved = project.document.WriteBinaryProject(FormatBinaryV11);
    ProjectDocument loaded;
    // The second round loads into the same document, whose texts still lie in the first buffer.
    // Replacing them must not read from that buffer once it has been freed.
    for (int load = 0; load < 2; ++load) {
        FileBytes file{std::make_unique<char[]>(saved.size()), saved.size()};
        std::copy(saved.begin(), saved.end(), file.data.get());
        // Taken before the move, which leaves file.data empty. Moving a unique_ptr hands over the
        // same block, so the address still marks where the bytes lie afterwards.
        const char* const begin = file.data.get();
        int format = 0;
        loaded.document.NewDocument();
        loaded.document.ReadProjectFile(std::move(file), format, noCompanions);
        EXPECT_EQ(format, FormatBinaryV11);
        // The count includes the root.
        ASSERT_EQ(loaded.tree.Count(), 2);
        const MenuItem& item = *loaded.tree.Root().Child(0);
        EXPECT_EQ(item.Caption(), caption);
        EXPECT_EQ(item.Data()->Link, "unterordner/eine-lange-seite.htm");
        // std::less orders pointers into unrelated blocks too, for which a plain < gives no
        // specified result. That matters when the caption was copied elsewhere, the very failure
        // this check looks for.
        const std::less<const char*> before;
        const char* const text = item.Caption().view().data();
        // The caption must start inside the loaded bytes, at or after begin and before their end.
        EXPECT_TRUE(!before(text, begin) && before(text, begin + saved.size())) << load;
    }
}

TEST(BinaryFormat, TextsOf65535BytesFit) {
    ProjectDocument project;
    // The largest length that 16 bits can hold; one byte more is refused, as the test with 65536
    // shows.
    const std::string longest(65535, 'y');
    project.top(longest, longest);
    project.document.Variables().Add("V", longest, false);
    // A V1.0 value is measured after flattening: CR LF becomes one blank.
    project.document.Variables().Add("W", std::string(65533, 'z') + "\r\n\n", false);
    const std::string bytes = project.document.WriteBinaryProject(FormatBinaryV10);
    ProjectDocument loaded;
    readInto(loaded, bytes);
    EXPECT_EQ(loaded.tree.Root().Child(0)->Caption(), longest);
    EXPECT_EQ(loaded.document.Variables().Entry(0).Data.Value, longest);
    // Unflattened, the value has 65533 + 3 = 65536 bytes and would be refused. Flattened it has
    // 65534: the CR LF gives one blank, and the last LF adds nothing.
    EXPECT_EQ(loaded.document.Variables().Entry(1).Data.Value.size(), 65534u);
}

} // namespace
