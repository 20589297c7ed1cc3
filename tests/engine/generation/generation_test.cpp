// Generation: placeholders and their order, the sub-menu files and their names, MaxLevel, repeated
// runs, the document's state, and failures that must stop a generation without losing files.
#include "generationfixture.h"

#include "atomicfile.h"

#include <functional>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// One snippet per kind and depth that shows which snippet an item took and its href.
std::map<std::string, std::string> markerSet(const std::string& ini) {
    // The header prints the name of the file it lands in, so an expected text shows which file was
    // written. The set has no t_Separator.txt, so siblings follow each other without a line
    // between them, and with Level0 alone named in the ini, deeper items take the t_ snippets too.
    std::map<std::string, std::string> files{
        {"template.ini", ini}, {"Header.txt", "<$CurrentFilename$>"}, {"Footer.txt", "</>"}};
    // The loop variable is a std::string although the list holds literals, because "t_" + kind
    // would not compile with two char pointers. A line reads kind, caption, href: "MPParent A
    // menu_child1.htm" for a closed sub-menu, and "MenuPoint C0 " with a trailing space for an
    // item without a link.
    for (const std::string kind : {"MenuPoint", "MPOpen", "MPParent"}) {
        files["t_" + kind + ".txt"] = kind + " $Linkname$ $LinkIDHref$";
    }
    files["t_SubMenuEnd.txt"] = "end";
    return files;
}

TEST_F(GenerationFixture, AnEmptyTreeWritesHeaderAndFooter) {
    writeSet("set", markerSet("[Level]\nLevel0=t\n"));
    useSet("set");
    document.Generate();
    EXPECT_EQ(host.messages, std::vector<std::string>{});
    EXPECT_EQ(outputFiles(), std::vector<std::string>{"menu.htm"});
    EXPECT_EQ(readOutput("menu.htm"), crlf({"<menu.htm>", "</>"}));
}

// Sets the template directly instead of calling useSet, which would also set a file name. The
// missing name is noticed before the link IDs are assigned, while a set that cannot be loaded is
// noticed after that step, as the next test shows.
TEST_F(GenerationFixture, WithoutAFileNameNothingHappens) {
    writeSet("set", markerSet("[Level]\nLevel0=t\n"));
    addItem(tree.Root(), "A");
    document.SetSetting(ThwHTML::kSettingTemplate, "set");
    document.Generate();
    EXPECT_EQ(host.messages, std::vector<std::string>{"Kein Dateiname zum Speichern angegeben"});
    EXPECT_EQ(tree.Root().Child(0)->Data()->LinkID, ""); // not even the link IDs
    EXPECT_EQ(outputFiles(), std::vector<std::string>{});
}

TEST_F(GenerationFixture, LinkIDsAreAssignedAlsoWhenTheSetCannotBeLoaded) {
    addItem(addItem(tree.Root(), "A"), "A1");
    useSet("missing");
    document.Generate();
    EXPECT_EQ(host.messages, std::vector<std::string>{"Die Men\xFC"
                                                      "vorlage ist nicht vorhanden."});
    // An ID is "child" followed by the one-based positions from the top level down, joined by
    // commas: the first child of the first item is "child1,1".
    EXPECT_EQ(tree.Root().Child(0)->Child(0)->Data()->LinkID, "child1,1");
    EXPECT_EQ(outputFiles(), std::vector<std::string>{});
}

TEST_F(GenerationFixture, PlaceholdersAreReplacedInOrderWithoutRegardToCase) {
    // An unknown placeholder such as $Nope$ stays as text, while a known one without a value, here
    // $TextColor$, becomes empty. That is why two bars stand side by side in the expected line.
    writeSet("set",
             {{"template.ini", "[Level]\nLevel0=t\n"},
              {"Header.txt", "$Title$|$title$|$TITLE$|$Nope$|$TextColor$|$linkcolor$|$hr$\n"
                             "$FileName$ $currentfilename$ $SubMenuFont$|$Var$|$own$"},
              {"t_MenuPoint.txt", "$Linkname$=$FirstLetter$+$RestLetter$ $LINK$ $LinkTarget$ $LinkID$"}});
    // The three captions cover a long, a one-letter and an empty text: "Start" gives S and tart,
    // "X" gives X and nothing, and "" gives nothing for both. Items without a target leave two
    // spaces between link and ID, so "X=X+ x.htm  child2" is intended.
    addItem(tree.Root(), "Start", "index.htm", "main");
    addItem(tree.Root(), "X", "x.htm");
    addItem(tree.Root(), "", "empty.htm");
    // The letters are split from the raw caption: "$" and "Title$" are no placeholders by
    // themselves and stay, giving "$+Title$". The whole caption put in for $Linkname$ still reads
    // "$Title$" and becomes T.
    addItem(tree.Root(), "$Title$", "t.htm"); // a caption may use the file-wide placeholders
    document.SetStringValue(1, "T");
    document.SetStringValue(4, "Verdana");
    document.SetColor(3, 0x0080FF);                              // red FF, green 80, blue 00
    // Settings are replaced before variables, and variables in list order. By the time $Var$ is
    // expanded, $Title$ has had its turn and stays as text, whereas Own is still to come and turns
    // the $Own$ inside into "mine". The result is "mine and $Title$"; swapping the two Add calls
    // would change it.
    document.Variables().Add("Var", "$Own$ and $Title$", false); // later variable, earlier setting
    document.Variables().Add("Own", "mine", false);
    useSet("set", "page.html");
    document.Generate();
    EXPECT_EQ(host.messages, std::vector<std::string>{});
    EXPECT_EQ(readOutput("page.html"), crlf({
                                           "T|T|T|$Nope$||#FF8000|<hr>",
                                           "page.html page.html Verdana|mine and $Title$|mine",
                                           "Start=S+tart index.htm main child1",
                                           "X=X+ x.htm  child2",
                                           "=+ empty.htm  child3",
                                           "T=$+Title$ t.htm  child4",
                                       }));
}

