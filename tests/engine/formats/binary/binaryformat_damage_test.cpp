// Damaged binary projects: a length that no longer fits its text makes the reader take the
// following records into one text, with their NULs; such a file is refused with a message, never
// loaded silently, while every byte a save keeps (control characters included) loads.
#include "projectdocument.h"
#include "tempdir.h"
#include "textfile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Home, then five more top items with sub-items: short records, so that any run of bytes covers
// lengths and level bytes.
std::string shopBytes() {
    ProjectDocument project;
    project.top("Home", "index.htm");
    for (const char* caption : {"Alpha", "Beta", "Gamma", "Delta", "Epsilon"}) {
        MenuItem& item = project.top(caption, std::string(caption) + ".htm", "inhalt");
        project.add(item, std::string(caption) + " 1", "eins.htm");
        project.add(item, std::string(caption) + " 2", "zwei.htm");
    }
    project.document.Variables().Add("Logo", "logo.gif", false);
    return project.document.WriteBinaryProject(FormatBinaryV11);
}

struct Loaded {
    std::vector<std::string> messages;
    std::string rootCaption;
};

Loaded load(const TempDir& folder, const std::string& bytes) {
    const auto path = folder.write("menu.pvb", bytes);
    ProjectDocument project;
    int format = 0;
    project.document.LoadProject(path, format);
    return {project.host.messages, project.tree.Root().Caption().str()};
}

} // namespace

TEST(BinaryDamage, ALinkThatSwallowsTheNextRecordsIsRefusedNamingTheItem) {
    std::string bytes = shopBytes();
    // Header (6), block count (4), "Home" with its length (6): the link's length at 16.
    ASSERT_EQ(bytes.substr(16, 2), std::string("\x09\x00", 2));
    bytes[16] = 60;
    TempDir folder;
    const Loaded loaded = load(folder, bytes);
    EXPECT_EQ(loaded.messages,
              std::vector<std::string>{"menu.pvb: Die Datei ist besch\xE4"
                                       "digt: der Link des Men\xFC"
                                       "punkts \"Home\" enth\xE4lt ein Nullzeichen, das kein gespeichertes "
                                       "Projekt enth\xE4lt. Das Projekt wurde nicht geladen."});
    EXPECT_NE(loaded.rootCaption, "menu.pvb");
}

TEST(BinaryDamage, FortyGarbledBytesInTheTreeNeverLoadSilently) {
    const std::string good = shopBytes();
    TempDir folder;
    ASSERT_TRUE(load(folder, good).messages.empty());
    // A fixed sequence of garbage, so that a failure can be run again.
    std::uint32_t state = 12345;
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return static_cast<char>(state >> 24);
    };
    const std::size_t treeEnd = 10 + (static_cast<std::size_t>(static_cast<unsigned char>(good[6])) |
                                      static_cast<std::size_t>(static_cast<unsigned char>(good[7])) << 8);
    for (int round = 0; round < 200; ++round) {
        std::string bytes = good;
        const std::size_t start = 10 + (state % (treeEnd - 10 - 40));
        for (std::size_t at = start; at < start + 40; ++at) {
            bytes[at] = next();
        }
        const Loaded loaded = load(folder, bytes);
        EXPECT_FALSE(loaded.messages.empty()) << "round " << round << " at " << start;
        EXPECT_NE(loaded.rootCaption, "menu.pvb") << "round " << round;
    }
}

TEST(BinaryDamage, ControlCharactersASaveKeepsLoadAgain) {
    ProjectDocument project;
    MenuItem& item = project.top("Zeile 1\r\nZeile 2\t\x01\x1F", "a\x02.htm", "\x1B");
    project.add(item, "Kind", "");
    TempDir folder;
    const auto path = folder.path() / "steuer.pvb";
    ASSERT_TRUE(project.document.SaveProject(path, FormatBinaryV11));
    ProjectDocument loaded;
    int format = 0;
    loaded.document.LoadProject(path, format);
    EXPECT_TRUE(loaded.host.messages.empty());
    EXPECT_EQ(loaded.outline(), project.outline());
    EXPECT_EQ(loaded.tree.Root().Caption(), "steuer.pvb");
}
