// The one large file of an all-in-one set built in parts (one top item each, on several threads)
// is byte for byte the file built in one piece, separators between the parts included, through
// either sink.
#include "generationfixture.h"

#include "menufilesink.h"
#include "menugeneration.h"
#include "parallelphases.h"

namespace {

constexpr int kTopItems = 40;
constexpr int kChildren = 1000;

class AllInOneParts : public GenerationFixture {
protected:
    // 40 top items with 1,000 children each: large enough to be built in parts wherever two
    // cores run. Separators at both levels and a file-wide placeholder in every part.
    AllInOneParts() {
        writeSet("set", {{"template.ini", "[Main]\nall_in_one=1\n[Level]\nLevel0=t\nLevel1=s\n"},
                         {"Header.txt", "<h $CurrentFilename$>"},
                         {"Footer.txt", "</h $Title$>"},
                         {"t_MPOpen.txt", "<o $Linkname$>\r\n<o2 $LinkID$>"},
                         {"t_SubMenuEnd.txt", "</o $Title$>"},
                         {"t_Separator.txt", "<top-separator>\r\n<top-separator 2>"},
                         {"s_MenuPoint.txt", "<p $Linkname$ $LinkID$>"},
                         {"s_Separator.txt", "<sub-separator>"}});
        for (int top = 1; top <= kTopItems; ++top) {
            MenuItem& item = addItem(tree.Root(), "T" + std::to_string(top));
            for (int child = 1; child <= kChildren; ++child) {
                addItem(item, "C" + std::to_string(child));
            }
        }
        document.SetStringValue(1, "title");
        useSet("set");
    }

    ~AllInOneParts() override { SetLargeFilePartsForTesting(true); }

    static std::string expectedFile() {
        std::vector<std::string> lines{"<h menu.htm>"};
        for (int top = 1; top <= kTopItems; ++top) {
            const std::string id = "child" + std::to_string(top);
            lines.push_back("<o T" + std::to_string(top) + ">");
            lines.push_back("<o2 " + id + ">");
            for (int child = 1; child <= kChildren; ++child) {
                lines.push_back("<p C" + std::to_string(child) + " " + id + "," + std::to_string(child) +
                                ">");
                if (child < kChildren) {
                    lines.push_back("<sub-separator>");
                }
            }
            lines.push_back("</o title>");
            if (top < kTopItems) {
                lines.push_back("<top-separator>");
                lines.push_back("<top-separator 2>");
            }
        }
        lines.push_back("</h title>");
        return crlf(lines);
    }

    // Generates into sink with the parts allowed or not; the number of parts built.
    std::size_t generate(MenuFileSink& sink, bool parts) {
        SetLargeFilePartsForTesting(parts);
        MenuGeneration run(document);
        EXPECT_TRUE(run.Run(sink));
        EXPECT_EQ(host.messages, std::vector<std::string>{});
        return run.PartsBuilt();
    }

    bool partsPossible() const { return ThreadsFor(static_cast<std::size_t>(tree.Count()), 16384, 64) > 1; }
};

TEST_F(AllInOneParts, TheFileWrittenInPartsIsTheFileBuiltInOnePiece) {
    if (!partsPossible()) {
        GTEST_SKIP() << "this process may run on one processor only: the file is never built in parts";
    }
    FileSystemMenuSink files(host);
    ASSERT_EQ(generate(files, false), 0u);
    const std::string onePiece = readOutput("menu.htm");
    ASSERT_TRUE(onePiece == expectedFile());

    // The header, each top item and the footer.
    EXPECT_EQ(generate(files, true), static_cast<std::size_t>(kTopItems + 2));
    EXPECT_TRUE(readOutput("menu.htm") == onePiece);
    EXPECT_EQ(outputFiles(), std::vector<std::string>{"menu.htm"});
}

TEST_F(AllInOneParts, TheMemorySinkJoinsThePartsInOrder) {
    if (!partsPossible()) {
        GTEST_SKIP() << "this process may run on one processor only: the file is never built in parts";
    }
    MemoryMenuSink onePiece;
    ASSERT_EQ(generate(onePiece, false), 0u);
    MemoryMenuSink parts;
    EXPECT_EQ(generate(parts, true), static_cast<std::size_t>(kTopItems + 2));
    ASSERT_EQ(onePiece.Files().size(), 1u);
    ASSERT_EQ(parts.Files().size(), 1u);
    EXPECT_TRUE(onePiece.Files()[0].Bytes == expectedFile());
    EXPECT_TRUE(parts.Files()[0].Bytes == onePiece.Files()[0].Bytes);
    EXPECT_EQ(parts.Files()[0].Target, output("menu.htm"));
    EXPECT_EQ(parts.Files()[0].Open, nullptr);
}

} // namespace