TEST_F(GenerationFixture, LineBreaksOfSettingsCollapseButThoseOfVariablesStay) {
    // The set has no footer snippet, which is allowed and adds no line. The file is therefore the
    // header line and its closing line break.
    writeSet("set", {{"template.ini", "[Level]\nLevel0=t\n"}, {"Header.txt", "[$Title$][$Own$]"}});
    // The run of three line breaks in the setting shrinks to one, while the two in the variable
    // are kept.
    document.SetStringValue(1, "a\r\n\r\n\r\nb");
    document.Variables().Add("Own", "c\r\n\r\nd", false);
    useSet("set");
    document.Generate();
    EXPECT_EQ(readOutput("menu.htm"), "[a\r\nb][c\r\n\r\nd]\r\n");
}

TEST_F(GenerationFixture, AVariableWithAnEmptyNameStandsForTwoDollarSigns) {
    // The variables page accepts an empty name (one typed as "$$" is stored so); its placeholder
    // is "$" + "" + "$", replaced in list order like any other.
    writeSet("set", {{"template.ini", "[Level]\nLevel0=t\n"}, {"Header.txt", "a$$b $Later$ $Title$$$"}});
    // Traced: $Title$ goes first as a setting, leaving "a$$b $Later$ T$$". Then "$$" becomes
    // "[$Later$]" in both places, and last $Later$ becomes L, giving "a[L]b L T[L]". Were "$$"
    // replaced before the title, it would take the closing dollar of "$Title$$$" and break that
    // placeholder.
    document.SetStringValue(1, "T");
    document.Variables().Add("", "[$Later$]", false);
    document.Variables().Add("Later", "L", false);
    useSet("set");
    document.Generate();
    EXPECT_EQ(host.messages, std::vector<std::string>{});
    EXPECT_EQ(readOutput("menu.htm"), crlf({"a[L]b L T[L]"}));
}

TEST_F(GenerationFixture, AValueHoldingItsOwnPlaceholderEnds) {
    writeSet("set", {{"template.ini", "[Level]\nLevel0=t\n"},
                     {"Header.txt", "$Own$ $Title$"},
                     {"t_MenuPoint.txt", "$Linkname$"}});
    // Each value here contains the placeholder it replaces, and the title even in another case.
    // Inserted text is not searched again for the same placeholder, otherwise the replacement
    // would never end, so one copy stays in the output.
    addItem(tree.Root(), "$Linkname$!");
    document.SetStringValue(1, "[$title$]");
    document.Variables().Add("Own", "<$Own$>", false);
    useSet("set");
    document.Generate();
    EXPECT_EQ(readOutput("menu.htm"), crlf({"<$Own$> [$title$]", "$Linkname$!"}));
}

