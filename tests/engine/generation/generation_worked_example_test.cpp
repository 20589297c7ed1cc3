// The worked example of a generation: the files, their snippet order and hrefs, byte for byte.
#include "generationfixture.h"

namespace {

class WorkedExample : public GenerationFixture {
protected:
    void SetUp() override {
        copyFixtureSet("worked", "worked");
        buildExampleTree();
        useSet("worked");
    }
    void setMain(const std::string& main) {
        temp.write("templates/worked/template.ini", main + "\r\n[Level]\r\nLevel0=top\r\nLevel1=sub\r\n");
    }
};

// The set's header names the variables its VarList declares, the title and a placeholder that is
// none: a document that has not applied the VarList keeps the first two as they stand, an empty
// title gives nothing, and the unknown placeholder stays.
const std::vector<std::string> mainFile{
    "<H menu.htm menu.htm [$Fehlt$] {$Logo$}  $unbekannt$>",
    "T MenuPoint A a.htm",
    "T Separator",
    "T MPParent B menu_child2.htm",
    "T Separator",
    "T MenuPoint C c.htm",
    "<F>",
};

const std::vector<std::string> subMenuFile{
    "<H menu_child2.htm menu.htm [$Fehlt$] {$Logo$}  $unbekannt$>",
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
};

TEST_F(WorkedExample, OneFilePerSubMenu) {
    setMain("[Main]\r\nall_in_one=0\r\nMaxLevel=255");
    document.Generate();
    EXPECT_EQ(host.messages, std::vector<std::string>{});
    EXPECT_EQ(outputFiles(), (std::vector<std::string>{"menu.htm", "menu_child2.htm"}));
    EXPECT_EQ(readOutput("menu.htm"), crlf(mainFile));
    EXPECT_EQ(readOutput("menu_child2.htm"), crlf(subMenuFile));
    EXPECT_EQ(document.SubMenuExt(), ".htm");

    std::vector<std::string> ids;
    tree.ForEachPreOrder([&](MenuItem& item) {
        if (!item.IsRoot()) {
            ids.push_back(item.Data()->LinkID.str());
        }
    });
    EXPECT_EQ(ids, (std::vector<std::string>{"child1", "child2", "child2,1", "child2,2", "child3"}));
}

TEST_F(WorkedExample, AllInOneOpensEverySubMenuInTheMainFile) {
    setMain("[Main]\r\nall_in_one=1");
    document.Generate();
    EXPECT_EQ(host.messages, std::vector<std::string>{});
    std::vector<std::string> expected = subMenuFile;
    expected[0] = mainFile[0];
    expected[3] = "T MPOpen B b.htm"; // the item's own link
    EXPECT_EQ(outputFiles(), std::vector<std::string>{"menu.htm"});
    EXPECT_EQ(readOutput("menu.htm"), crlf(expected));
}

TEST_F(WorkedExample, MaxLevelZeroWritesNoSubMenus) {
    setMain("[Main]\r\nall_in_one=0\r\nMaxLevel=0");
    document.Generate();
    EXPECT_EQ(host.messages, std::vector<std::string>{});
    std::vector<std::string> expected = mainFile;
    expected[3] = "T MenuPoint B b.htm";
    EXPECT_EQ(outputFiles(), std::vector<std::string>{"menu.htm"});
    EXPECT_EQ(readOutput("menu.htm"), crlf(expected));
}

} // namespace
