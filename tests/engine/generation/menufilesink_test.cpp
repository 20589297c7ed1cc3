// Generation into memory: the same bytes as the files, nothing written, every file or one chosen.
#include "generationerror.h"
#include "generationfixture.h"
#include "menufilesink.h"

namespace {

// Runs a generation into a MemoryMenuSink and compares what the sink keeps with what the same
// document writes to disk. generateInto hands the sink to document.Generate and returns its files
// by name; the tests hold that map against readOutput after a plain Generate, or against the map
// of an unfiltered sink. The tree, document and host belong to the fixture, so a changed template
// or setting lasts for every later generation in that test. The parts test at the end needs no
// fixture and feeds PutInParts directly.
class MemorySinkTest : public GenerationFixture {
protected:
    void SetUp() override { useThreeFileExample(); }

    // The files of the generation into sink, by file name.
    std::map<std::string, std::string> generateInto(MemoryMenuSink& sink) {
        // EXPECT, because ASSERT cannot be used in a function that returns a value; after a failed
        // generation the map still holds whatever the sink kept.
        EXPECT_TRUE(document.Generate(sink));
        std::map<std::string, std::string> files;
        for (const MemoryMenuFile& file : sink.Files()) {
            // The map sorts by name and drops the folder, so the order of the files and their full
            // targets have to be checked on sink.Files().
            files[file.Target.filename().string()] = file.Bytes;
        }
        return files;
    }
};

TEST_F(MemorySinkTest, EveryFileHasTheBytesOfTheFileSystemAndNothingIsWritten) {
    MemoryMenuSink all;
    const auto files = generateInto(all);
    // Has to come before the plain Generate below, which fills the folder.
    EXPECT_EQ(outputFiles(), std::vector<std::string>{});
    ASSERT_EQ(all.Files().size(), 3u);
    EXPECT_EQ(all.Files()[0].Target, output("menu.htm"));
    EXPECT_EQ(all.Files()[0].Open, nullptr);
    // Child counts from 0, so Child(1) is B, whose file is menu_child2.htm.
    EXPECT_EQ(all.Files()[1].Open, tree.Root().Child(1));
    EXPECT_EQ(all.Files()[2].Open, tree.Root().Child(2));

    document.Generate();
    EXPECT_EQ(outputFiles(), (std::vector<std::string>{"menu.htm", "menu_child2.htm", "menu_child3.htm"}));
    for (const auto& [name, bytes] : files) {
        EXPECT_EQ(bytes, readOutput(name)) << name;
    }
}

TEST_F(MemorySinkTest, OneFileByNameOrByOpenItem) {
    MemoryMenuSink all;
    const auto files = generateInto(all);
    const MenuItem* b = tree.Root().Child(1);
    const MenuItem* c = tree.Root().Child(2);
    struct Case {
        MemoryMenuSink sink;
        std::vector<std::string> names;
    };
    std::vector<Case> cases;
    cases.push_back({MemoryMenuSink::ForFileName("menu.htm"), {"menu.htm"}});
    cases.push_back({MemoryMenuSink::ForFileName("menu_child3.htm"), {"menu_child3.htm"}});
    // A name that matches no file is no failure: Generate still returns true and the sink stays
    // empty.
    cases.push_back({MemoryMenuSink::ForFileName("menu_child9.htm"), {}});
    cases.push_back({MemoryMenuSink::ForFileName("MENU.HTM"), {}});
    cases.push_back({MemoryMenuSink::ForOpenItem(nullptr), {"menu.htm"}});
    cases.push_back({MemoryMenuSink::ForOpenItem(b), {"menu_child2.htm"}});
    cases.push_back({MemoryMenuSink::ForOpenItem(c), {"menu_child3.htm"}});
    // A has no children, so no file opens it; the sink must not fall back to the main file.
    cases.push_back({MemoryMenuSink::ForOpenItem(tree.Root().Child(0)), {}});
    for (Case& one : cases) {
        const auto chosen = generateInto(one.sink);
        std::vector<std::string> names;
        for (const auto& [name, bytes] : chosen) {
            names.push_back(name);
            EXPECT_EQ(bytes, files.at(name)) << name;
        }
        EXPECT_EQ(names, one.names);
    }
    EXPECT_EQ(outputFiles(), std::vector<std::string>{});
}

TEST_F(MemorySinkTest, AllInOneSetGivesTheMainFileAsTheFileOfEveryItem) {
    temp.write("templates/worked/template.ini",
               "[Main]\r\nall_in_one=1\r\n[Level]\r\nLevel0=top\r\nLevel1=sub\r\n");
    auto main = MemoryMenuSink::ForOpenItem(nullptr);
    const auto files = generateInto(main);
    ASSERT_EQ(files.size(), 1u);
    document.Generate();
    EXPECT_EQ(files.at("menu.htm"), readOutput("menu.htm"));
    // With all_in_one=1 B is opened inside menu.htm, whose open item is null, so a sink asking for
    // B gets nothing.
    auto sub = MemoryMenuSink::ForOpenItem(tree.Root().Child(1));
    EXPECT_TRUE(generateInto(sub).empty());
}

TEST_F(MemorySinkTest, FailuresAreReportedAndGiveNoFile) {
    struct Case {
        const char* what;
        std::function<void()> spoil;
        std::string message;
    };
    // Each case keeps the fault of the one before: the file name is checked first.
    const std::vector<Case> cases{
        {"no level entries",
         [&] { temp.write("templates/worked/template.ini", "[Main]\r\nall_in_one=0\r\n"); },
         "Es wurden keine Levelvorlagen angegeben"},
        {"no file name", [&] { document.SetSetting(ThwHTML::kSettingFilename, ""); },
         "Kein Dateiname zum Speichern angegeben"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        one.spoil();
        // The host collects messages across generations; without this the second case would also
        // see the first one's message.
        host.messages.clear();
        MemoryMenuSink sink;
        EXPECT_FALSE(document.Generate(sink));
        EXPECT_TRUE(sink.Files().empty());
        EXPECT_EQ(host.messages, std::vector<std::string>{one.message});
    }
}

} // namespace

namespace {

// A file of many parts, built on several threads: the memory sink keeps the parts in order, and
// of several parts that fail it throws the first in order, as a file written part after part
// stops there, keeping nothing of the file.
TEST(MemorySinkParts, JoinsThePartsInOrderAndThrowsTheFirstFailureInOrder) {
    constexpr std::size_t kParts = 200;
    // Each part carries its own index, so a lost, doubled or swapped part changes the joined text,
    // which starts <0><1><2>.
    const auto part = [](std::size_t index) { return "<" + std::to_string(index) + ">"; };
    MemoryMenuSink sink;
    sink.PutInParts({{"menu.htm", {}}, kParts, 4, part});
    std::string expected;
    for (std::size_t index = 0; index < kParts; ++index) {
        expected += part(index);
    }
    ASSERT_EQ(sink.Files().size(), 1u);
    EXPECT_EQ(sink.Files()[0].Bytes, expected);
    EXPECT_EQ(sink.Files()[0].Target, "menu.htm");

    MemoryMenuSink failing;
    const auto failAt = [&part](std::size_t index) {
        // Two parts fail, and on four threads either may fail first in time; part 37 has to be the
        // one thrown in any case.
        if (index == 37 || index == 150) {
            throw GenerationError("part " + std::to_string(index));
        }
        return part(index);
    };
    try {
        failing.PutInParts({{"menu.htm", {}}, kParts, 4, failAt});
        ADD_FAILURE() << "no failure thrown";
    } catch (const GenerationError& failure) {
        EXPECT_STREQ(failure.what(), "part 37");
    }
    EXPECT_TRUE(failing.Files().empty());
}

} // namespace