TEST_F(GenerationFixture, AnItemWithChildrenAtMaxLevelIsAMenuPoint) {
    MenuItem& a = addItem(tree.Root(), "A", "a.htm");
    MenuItem& a1 = addItem(a, "A1", "a1.htm");
    addItem(a1, "Deep", "deep.htm");
    // The set is chosen before its files exist. That works because its files are read when
    // Generate runs, and it lets the second half swap the set under the same name without choosing
    // it again.
    useSet("set");

    writeSet("set", markerSet("[Main]\nMaxLevel=1\n[Level]\nLevel0=t\n"));
    document.Generate();
    EXPECT_EQ(host.messages, std::vector<std::string>{});
    EXPECT_EQ(outputFiles(), (std::vector<std::string>{"menu.htm", "menu_child1.htm"}));
    // A1 has a child but sits at level 1, the deepest allowed, so it is written as a plain menu
    // point with its own link and gets no file menu_child1,1.htm. The open item A links to
    // menu.htm, the file in which it is closed.
    EXPECT_EQ(readOutput("menu_child1.htm"),
              crlf({"<menu_child1.htm>", "MPOpen A menu.htm", "MenuPoint A1 a1.htm", "end", "</>"}));

    // With every sub-menu in one file as well.
    fs::remove_all(temp / "out");
    fs::create_directories(temp / "out");
    writeSet("set", markerSet("[Main]\nMaxLevel=1\nall_in_one=1\n[Level]\nLevel0=t\n"));
    document.Generate();
    EXPECT_EQ(host.messages, std::vector<std::string>{});
    EXPECT_EQ(outputFiles(), std::vector<std::string>{"menu.htm"});
    // With a single file there is no page in which A is closed, so the open item keeps its own
    // link a.htm instead of pointing to menu.htm.
    EXPECT_EQ(readOutput("menu.htm"),
              crlf({"<menu.htm>", "MPOpen A a.htm", "MenuPoint A1 a1.htm", "end", "</>"}));
}

TEST_F(GenerationFixture, TheSubMenuFileOfADepthTwoItemOpensItsWholePath) {
    writeSet("set", markerSet("[Level]\nLevel0=t\n"));
    MenuItem& x = addItem(tree.Root(), "X", "x.htm");
    addItem(tree.Root(), "Other", "o.htm");
    MenuItem& y = addItem(x, "Y", "y.htm");
    addItem(x, "Z", "z.htm");
    MenuItem& n = addItem(y, "N", "n.htm");
    addItem(n, "N1", "n1.htm");
    addItem(addItem(y, "M", "m.htm"), "M1", "m1.htm");
    useSet("set");
    document.Generate();
    EXPECT_EQ(host.messages, std::vector<std::string>{});
    // The list is in byte order: the comma sorts before the dot, so menu_child1,1,1.htm comes
    // before menu_child1,1.htm, and that before menu_child1.htm.
    EXPECT_EQ(outputFiles(),
              (std::vector<std::string>{"menu.htm", "menu_child1,1,1.htm", "menu_child1,1,2.htm",
                                        "menu_child1,1.htm", "menu_child1.htm"}));
    // The path X, Y, N is open, and each open item links to the file one level up, where it is
    // closed: X to menu.htm, Y to menu_child1.htm, N to menu_child1,1.htm. M lies off the path, so
    // it stays closed and links to its own file. The three "end" lines close the levels below N, Y
    // and X, in that order.
    EXPECT_EQ(readOutput("menu_child1,1,1.htm"), crlf({
                                                     "<menu_child1,1,1.htm>",
                                                     "MPOpen X menu.htm",
                                                     "MPOpen Y menu_child1.htm",
                                                     "MPOpen N menu_child1,1.htm",
                                                     "MenuPoint N1 n1.htm",
                                                     "end",
                                                     "MPParent M menu_child1,1,2.htm",
                                                     "end",
                                                     "MenuPoint Z z.htm",
                                                     "end",
                                                     "MenuPoint Other o.htm",
                                                     "</>",
                                                 }));
}

// One row: the fileext setting, the main file's name and the sub-menu file expected from the two.
struct ExtensionCase {
    const char* fileExt;
    const char* mainFile;
    const char* subMenuFile;
};

TEST_F(GenerationFixture, TheSubMenuExtensionComesFromTheSettingOrTheMainFile) {
    writeSet("set", markerSet("[Level]\nLevel0=t\n"));
    addItem(addItem(tree.Root(), "A"), "A1");
    // A setting with an extension wins, with or without its leading dot. An empty one falls back
    // to the main file's last extension, so nav.page.html gives nav.page_child1.html, with just
    // ".html" cut from the base name. A lone "." counts as no extension.
    const ExtensionCase cases[] = {
        {"shtml", "menu.htm", "menu_child1.shtml"},
        {".shtml", "menu.htm", "menu_child1.shtml"},
        {"", "menu.htm", "menu_child1.htm"},
        {"", "nav.page.html", "nav.page_child1.html"},
        {"", "menu", "menu_child1"},
        {".", "menu", "menu_child1"},
        {"txt", "menu", "menu_child1.txt"},
    };
    for (const ExtensionCase& row : cases) {
        // The folder is emptied for each row, as files left by the previous extension would show
        // up in the listing.
        fs::remove_all(temp / "out");
        fs::create_directories(temp / "out");
        useSet("set", row.mainFile);
        document.SetSetting(ThwHTML::kSettingFileExt, row.fileExt);
        document.Generate();
        EXPECT_EQ(outputFiles(), (std::vector<std::string>{row.mainFile, row.subMenuFile}))
            << row.fileExt << " " << row.mainFile;
        // The href inside the main file must carry the same extension as the file on disk, or the
        // link would lead nowhere.
        EXPECT_EQ(readOutput(row.mainFile), crlf({"<" + std::string(row.mainFile) + ">",
                                                  "MPParent A " + std::string(row.subMenuFile), "</>"}));
    }
}

