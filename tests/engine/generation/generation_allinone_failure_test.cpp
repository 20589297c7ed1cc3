// Failures while a large all-in-one file is built in parts on several threads: the generation
// stops with the message of a single-threaded build, and the file it would replace stays as it was.
#include "generationfixture.h"

#include "atomicfile.h"

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class AllInOneFailure : public GenerationFixture {
protected:
    // 40 top items with 1,000 children each: enough to be built in parts wherever two cores run.
    AllInOneFailure() {
        writeSet("set", {{"template.ini", "[Main]\nall_in_one=1\n[Level]\nLevel0=t\nLevel1=s\n"},
                         {"Header.txt", "<h>"},
                         {"Footer.txt", "</h>"},
                         {"t_MPOpen.txt", "<o $Linkname$>"},
                         {"t_SubMenuEnd.txt", "</o>"},
                         {"s_MenuPoint.txt", "<p $Linkname$ $LinkID$>"}});
        for (int top = 1; top <= 40; ++top) {
            MenuItem& item = addItem(tree.Root(), "T" + std::to_string(top));
            for (int child = 1; child <= 1000; ++child) {
                addItem(item, "C" + std::to_string(child));
            }
        }
        useSet("set");
        // Known content in the target lets the failure tests tell an untouched file from one that
        // was emptied or partly written.
        temp.write("out/menu.htm", "old");
    }
};

} // namespace

TEST_F(AllInOneFailure, ASnippetThatCannotBeReadStopsTheFileAndKeepsTheOldOne) {
    const fs::path snippet = temp / "templates" / "set" / "s_MenuPoint.txt";
    fs::remove(snippet);
    // A dangling link keeps the name in the folder while opening it fails. Removing the snippet
    // alone would not do, because a set may leave snippets out, as this one does with its
    // separators.
    ASSERT_EQ(::symlink("nowhere", snippet.c_str()), 0);
    document.Generate();
    // Every part needs this snippet, so several threads may fail, yet only one message may be
    // shown.
    ASSERT_EQ(host.messages.size(), 1u);
    const std::string expectedStart = "Die Datei " + snippet.string() + " konnte nicht gelesen werden: ";
    EXPECT_EQ(host.messages[0].substr(0, expectedStart.size()), expectedStart) << host.messages[0];
    EXPECT_EQ(outputFiles(), std::vector<std::string>{"menu.htm"}); // no temporary file left
    EXPECT_EQ(readOutput("menu.htm"), "old");
}

TEST_F(AllInOneFailure, AFileThatCannotBeWrittenIsReportedAndKeepsTheOldOne) {
    SetAtomicWriteFaultForTesting([](const fs::path& target) { return target.filename() == "menu.htm"; });
    document.Generate();
    // The fault hook outlives the call, so it is cleared before the first ASSERT, which could
    // leave the test early and let the fault reach later tests.
    SetAtomicWriteFaultForTesting({});
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].find("menu.htm konnte nicht geschrieben werden"), std::string::npos)
        << host.messages[0];
    EXPECT_EQ(outputFiles(), std::vector<std::string>{"menu.htm"});
    EXPECT_EQ(readOutput("menu.htm"), "old");
}

TEST_F(AllInOneFailure, TheFileBuiltInPartsHoldsEveryItemInMenuOrder) {
    document.Generate();
    ASSERT_EQ(host.messages, std::vector<std::string>{});
    std::vector<std::string> lines{"<h>"};
    for (int top = 1; top <= 40; ++top) {
        lines.push_back("<o T" + std::to_string(top) + ">");
        for (int child = 1; child <= 1000; ++child) {
            // The link ID joins the positions of the parent and the child, so child 7 of top item
            // 3 gives child3,7.
            lines.push_back("<p C" + std::to_string(child) + " child" + std::to_string(top) + "," +
                            std::to_string(child) + ">");
        }
        lines.push_back("</o>");
    }
    lines.push_back("</h>");
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing both texts, each 40 * 1002 + 2 =
    // 40,082 lines long.
    EXPECT_TRUE(readOutput("menu.htm") == crlf(lines));
}
