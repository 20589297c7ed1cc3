// A generation into memory that leaves the document as it is: link IDs worked out for the run
// alone (the same bytes as assigned ones, the records left as they were), and a main file name of
// its own for a document that names none.
#include "generationfixture.h"
#include "menufilenames.h"
#include "menufilesink.h"
#include "menugeneration.h"

namespace {

class RunLinkIdsTest : public GenerationFixture {
protected:
    void SetUp() override {
        // Three levels, and an item without a record above one with a record: its ID is built on
        // an empty one, as AssignLinkIDs builds it.
        useThreeFileExample();
        MenuItem& b1 = *tree.Root().Child(1)->Child(0);
        addItem(b1, "B1a", "b1a.htm");
        addItem(b1, "B1b", "b1b.htm");
        MenuItem& bare = tree.AddChild(*tree.Root().Child(2), "ohne");
        addItem(bare, "unter", "unter.htm");
        tree.ForEachPreOrder([](const MenuItem& item) {
            if (item.Data() != nullptr) {
                item.Data()->LinkID = "alt";
            }
        });
    }

    // Every item's stored link ID, in pre-order.
    std::vector<std::string> storedIds() const {
        std::vector<std::string> ids;
        tree.ForEachPreOrder([&](const MenuItem& item) {
            ids.push_back(item.Data() != nullptr ? item.Data()->LinkID.str() : std::string("-"));
        });
        return ids;
    }
};

TEST_F(RunLinkIdsTest, TheRunsOwnIdsGiveTheBytesOfAssignedOnesAndLeaveTheRecords) {
    const std::vector<std::string> before = storedIds();
    MemoryMenuSink memory;
    MenuGeneration run(document, LinkIdUse::OfTheRun);
    ASSERT_TRUE(run.Run(memory));
    EXPECT_EQ(storedIds(), before);
    EXPECT_EQ(outputFiles(), std::vector<std::string>{});

    ASSERT_TRUE(document.Generate());
    EXPECT_NE(storedIds(), before);
    std::vector<std::string> names;
    for (const MemoryMenuFile& file : memory.Files()) {
        names.push_back(file.Target.filename().string());
        EXPECT_EQ(file.Bytes, readOutput(names.back())) << names.back();
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"menu.htm", "menu_.htm", "menu_child2,1.htm",
                                               "menu_child2.htm", "menu_child3.htm"}));
    EXPECT_EQ(names, outputFiles());
}

TEST_F(RunLinkIdsTest, AnItemsIdOfTheRunIsTheOneAssigned) {
    document.AssignLinkIDs();
    tree.ForEachPreOrder([](const MenuItem& item) {
        const std::string stored = item.Data() != nullptr ? item.Data()->LinkID.str() : std::string();
        EXPECT_EQ(LinkIdOfTheRun(item), stored) << item.Caption().str();
    });
    EXPECT_EQ(LinkIdOfTheRun(*tree.Root().Child(1)->Child(0)->Child(1)), "child2,1,2");
    EXPECT_EQ(LinkIdOfTheRun(*tree.Root().Child(2)->Child(1)->Child(0)), ",1");
}

TEST_F(RunLinkIdsTest, ARunMayNameTheMainFileOfADocumentThatNamesNone) {
    MemoryMenuSink named;
    ASSERT_TRUE(MenuGeneration(document).Run(named));
    document.SetSetting(ThwHTML::kSettingFilename, "");

    MemoryMenuSink unnamed;
    EXPECT_FALSE(MenuGeneration(document, LinkIdUse::OfTheRun).Run(unnamed));
    EXPECT_EQ(host.messages, std::vector<std::string>{"Kein Dateiname zum Speichern angegeben"});
    EXPECT_TRUE(unnamed.Files().empty());

    const std::filesystem::path own = temp / "nirgends" / "menu.htm";
    ASSERT_TRUE(MenuGeneration(document, LinkIdUse::OfTheRun, own.string()).Run(unnamed));
    ASSERT_EQ(unnamed.Files().size(), named.Files().size());
    for (std::size_t index = 0; index < named.Files().size(); ++index) {
        EXPECT_EQ(unnamed.Files()[index].Target, own.parent_path() / named.Files()[index].Target.filename());
        EXPECT_EQ(unnamed.Files()[index].Bytes, named.Files()[index].Bytes);
    }
    EXPECT_FALSE(std::filesystem::exists(own.parent_path()));
    EXPECT_EQ(document.GetSetting(ThwHTML::kSettingFilename), "");
}

} // namespace