// Every file below the temporary folder, relative to it, sorted.
std::vector<std::string> filesBelow(const fs::path& folder) {
    // Directory iteration has no defined order, hence the sort, and generic_string gives "/" as
    // separator. Folders are not listed themselves, so an empty folder gives an empty list. A
    // folder that does not exist makes the iterator throw.
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            names.push_back(fs::relative(entry.path(), folder).generic_string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(GenerationFixture, AFileExtensionThatWouldLeaveTheOutputFolderIsRefusedBeforeAnythingIsWritten) {
    writeSet("set", markerSet("[Level]\nLevel0=t\n"));
    addItem(addItem(tree.Root(), "A"), "A1");
    // The main file goes one folder deeper than usual so that "/../../x" would still land below
    // the temporary folder, where the listing of the whole folder would show it. The listing is
    // taken before the loop and must be the same after each refused run.
    fs::create_directories(temp / "out" / "deeper");
    const std::vector<std::string> before = filesBelow(temp.path());
    for (const char* fileExt : {"/../../x", "/x", "\\..\\x", "x\\y", "..", "..htm", "htm/.."}) {
        host.messages.clear();
        useSet("set", "deeper/menu.htm");
        document.SetSetting(ThwHTML::kSettingFileExt, fileExt);
        document.Generate();
        // The literals are cut after \xFC and \xDF because a hex escape takes all hex digits that
        // follow: "\xFCdateien" would be read as \xFCda, which does not fit in a char.
        EXPECT_EQ(host.messages, (std::vector<std::string>{
                                     "Die Einstellung \"fileext\" (\"" + std::string(fileExt) +
                                     "\") darf weder \"/\" noch \"\\\" noch \"..\" enthalten, sonst l\xE4gen "
                                     "Untermen\xFC"
                                     "dateien au\xDF"
                                     "erhalb des Ausgabeordners. Es wurde nichts erstellt."}))
            << fileExt;
        EXPECT_EQ(filesBelow(temp.path()), before) << fileExt;
    }
}

TEST_F(GenerationFixture, AFileExtensionIsNotUsedByAnAllInOneSetAndIsNotChecked) {
    writeSet("set", markerSet("[Main]\nall_in_one=1\n[Level]\nLevel0=t\n"));
    // The child matters: in a multi-file set it would need a sub-menu file and so the extension.
    // In one file no such name is formed, and the setting that is refused elsewhere has no effect.
    addItem(addItem(tree.Root(), "A"), "A1");
    useSet("set");
    document.SetSetting(ThwHTML::kSettingFileExt, "/../x");
    document.Generate();
    EXPECT_EQ(host.messages, std::vector<std::string>{});
    EXPECT_EQ(outputFiles(), std::vector<std::string>{"menu.htm"});
}

// A NUL byte would end the text for a browser: a menu holding one in an item's caption, link or
// target is refused before any file is written, naming the first such item by its position. An
// item that MaxLevel leaves out of the menu does not count.
TEST_F(GenerationFixture, AnItemTextWithANulIsRefusedBeforeAnythingIsWritten) {
    using namespace std::string_literals;
    // The change is a function because the texts are kept in different places: a caption is set
    // through the tree, link and target through the item's record.
    struct Case {
        const char* what;
        int maxLevel;
        std::function<void(MenuTree& menu, MenuItem& a, MenuItem& a1)> plant;
        std::string message; // empty: the menu is made
    };
    // The s suffix is needed: a plain literal would end at its first NUL when turned into a
    // std::string, and the planted byte would be lost. Positions in the messages are one-based and
    // joined by dots, so "1.1" is A1. In the last row MaxLevel 0 drops A1, and the menu is made.
    const Case cases[] = {
        {"caption", 255, [](MenuTree& menu, MenuItem& a, MenuItem&) { menu.SetCaption(a, "A\0"s); },
         "Die Beschriftung des Men\xFCpunkts an Position 1 enth\xE4lt ein Nullzeichen. Das Men\xFC wurde "
         "nicht "
         "erstellt."},
        {"link", 255, [](MenuTree&, MenuItem&, MenuItem& a1) { a1.Data()->Link = "a\0.htm"s; },
         "Der Link des Men\xFCpunkts an Position 1.1 enth\xE4lt ein Nullzeichen. Das Men\xFC wurde nicht "
         "erstellt."},
        {"target", 255, [](MenuTree&, MenuItem&, MenuItem& a1) { a1.Data()->Target = "\0"s; },
         "Das Ziel des Men\xFCpunkts an Position 1.1 enth\xE4lt ein Nullzeichen. Das Men\xFC wurde nicht "
         "erstellt."},
        {"left out by MaxLevel", 0, [](MenuTree&, MenuItem&, MenuItem& a1) { a1.Data()->Link = "a\0.htm"s; },
         ""},
    };
    for (const Case& c : cases) {
        // Each case has a folder, host, tree and document of its own, so a planted NUL or a
        // message cannot carry over to the next one.
        TempDir folder;
        RecordingHost here(folder / "templates");
        MenuTree menu;
        ThwHTML made(menu, here, {});
        for (const auto& [file, bytes] :
             markerSet("[Main]\nMaxLevel=" + std::to_string(c.maxLevel) + "\n[Level]\nLevel0=t\n")) {
            folder.write(fs::path("templates") / "set" / file, bytes);
        }
        fs::create_directories(folder / "out");
        MenuItem& a = menu.AddChild(menu.Root(), "A");
        // An item has no record until one is attached, and the functions in the table write
        // through Data(), so this must come before plant is called.
        made.AttachItemData(a);
        MenuItem& a1 = menu.AddChild(a, "A1");
        made.AttachItemData(a1);
        menu.AddChild(menu.Root(), "B");
        made.AttachItemData(*menu.Root().Child(1));
        c.plant(menu, a, a1);
        made.SetSetting(ThwHTML::kSettingTemplate, "set");
        made.SetSetting(ThwHTML::kSettingFilename, (folder / "out" / "menu.htm").string());
        made.Generate();
        if (c.message.empty()) {
            EXPECT_EQ(here.messages, std::vector<std::string>{}) << c.what;
            EXPECT_FALSE(filesBelow(folder / "out").empty()) << c.what;
            EXPECT_EQ(ReadFileBytes(folder / "out" / "menu.htm").find('\0'), std::string::npos) << c.what;
        } else {
            EXPECT_EQ(here.messages, std::vector<std::string>{c.message}) << c.what;
            EXPECT_EQ(filesBelow(folder / "out"), std::vector<std::string>{}) << c.what;
        }
    }
}

// Compares large texts and reports where they first differ, instead of a diff of megabytes.
static void expectSameText(const std::string& actual, const std::string& expected, const std::string& what) {
    // Equal texts return at once. Otherwise mismatch stops at the first differing byte or at the
    // end of the shorter text, so the position never exceeds either length and substr stays in
    // range. The excerpt starts up to 40 bytes earlier: a difference at byte 100 shows bytes 60 to
    // 139. The failure is not fatal, so the caller goes on with its next shape.
    if (actual == expected) {
        return;
    }
    const auto [a, e] = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    const auto at = static_cast<std::size_t>(a - actual.begin());
    const std::size_t from = at > 40 ? at - 40 : 0;
    ADD_FAILURE() << what << ": the texts (" << actual.size() << " and " << expected.size()
                  << " bytes) differ from byte " << at << " on: \"" << actual.substr(from, 80)
                  << "\" against \"" << expected.substr(from, 80) << "\"";
}

// The all-in-one file of a menu large enough to be built on several threads, in shapes that share
// it out well and badly, against the lines worked out here one item after another.
TEST_F(GenerationFixture, ALargeAllInOneFileIsTheFileItemByItem) {
    auto files = markerSet("[Main]\nall_in_one=1\n[Level]\nLevel0=t\n");
    // In "$$Title$" the first dollar belongs to no placeholder and stays, so with the title "Kopf"
    // the line ends in "$Kopf". Separators thus need substitution too, for the file name as well
    // as the title.
    files["t_Separator.txt"] = "sep $CurrentFilename$ $$Title$";
    writeSet("set", files);
    document.SetStringValue(1, "Kopf");
    struct Shape {
        int top;
        int children;
        int grandchildren;
    };
    // The shapes are many similar branches, a single branch holding everything, and three big
    // ones. The first gives 36401 lines: a top item takes 181 (30 children of 4 lines, 30 ends, 29
    // separators, and its own open and end line), times 200, plus 199 separators, header and
    // footer. The second gives 80003 lines.
    for (const Shape shape : {Shape{200, 30, 2}, Shape{1, 40000, 0}, Shape{3, 5000, 1}}) {
        tree.RemoveChildren(tree.Root());
        std::vector<std::string> lines{"<menu.htm>"};
        // The trailing space is the one before $LinkIDHref$ in the snippet; these items have no
        // link, so nothing follows it.
        const auto emit = [&lines](const std::string& kind, const std::string& caption) {
            lines.push_back(kind + " " + caption + " ");
        };
        for (int t = 0; t < shape.top; ++t) {
            MenuItem& top = addItem(tree.Root(), "T" + std::to_string(t));
            emit(shape.children > 0 ? "MPOpen" : "MenuPoint", top.Caption().str());
            for (int c = 0; c < shape.children; ++c) {
                MenuItem& child = addItem(top, "C" + std::to_string(c));
                emit(shape.grandchildren > 0 ? "MPOpen" : "MenuPoint", child.Caption().str());
                for (int g = 0; g < shape.grandchildren; ++g) {
                    emit("MenuPoint", addItem(child, "G" + std::to_string(g)).Caption().str());
                    // A separator stands between siblings and not after the last one, at all three
                    // levels. With one grandchild per child, as in the third shape, this level
                    // writes none.
                    if (g + 1 < shape.grandchildren) {
                        lines.push_back("sep menu.htm $Kopf");
                    }
                }
                if (shape.grandchildren > 0) {
                    lines.push_back("end");
                }
                if (c + 1 < shape.children) {
                    lines.push_back("sep menu.htm $Kopf");
                }
            }
            if (shape.children > 0) {
                lines.push_back("end");
            }
            if (t + 1 < shape.top) {
                lines.push_back("sep menu.htm $Kopf");
            }
        }
        lines.push_back("</>");
        useSet("set");
        document.Generate();
        EXPECT_EQ(host.messages, std::vector<std::string>{});
        expectSameText(readOutput("menu.htm"), crlf(lines),
                       std::to_string(shape.top) + " x " + std::to_string(shape.children));
    }
}

// A sub-menu file large enough for its lines to be substituted on several threads, against the
// lines worked out here one item after another.
TEST_F(GenerationFixture, ALargeSubMenuFileIsTheFileItemByItem) {
    auto files = markerSet("[Level]\nLevel0=t\n");
    files["t_Separator.txt"] = "sep $CurrentFilename$ $$Title$";
    writeSet("set", files);
    document.SetStringValue(1, "Kopf");
    // T is the only top item, so the sub-menu file has no lines of siblings around it. Expected
    // are 80003 lines: header, T, 40000 points, 39999 separators, end and footer.
    MenuItem& top = addItem(tree.Root(), "T");
    std::vector<std::string> lines{"<menu_child1.htm>", "MPOpen T menu.htm"};
    const int children = 40000;
    for (int c = 0; c < children; ++c) {
        lines.push_back("MenuPoint " + addItem(top, "C" + std::to_string(c)).Caption().str() + " ");
        if (c + 1 < children) {
            lines.push_back("sep menu_child1.htm $Kopf");
        }
    }
    lines.push_back("end");
    lines.push_back("</>");
    useSet("set");
    document.Generate();
    EXPECT_EQ(host.messages, std::vector<std::string>{});
    EXPECT_EQ(readOutput("menu.htm"), crlf({"<menu.htm>", "MPParent T menu_child1.htm", "</>"}));
    expectSameText(readOutput("menu_child1.htm"), crlf(lines), "menu_child1.htm");
}

TEST_F(GenerationFixture, GeneratingTwiceWritesTheSameFilesAndKeepsTheModifiedState) {
    copyFixtureSet("worked", "worked");
    buildExampleTree();
    useSet("worked");
    // Both states are tried because generation stores link IDs in the records: it must not mark an
    // unmodified document as modified, nor clear the mark of a modified one.
    for (const bool modified : {false, true}) {
        document.SetModified(modified);
        document.Generate();
        const std::string first = readOutput("menu.htm") + readOutput("menu_child2.htm");
        document.Generate();
        EXPECT_EQ(readOutput("menu.htm") + readOutput("menu_child2.htm"), first);
        EXPECT_EQ(document.Modified(), modified);
    }
    EXPECT_EQ(host.messages, std::vector<std::string>{});
}

TEST_F(GenerationFixture, SnippetsAreReadAfreshAtEveryGeneration) {
    writeSet("set", {{"template.ini", "[Level]\nLevel0=t\n"}, {"Header.txt", "one"}});
    useSet("set");
    document.Generate();
    // Only the file on disk changes; the set is not chosen again. A snippet kept from the first
    // run would give "one" here.
    temp.write("templates/set/Header.txt", "two");
    document.Generate();
    EXPECT_EQ(readOutput("menu.htm"), "two\r\n");
}

// The example's three files with C given children: menu.htm, menu_child2.htm, menu_child3.htm.
class FailingGeneration : public GenerationFixture {
protected:
    void SetUp() override { useThreeFileExample(); }
    // The fault is set through a free function and would outlast the test. TearDown also runs
    // after a failed ASSERT, which leaves the test body early, so the next test starts without it.
    void TearDown() override { SetAtomicWriteFaultForTesting({}); }
};

TEST_F(FailingGeneration, AFolderWhereAFileMustGoStopsTheGeneration) {
    temp.write("out/menu.htm", "old main");
    // A folder of the target's name keeps the sub-menu file from being put there, while menu.htm
    // by itself could be written. The test shows that one such target holds back the whole set of
    // files.
    fs::create_directories(output("menu_child2.htm"));
    document.Generate();
    ASSERT_EQ(host.messages.size(), 1u);
    const std::string expectedStart =
        "Die Datei " + output("menu_child2.htm").string() + " konnte nicht geschrieben werden: ";
    EXPECT_EQ(host.messages[0].substr(0, expectedStart.size()), expectedStart) << host.messages[0];
    EXPECT_GT(host.messages[0].size(), expectedStart.size()); // the system's reason follows
    EXPECT_EQ(readOutput("menu.htm"), "old main");            // nothing is put in place
    EXPECT_TRUE(fs::is_directory(output("menu_child2.htm")));
    // The listing includes the folder itself. menu_child3.htm is absent.
    EXPECT_EQ(outputFiles(), (std::vector<std::string>{"menu.htm", "menu_child2.htm"})); // no later file
}

TEST_F(FailingGeneration, AFailedWriteLeavesEveryPreviousFileAsItWas) {
    temp.write("out/menu.htm", "previous main");
    temp.write("out/menu_child2.htm", "previous sub-menu");
    temp.write("out/menu_child3.htm", "previous third");
    // The function returns true for the target whose write shall fail. It compares the bare file
    // name, as the full path contains the temporary folder.
    SetAtomicWriteFaultForTesting(
        [](const fs::path& target) { return target.filename() == "menu_child2.htm"; });
    document.Generate();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].find("menu_child2.htm konnte nicht geschrieben werden: "), std::string::npos);
    EXPECT_EQ(readOutput("menu_child2.htm"), "previous sub-menu");
    EXPECT_EQ(readOutput("menu_child3.htm"), "previous third");
    EXPECT_EQ(readOutput("menu.htm"), "previous main"); // written aside before, never put in place
    // The exact list also shows that no temporary file is left beside the old ones.
    EXPECT_EQ(outputFiles(), (std::vector<std::string>{"menu.htm", "menu_child2.htm", "menu_child3.htm"}));
}

