// Generation with prepared item snippets against generation that substitutes every snippet step
// by step: random menus over random template sets give the same files, byte for byte.
#include "generationfixture.h"
#include "preparedsnippet.h"
#include "randomplaceholdertext.h"

namespace {

class GenerationPreparedTest : public GenerationFixture {
protected:
    // Generates random menus over random sets with prepared snippets and step by step, and
    // expects the same files; in every other round a UTF-8 set when someInUtf8.
    void compareRounds(bool someInUtf8);

    // Reads every output file and empties the folder for the next generation.
    std::map<std::string, std::string> takeOutput() {
        std::map<std::string, std::string> files;
        for (const std::string& name : outputFiles()) {
            files[name] = readOutput(name);
            std::filesystem::remove(output(name));
        }
        return files;
    }

    std::string randomText(std::size_t maxPieces) { return random.text(maxPieces, true); }

    // Values that join their neighbours into placeholders, or hold one, or cannot join anything.
    std::string randomValue() {
        static const std::vector<std::string> values{"",     "k",    "ID",     "Lin", "nk",     "name",
                                                     "Href", "  ",   "K",      "$",   "$Link$", "a b",
                                                     "\r\n", "\xE4", "LinkID", "\"&<"};
        std::string value = values[pick(values.size())];
        return pick(3) == 0 ? value + values[pick(values.size())] : value;
    }

    void addRandomChildren(MenuItem& parent, int depth) {
        const std::size_t count = depth == 0 ? 1 + pick(4) : pick(4);
        for (std::size_t index = 0; index < count && depth < 4; ++index) {
            MenuItem& item = addItem(parent, randomValue(), randomValue(), randomValue());
            addRandomChildren(item, depth + 1);
        }
    }

    std::size_t pick(std::size_t count) { return random.pick(count); }

    RandomPlaceholderText random{1515, PlaceholderFragments({"$CurrentFilename$", "$FileName$", "<li>"})};
};

// The same with the set's own placeholders and line conditions among the pieces, in sets that
// write Windows-1252 and sets that write UTF-8.
class GenerationPreparedSetPlaceholdersTest : public GenerationPreparedTest {
protected:
    GenerationPreparedSetPlaceholdersTest() {
        random = RandomPlaceholderText{
            2626,
            PlaceholderFragments({"$LinkAttr$", "$linkidhrefattr$", "$SubMenuHrefAttr$", "$LinknameAttr$",
                                  "$TargetAttr$", "$AriaCurrent$", "$IfSet:Link$", "$IfEmpty:Linkname$",
                                  "$ifset:LinkTarget$", "$IfSet:LinkAttr$", "$IfEmpty:TargetAttr$",
                                  "$IfSet:AriaCurrent$", "$IfSet:Unknown$", "$IfSet:", "Attr$", "<li>"})};
    }
};

} // namespace

TEST_F(GenerationPreparedTest, RandomMenusAndSetsGiveTheSameFilesAsTheStepByStepPath) {
    compareRounds(false);
}

TEST_F(GenerationPreparedSetPlaceholdersTest, RandomMenusAndSetsGiveTheSameFilesAsTheStepByStepPath) {
    compareRounds(true);
}

void GenerationPreparedTest::compareRounds(bool someInUtf8) {
    for (int round = 0; round < 150; ++round) {
        const std::string setName = "set" + std::to_string(round);
        std::map<std::string, std::string> files{
            {"template.ini", std::string("[Main]\nall_in_one=") + (round % 3 == 0 ? "1" : "0") +
                                 "\nMaxLevel=" + std::to_string(1 + pick(4)) +
                                 (someInUtf8 && round % 2 == 0 ? "\nEncoding=UTF-8" : "") +
                                 "\n[Level]\nLevel0=a\nLevel1=b\n"},
            {"Header.txt", randomText(4) + "\r\n" + randomText(4)},
            {"Footer.txt", randomText(3)}};
        for (const char* prefix : {"a", "b"}) {
            for (const char* kind :
                 {"_MenuPoint.txt", "_MPOpen.txt", "_MPParent.txt", "_SubMenuEnd.txt", "_Separator.txt"}) {
                std::string snippet = randomText(6);
                for (std::size_t line = pick(3); line > 0; --line) {
                    snippet += "\r\n" + randomText(6);
                }
                files[std::string(prefix) + kind] = snippet;
            }
        }
        writeSet(setName, files);
        document.NewDocument();
        addRandomChildren(tree.Root(), 0);
        useSet(setName);

        document.Generate();
        const std::map<std::string, std::string> preparedFiles = takeOutput();
        SetSnippetPreparationForTesting(false);
        document.Generate();
        SetSnippetPreparationForTesting(true);
        const std::map<std::string, std::string> stepByStepFiles = takeOutput();

        ASSERT_FALSE(preparedFiles.empty()) << "round " << round;
        ASSERT_EQ(preparedFiles, stepByStepFiles) << "round " << round;
    }
    EXPECT_TRUE(host.messages.empty());
}
