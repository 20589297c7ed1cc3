// The placeholders a set may use besides the classic ones: values made fit for an attribute, an
// attribute written only when set, the entry of the file being written, and line conditions.
#include "generationfixture.h"

namespace {

// The Attr placeholders escape by kind: in a link a blank becomes %20, a quote %22 and "&" becomes
// "&amp;", while captions and targets get entities such as "&quot;". The plain $Linkname$ beside
// them stays raw.
TEST_F(GenerationFixture, AttributeValuesAreEscapedAndATargetIsWrittenOnlyWhenSet) {
    // $TargetAttr$ brings its own leading blank, so the snippet has none before it and an item
    // without a target leaves no gap.
    writeSet("set",
             {{"template.ini", "[Level]\nLevel0=t\n"},
              {"t_MenuPoint.txt", "<a href=\"$LinkAttr$\"$TargetAttr$ title=\"$LinknameAttr$\">$Linkname$</a>"
                                  "|$LinkIDHrefAttr$"}});
    addItem(tree.Root(), "Tom's \"Bar\" & Grill", "mein ordner/a.php?x=\"1\"&y=2", "inhalt");
    // A target of blanks alone counts as not set, so no target attribute is written.
    addItem(tree.Root(), "Ohne Ziel", "b.htm", "  ");
    addItem(tree.Root(), "Ziel \"x\"", "c.htm", "a\"b");
    useSet("set");
    document.Generate();
    ASSERT_EQ(host.messages, std::vector<std::string>{});
    EXPECT_EQ(
        readOutput("menu.htm"),
        crlf({"<a href=\"mein%20ordner/a.php?x=%221%22&amp;y=2\" target=\"inhalt\" "
              "title=\"Tom&#39;s &quot;Bar&quot; &amp; Grill\">Tom's \"Bar\" & Grill</a>"
              "|mein%20ordner/a.php?x=%221%22&amp;y=2",
              "<a href=\"b.htm\" title=\"Ohne Ziel\">Ohne Ziel</a>|b.htm",
              "<a href=\"c.htm\" target=\"a&quot;b\" title=\"Ziel &quot;x&quot;\">Ziel \"x\"</a>|c.htm"}));
}

// $AriaCurrent$ is filled for the one open item whose sub-menu file is being written, and is empty
// for open items further up the path.
TEST_F(GenerationFixture, TheEntryOfTheSubMenuFileBeingWrittenIsMarkedCurrent) {
    // For a closed parent both link placeholders name its sub-menu file. For an open item
    // $LinkIDHrefAttr$ leads one file up, while $SubMenuHrefAttr$ still names the item's own file:
    // A in its own file gives menu.htm and menu_child1.htm.
    writeSet("set",
             {{"template.ini", "[Level]\nLevel0=t\n"},
              {"t_MenuPoint.txt", "$Linkname$"},
              {"t_MPParent.txt", "$Linkname$ $LinkIDHrefAttr$ $SubMenuHrefAttr$"},
              {"t_MPOpen.txt",
               "[<a href=\"$LinkAttr$\"$AriaCurrent$>$Linkname$</a> $LinkIDHrefAttr$ $SubMenuHrefAttr$"},
              {"t_SubMenuEnd.txt", "]"}});
    MenuItem& a = addItem(tree.Root(), "A", "a.htm");
    MenuItem& a1 = addItem(a, "A1", "a1.htm");
    // This child gives A1 a file of its own. The name lists the positions on the path: A is child
    // 1 and A1 is child 1 of A, hence menu_child1,1.htm.
    addItem(a1, "A11", "a11.htm");
    addItem(tree.Root(), "B", "b.htm");
    useSet("set");
    document.Generate();
    ASSERT_EQ(host.messages, std::vector<std::string>{});
    // The file-to-file link, then the item's own sub-menu file.
    EXPECT_EQ(readOutput("menu.htm"), crlf({"A menu_child1.htm menu_child1.htm", "B"}));
    EXPECT_EQ(readOutput("menu_child1.htm"),
              crlf({"[<a href=\"a.htm\" aria-current=\"page\">A</a> menu.htm menu_child1.htm",
                    "A1 menu_child1,1.htm menu_child1,1.htm", "]", "B"}));
    // A is open on the path, but the file is A1's.
    EXPECT_EQ(readOutput("menu_child1,1.htm"),
              crlf({"[<a href=\"a.htm\">A</a> menu.htm menu_child1.htm",
                    "[<a href=\"a1.htm\" aria-current=\"page\">A1</a> menu_child1.htm menu_child1,1.htm",
                    "A11", "]", "]", "B"}));
}

TEST_F(GenerationFixture, LineConditionsKeepOrEmptyALineByAnItemValueASettingOrAVariable) {
    // A condition that holds is removed from its line; one that fails empties the line but keeps
    // the line break, so the number of lines stays the same. "Nobody" is neither a setting nor a
    // variable here, so its condition is left as text.
    writeSet("set", {{"template.ini", "[Level]\nLevel0=t\n"},
                     {"Header.txt", "$IfSet:Font$font: $Font$;\n"
                                    "$ifset:title$title: $Title$;\n"
                                    "$IfEmpty:Font$font: default;\n"
                                    "$IfSet:Own$own: $Own$;\n"
                                    "$IfSet:Blank$blank: $Blank$;\n"
                                    "$IfSet:Nobody$ stays"},
                     {"t_MenuPoint.txt", "<li>\n"
                                         "$IfSet:Link$<a href=\"$LinkAttr$\"$TargetAttr$>$Linkname$</a>\n"
                                         "$IfEmpty:Link$<span>$Linkname$</span>\n"
                                         "$IfSet:Link$$IfSet:Own$own link\n"
                                         "</li>"}});
    addItem(tree.Root(), "A", "a.htm");
    // The empty link turns the conditions round for B: the span line stays and both $IfSet:Link$
    // lines become empty. The line with two conditions needs both to hold, so "own link" appears
    // for A alone.
    addItem(tree.Root(), "B", "");
    document.SetStringValue(1, "T");
    document.Variables().Add("Own", "mine", false);
    // A value of blanks and line breaks counts as empty, so the $IfSet:Blank$ line is dropped.
    document.Variables().Add("Blank", " \r\n ", false);
    useSet("set");
    document.Generate();
    ASSERT_EQ(host.messages, std::vector<std::string>{});
    EXPECT_EQ(readOutput("menu.htm"),
              crlf({"", "title: T;", "font: default;", "own: mine;", "", "$IfSet:Nobody$ stays", //
                    "<li>", "<a href=\"a.htm\">A</a>", "", "own link", "</li>",                  //
                    "<li>", "", "<span>B</span>", "", "</li>"}));
}

TEST_F(GenerationFixture, ASetWithoutTheNewPlaceholdersLeavesTheirNamesInValuesAlone) {
    writeSet("set", {{"template.ini", "[Level]\nLevel0=t\n"},
                     {"Header.txt", "$Title$"},
                     {"t_MenuPoint.txt", "$Linkname$ $Link$"}});
    // The snippets use only classic placeholders, so the newer names arrive through values alone
    // and must come out byte for byte, neither replaced nor taken as a line condition.
    addItem(tree.Root(), "$IfSet:Title$ $TargetAttr$ $AriaCurrent$", "$LinkAttr$ x");
    document.SetStringValue(1, "$IfEmpty:Font$ $LinknameAttr$");
    useSet("set");
    document.Generate();
    ASSERT_EQ(host.messages, std::vector<std::string>{});
    EXPECT_EQ(readOutput("menu.htm"), crlf({"$IfEmpty:Font$ $LinknameAttr$",
                                            "$IfSet:Title$ $TargetAttr$ $AriaCurrent$ $LinkAttr$ x"}));
}

} // namespace