TEST_F(FailingGeneration, AMissingOutputFolderIsReported) {
    // The output folder is not created by a generation; a missing one is reported like any other
    // failed write.
    document.SetSetting(ThwHTML::kSettingFilename, (temp / "no-such-folder" / "menu.htm").string());
    document.Generate();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].find("menu.htm konnte nicht geschrieben werden: "), std::string::npos);
}

// A snippet that is absent is accepted, as sets without a separator or footer show. One whose name
// exists but cannot be opened must not be treated as absent, or the menu would silently lose its
// lines.
TEST_F(FailingGeneration, ASnippetThatExistsButCannotBeReadStopsTheGeneration) {
    // A link whose target is gone exists as a name in the set but cannot be read, also by root.
    fs::remove(temp / "templates" / "worked" / "sub_MenuPoint.txt");
    ASSERT_EQ(::symlink("nowhere", (temp / "templates" / "worked" / "sub_MenuPoint.txt").c_str()), 0);
    document.Generate();
    ASSERT_EQ(host.messages.size(), 1u);
    const std::string expectedStart = "Die Datei " +
                                      (temp / "templates" / "worked" / "sub_MenuPoint.txt").string() +
                                      " konnte nicht gelesen werden: ";
    EXPECT_EQ(host.messages[0].substr(0, expectedStart.size()), expectedStart) << host.messages[0];
    // The main file needs no sub-menu snippet, but nothing goes in place while a file fails.
    EXPECT_EQ(outputFiles(), std::vector<std::string>{});
}

TEST_F(GenerationFixture, AFailureAmongManyFilesChangesNoFile) {
    writeSet("set", markerSet("[Level]\nLevel0=t\n"));
    // Each of the 40 top items has a child and thus a file of its own, so with menu.htm a run has
    // 41 files to write, and the failing one lies in the middle.
    for (int i = 1; i <= 40; ++i) {
        addItem(addItem(tree.Root(), "T" + std::to_string(i)), "S" + std::to_string(i));
    }
    useSet("set");
    // Several rounds, as files may be built on several threads and the failure can meet the others
    // at a different stage each time.
    for (int round = 0; round < 3; ++round) {
        fs::remove_all(temp / "out");
        fs::create_directories(temp / "out");
        temp.write("out/menu_child20.htm", "old 20");
        temp.write("out/menu_child30.htm", "old 30");
        host.messages.clear();
        SetAtomicWriteFaultForTesting(
            [](const fs::path& target) { return target.filename() == "menu_child20.htm"; });
        document.Generate();
        // Taken back before the first ASSERT: this fixture is not FailingGeneration, so no
        // TearDown shown here would do it if the test stopped early.
        SetAtomicWriteFaultForTesting({});
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_NE(host.messages[0].find("menu_child20.htm konnte nicht geschrieben werden"),
                  std::string::npos);
        // Only the old files, no temporary file.
        EXPECT_EQ(outputFiles(), (std::vector<std::string>{"menu_child20.htm", "menu_child30.htm"}))
            << "round " << round;
        EXPECT_EQ(readOutput("menu_child20.htm"), "old 20");
        EXPECT_EQ(readOutput("menu_child30.htm"), "old 30");
    }
}

TEST_F(GenerationFixture, AFileReachedThroughALinkIsReplacedWhereItLies) {
    writeSet("set", markerSet("[Level]\nLevel0=t\n"));
    temp.write("site/menu.htm", "old");
    ASSERT_EQ(::symlink((temp / "site" / "menu.htm").c_str(), output("menu.htm").c_str()), 0);
    useSet("set");
    document.Generate();
    // is_symlink looks at the link itself. Moving the new file over the link's name would leave a
    // regular file here and the old text in the site folder.
    EXPECT_TRUE(fs::is_symlink(output("menu.htm")));
    EXPECT_EQ(ReadFileBytes(temp / "site" / "menu.htm"), crlf({"<menu.htm>", "</>"}));
}

TEST_F(GenerationFixture, TheFileNameSettingIsWindows1252Text) {
    writeSet("set", markerSet("[Level]\nLevel0=t\n"));
    addItem(addItem(tree.Root(), "A"), "A1");
    document.SetSetting(ThwHTML::kSettingTemplate, "set");
    // "men\xFC.htm" is "menü.htm": the file system sees UTF-8, the menu keeps Windows-1252.
    document.SetSetting(ThwHTML::kSettingFilename, (temp / "out").string() + "/men\xFC.htm");
    document.Generate();
    EXPECT_EQ(host.messages, std::vector<std::string>{});
    // Two encodings of one name: on disk the letter is the UTF-8 pair C3 BC, while the header and
    // the href in the file hold the single byte FC. The sub-menu name is derived from the main
    // name and must follow the same rule.
    EXPECT_EQ(outputFiles(), (std::vector<std::string>{"men\xC3\xBC.htm", "men\xC3\xBC_child1.htm"}));
    EXPECT_EQ(readOutput("men\xC3\xBC.htm"), crlf({"<men\xFC.htm>", "MPParent A men\xFC_child1.htm", "</>"}));
}

// Three states in turn: no file name, a name without a file, and a file that exists. The messages
// are cleared between them so that each check sees its own step alone.
TEST_F(GenerationFixture, ShowMenuOpensTheMainFileOnceItExists) {
    ASSERT_TRUE(host.messages.empty());
    document.ShowMenu();
    EXPECT_EQ(host.messages, std::vector<std::string>{"Kein Dateiname zum Speichern angegeben"});
    host.messages.clear();

    writeSet("set", markerSet("[Level]\nLevel0=t\n"));
    useSet("set");
    document.ShowMenu();
    EXPECT_EQ(host.messages, std::vector<std::string>{"Es wurde noch kein Men\xFC"
                                                      " erstellt!"});
    EXPECT_TRUE(host.openedDocuments.empty());
    host.messages.clear();

    document.Generate();
    document.ShowMenu();
    EXPECT_EQ(host.messages, std::vector<std::string>{});
    EXPECT_EQ(host.openedDocuments, std::vector<fs::path>{output("menu.htm")});
}

TEST(SplitFirstLetter, SplitsOffTheFirstCharacter) {
    // The last case is "Ärger" in Windows-1252, where the first letter is the single byte C4, so
    // splitting after one byte keeps the letter whole.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"Start", "S", "tart"}, {"X", "X", ""}, {"", "", ""}, {"\xC4rger", "\xC4", "rger"}};
    for (const auto& [text, first, rest] : cases) {
        // The "?" shows that both results are overwritten, also for an empty text, where an
        // untouched string would otherwise pass as empty.
        std::string gotFirst = "?";
        std::string gotRest = "?";
        ThwHTML::SplitFirstLetter(text, gotFirst, gotRest);
        EXPECT_EQ(gotFirst, first) << text;
        EXPECT_EQ(gotRest, rest) << text;
    }
}

} // namespace
