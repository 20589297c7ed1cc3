// Reading a template set: its keys and defaults, the level table, the default entry, the snippets
// chosen per depth, set and file names, and the variables a set declares.
#include "generationfixture.h"

#include <optional>

namespace {

// The messages are compared byte for byte, with umlauts as single Windows-1252 bytes. This one
// answers an empty set name.
const std::string noneChosen = "Sie haben keine Men\xFC"
                               "template ausgew\xE4hlt.";
// Given for a name that leads to no set, whether the folder is missing or the name has a form that
// is refused.
const std::string noSuchSet = "Die Men\xFC"
                              "vorlage ist nicht vorhanden.";
// Given when the set folder is found but yields no level entry, which includes a folder without
// "template.ini".
const std::string noLevels = "Es wurden keine Levelvorlagen angegeben";

// One description and what loading it must give. When loads is false the fields after it are not
// compared.
struct LoadCase {
    const char* name;
    const char* ini; // nullptr: no "template.ini" at all
    bool loads;
    bool allInOne;
    int maxLevel;
    std::vector<TLevelItem> levels;
    // An index into levels, not a level number: with Level0 and Level2 present, 1 means the entry
    // for Level2.
    int defaultLevel;
};

// GoogleTest prints the parameter of a failed case with this operator, so the report shows the
// case name.
std::ostream& operator<<(std::ostream& out, const LoadCase& row) {
    return out << row.name;
}

// GenerationFixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class LoadTemplateSetTable : public GenerationFixture, public testing::WithParamInterface<LoadCase> {};

TEST_P(LoadTemplateSetTable, ReadsTheDescription) {
    const LoadCase& row = GetParam();
    std::map<std::string, std::string> files;
    if (row.ini != nullptr) {
        // Without an ini text the folder is still created, but empty, so the case ends in the
        // message about levels and not in the one about a missing set.
        files["template.ini"] = row.ini;
    }
    writeSet("set", files);
    document.SetSetting(ThwHTML::kSettingTemplate, "set");
    // Read after SetSetting, so the later comparison covers only what LoadTemplateSet does to the
    // flag: loading a set must not change it.
    const bool modified = document.Modified();

    ASSERT_EQ(document.LoadTemplateSet(), row.loads);
    EXPECT_EQ(document.Modified(), modified);
    if (!row.loads) {
        EXPECT_EQ(host.messages, std::vector<std::string>{noLevels});
        return;
    }
    EXPECT_EQ(host.messages, std::vector<std::string>{});
    // The empty last part makes the expected path end in a separator, as TemplateDir() does.
    EXPECT_EQ(document.TemplateDir(), (temp / "templates" / "set" / ""));
    EXPECT_EQ(document.AllInOne(), row.allInOne);
    EXPECT_EQ(document.MaxLevel(), row.maxLevel);
    // This has to stop the test on a mismatch, because the loop below indexes Levels() by the size
    // of the expected list.
    ASSERT_EQ(document.Levels().size(), row.levels.size());
    for (std::size_t i = 0; i < row.levels.size(); ++i) {
        EXPECT_EQ(document.Levels()[i].Level, row.levels[i].Level) << i;
        EXPECT_EQ(document.Levels()[i].Prefix, row.levels[i].Prefix) << i;
    }
    EXPECT_EQ(document.DefaultLevel(), row.defaultLevel);
}

// MaxLevel is the highest level key read. It defaults to 255, larger values are cut to 255, a
// negative one loses its sign (-3 reads up to Level3) and "$2" is hexadecimal. DefaultLevel
// selects the first entry whose number is at least that value: with Level0 and Level2, 1 selects
// Level2 at index 1, and -2 selects Level0. If no entry is high enough, or the value is missing or
// not a number, the last entry is used. Quoted blanks make an entry with an empty prefix; an empty
// value, quoted or not, makes none.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadTemplateSetTable,
    testing::Values(
        LoadCase{
            "defaults", "[Level]\nLevel0=top\nLevel1=sub\n", true, false, 255, {{0, "top"}, {1, "sub"}}, 1},
        LoadCase{"negative MaxLevel",
                 "[Main]\nMaxLevel=-3\n[Level]\nLevel3=d\nLevel4=e\n",
                 true,
                 false,
                 3,
                 {{3, "d"}},
                 0},
        LoadCase{"MaxLevel above 255",
                 "[Main]\nMaxLevel=300\n[Level]\nLevel255=x\nLevel256=y\n",
                 true,
                 false,
                 255,
                 {{255, "x"}},
                 0},
        LoadCase{"MaxLevel 0 reads Level0 alone",
                 "[Main]\nMaxLevel=0\n[Level]\nLevel0=a\nLevel1=b\n",
                 true,
                 false,
                 0,
                 {{0, "a"}},
                 0},
        LoadCase{"hexadecimal MaxLevel",
                 "[Main]\nMaxLevel=$2\n[Level]\nLevel2=c\nLevel3=d\n",
                 true,
                 false,
                 2,
                 {{2, "c"}},
                 0},
        LoadCase{"all_in_one 1", "[main]\nALL_IN_ONE=1\n[level]\nlevel0=t\n", true, true, 255, {{0, "t"}}, 0},
        LoadCase{"all_in_one not a number",
                 "[Main]\nall_in_one=yes\n[Level]\nLevel0=t\n",
                 true,
                 false,
                 255,
                 {{0, "t"}},
                 0},
        LoadCase{"no DefaultLevel: the last entry",
                 "[Level]\nLevel0=a\nLevel2=c\n",
                 true,
                 false,
                 255,
                 {{0, "a"}, {2, "c"}},
                 1},
        LoadCase{"DefaultLevel 0",
                 "[Main]\nDefaultLevel=0\n[Level]\nLevel0=a\nLevel2=c\n",
                 true,
                 false,
                 255,
                 {{0, "a"}, {2, "c"}},
                 0},
        LoadCase{"DefaultLevel 1: first entry numbered 1 or more",
                 "[Main]\nDefaultLevel=1\n[Level]\nLevel0=a\nLevel2=c\n",
                 true,
                 false,
                 255,
                 {{0, "a"}, {2, "c"}},
                 1},
        LoadCase{"DefaultLevel below -1: the first entry",
                 "[Main]\nDefaultLevel=-2\n[Level]\nLevel0=a\nLevel2=c\n",
                 true,
                 false,
                 255,
                 {{0, "a"}, {2, "c"}},
                 0},
        LoadCase{"DefaultLevel not a number: the last entry",
                 "[Main]\nDefaultLevel=first\n[Level]\nLevel0=a\nLevel2=c\n",
                 true,
                 false,
                 255,
                 {{0, "a"}, {2, "c"}},
                 1},
        LoadCase{"DefaultLevel above every entry",
                 "[Main]\nDefaultLevel=7\n[Level]\nLevel0=a\nLevel2=c\n",
                 true,
                 false,
                 255,
                 {{0, "a"}, {2, "c"}},
                 1},
        LoadCase{"blank and quoted values",
                 "[Level]\nLevel0 =  \" top \"\nLevel1=   \nLevel2=  sub  \n",
                 true,
                 false,
                 255,
                 {{0, "top"}, {2, "sub"}},
                 1},
        LoadCase{"quoted blanks: an entry with an empty prefix",
                 "[Level]\nLevel0=top\nLevel2=\"  \"\n",
                 true,
                 false,
                 255,
                 {{0, "top"}, {2, ""}},
                 1},
        LoadCase{"quoted blanks as the only entry",
                 "[Main]\nMaxLevel=3\n[Level]\nLevel1=\" \"\nLevel2=   \n",
                 true,
                 false,
                 3,
                 {{1, ""}},
                 0},
        LoadCase{"an empty quoted value is no entry",
                 "[Level]\nLevel0=\"\"\nLevel1=sub\n",
                 true,
                 false,
                 255,
                 {{1, "sub"}},
                 0},
        LoadCase{"no level entries", "[Main]\nMaxLevel=3\n", false, false, 0, {}, 0},
        LoadCase{"no template.ini", nullptr, false, false, 0, {}, 0}),
    [](const testing::TestParamInfo<LoadCase>& row) {
        // GoogleTest accepts only letters, digits and underscores in these names, and they must be
        // unique. "all_in_one 1" becomes "all_in_one_1", so two case names must differ in more
        // than punctuation or blanks.
        std::string name;
        for (const char c : std::string(row.param.name)) {
            // isalnum is undefined for negative values other than EOF, which a plain char above
            // 0x7F can be, hence the cast.
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

struct LevelForCase {
    const char* defaultLevel;               // the "DefaultLevel" line, or "" for none
    std::vector<std::string> prefixByDepth; // depths 0, 1, 2, 3
};

// Depth 2 has its own entry and gives "c" in every row. Depths 1 and 3 have none and show the
// default, which DefaultLevel=1 puts at Level2, the first entry numbered 1 or more.
TEST_F(GenerationFixture, LevelForUsesADepthsOwnEntryElseTheDefault) {
    const LevelForCase cases[] = {
        {"", {"a", "c", "c", "c"}},
        {"DefaultLevel=0\n", {"a", "a", "c", "a"}},
        {"DefaultLevel=1\n", {"a", "c", "c", "c"}},
    };
    for (const LevelForCase& row : cases) {
        // The same set is rewritten for each row, so LoadTemplateSet has to read the file again
        // and replace the levels of the row before.
        writeSet("set", {{"template.ini",
                          std::string("[Main]\n") + row.defaultLevel + "[Level]\nLevel0=a\nLevel2=c\n"}});
        document.SetSetting(ThwHTML::kSettingTemplate, "set");
        ASSERT_TRUE(document.LoadTemplateSet());
        for (int depth = 0; depth < 4; ++depth) {
            EXPECT_EQ(document.LevelFor(depth).Prefix, row.prefixByDepth[static_cast<std::size_t>(depth)])
                << row.defaultLevel << " depth " << depth;
        }
    }
}

// Only the prefix is left out of the file name; the underscore stays, so the item snippet is
// "_MenuPoint.txt". Header.txt carries no prefix in any set.
TEST_F(GenerationFixture, AnEntryWithAnEmptyPrefixUsesSnippetsNamedWithoutOne) {
    writeSet("set", {{"template.ini", "[Level]\nLevel0=\"  \"\n"},
                     {"_MenuPoint.txt", "item $LinkName$"},
                     {"Header.txt", "head"}});
    addItem(tree.Root(), "A");
    useSet("set");
    document.Generate();
    EXPECT_EQ(host.messages, std::vector<std::string>{});
    EXPECT_EQ(readOutput("menu.htm"), crlf({"head", "item A"}));
}

TEST_F(GenerationFixture, NamesThatAreNoPlainSetNameFindNoSet) {
    // This set can be loaded by its plain name, so "../templates/real" fails because of its form
    // and not because the folder is missing.
    writeSet("real", {{"template.ini", "[Main]\nVarList=Secret\n[Level]\nLevel0=t\n"}});
    // The nested and the hidden set exist as well. Each declares the variable "Secret", which
    // would show in the variable list if its description were read.
    writeSet("outer/inner", {{"template.ini", "[Main]\nVarList=Secret\n[Level]\nLevel0=t\n"}});
    writeSet(".hidden", {{"template.ini", "[Main]\nVarList=Secret\n[Level]\nLevel0=t\n"}});
    const std::pair<const char*, std::string> cases[] = {
        {"", noneChosen},
        {"missing", noSuchSet},
        {"outer/inner", noSuchSet},
        {"outer\\inner", noSuchSet},
        {"../templates/real", noSuchSet},
        {".hidden", noSuchSet},
        {"..", noSuchSet},
    };
    for (const auto& [name, message] : cases) {
        // The host collects messages, so they are cleared to compare those of one name alone.
        host.messages.clear();
        document.SetSetting(ThwHTML::kSettingTemplate, name);
        EXPECT_FALSE(document.LoadTemplateSet()) << name;
        EXPECT_EQ(host.messages, std::vector<std::string>{message}) << name;

        // The name is passed in directly here and does not come from the setting, so this call has
        // to refuse it independently of LoadTemplateSet.
        document.ApplyTemplateVarList(name);
        EXPECT_EQ(document.Variables().Count(), 0) << name << ": its VarList must not be read";
    }
}

TEST_F(GenerationFixture, SetAndFileNamesMatchWithoutRegardToCase) {
    // The folder, the description, the snippets and the level prefix are all spelled in another
    // case than the names they are looked up by: "Top" has to find "top_menupoint.TXT".
    writeSet("MySet", {{"TEMPLATE.INI", "[Main]\nVarList=Width\n[Level]\nLevel0=Top\n"},
                       {"HEADER.txt", "head"},
                       {"top_menupoint.TXT", "item $linkname$"},
                       {"Footer.txt", "foot"}});
    addItem(tree.Root(), "A");
    useSet("myset");
    document.Generate();
    EXPECT_EQ(host.messages, std::vector<std::string>{});
    EXPECT_EQ(readOutput("menu.htm"), crlf({"head", "item A", "foot"}));

    // The variable list finds its set by a separate call, so the spelling is tried there too.
    document.ApplyTemplateVarList("MYSET");
    int index = -1;
    EXPECT_TRUE(document.Variables().IndexOfName("Width", index));
}

TEST_F(GenerationFixture, AnExactFileNameWinsOverOneInAnotherCase) {
    // The three header files can exist side by side only on a file system that tells case apart;
    // elsewhere they would be one file, with the bytes written last. The tree has no items, so the
    // output is the header alone.
    writeSet("set", {{"template.ini", "[Level]\nLevel0=t\n"},
                     {"Header.txt", "exact"},
                     {"HEADER.TXT", "other"},
                     {"header.txt", "other"}});
    useSet("set");
    document.Generate();
    EXPECT_EQ(readOutput("menu.htm"), crlf({"exact"}));
}

// A prefix that holds a path must find no snippet: the item then writes nothing and no message is
// given, while header and footer still appear.
TEST_F(GenerationFixture, APrefixCannotReadFilesOutsideTheSet) {
    // From the set folder, "../../outside" plus "_MenuPoint.txt" leads exactly to this file, and
    // "../x" to the one written next. Their text would show in the output if the path were
    // followed.
    const auto outside = temp.write("outside_MenuPoint.txt", "SECRET outside");
    temp.write("templates/x_MenuPoint.txt", "SECRET in the templates folder");
    // Joining an absolute path to a folder with std::filesystem drops the folder, so this prefix
    // would name the outside file directly.
    const std::string absolute = (temp / "outside").string();
    for (const std::string& prefix :
         {std::string("../x"), std::string("../../outside"), absolute, std::string("/etc/passwd"),
          std::string("..\\x"), std::string("sub/..")}) {
        host.messages.clear();
        writeSet("set", {{"template.ini", "[Level]\nLevel0=" + prefix + "\n"},
                         {"Header.txt", "head"},
                         {"Footer.txt", "foot"}});
        // For the prefix "sub/.." this file really exists below the set, so the case shows that a
        // separator alone rules a prefix out, even where the path stays inside.
        temp.write("templates/set/sub/.._MenuPoint.txt", "SECRET below the set");
        // The tree lasts through all rounds; without this each one would add another item.
        tree.RemoveChildren(tree.Root());
        addItem(tree.Root(), "A");
        useSet("set");
        document.Generate();
        EXPECT_EQ(host.messages, std::vector<std::string>{}) << prefix;
        EXPECT_EQ(readOutput("menu.htm"), crlf({"head", "foot"})) << prefix;
    }
}

TEST_F(GenerationFixture, ApplyTemplateVarListDeclaresTheSetsVariables) {
    // Blanks and "$" around a name are stripped and empty parts between commas are skipped, so
    // this list declares two names, MenuWidth and Logo.
    writeSet("set", {{"template.ini", "[Main]\nVarList= $MenuWidth$, Logo ,,\n[Level]\nLevel0=t\n"}});
    // "Logo" in the list matches this entry without regard to case. The entry gets the mark but
    // keeps its own spelling and value, and no second one is added.
    document.Variables().Add("logo", "x.png", false);
    // Declared beforehand but not in the list, so it loses its mark. The entry itself stays, since
    // the user's variables are not removed.
    document.Variables().Add("Own", "", true);
    // Adding variables may already have set the flag; cleared here, it can only come from
    // ApplyTemplateVarList.
    document.SetModified(false);

    document.ApplyTemplateVarList("set");
    ASSERT_EQ(document.Variables().Count(), 3);
    EXPECT_EQ(document.Variables().Entry(0).Name, "logo");
    EXPECT_TRUE(document.Variables().Entry(0).Data.Declared);
    EXPECT_EQ(document.Variables().Entry(0).Data.Value, "x.png");
    EXPECT_FALSE(document.Variables().Entry(1).Data.Declared);
    // A declared name that is not in the list yet is added at its end.
    EXPECT_EQ(document.Variables().Entry(2).Name, "MenuWidth");
    EXPECT_TRUE(document.Variables().Entry(2).Data.Declared);
    EXPECT_TRUE(document.Modified());

    // A set without "template.ini" declares nothing: every mark goes.
    writeSet("bare", {});
    // The three variables stay when their marks go. No message is given either, although
    // LoadTemplateSet reports a set without "template.ini".
    document.ApplyTemplateVarList("bare");
    EXPECT_EQ(document.Variables().Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(document.Variables().Entry(i).Data.Declared) << i;
    }
    EXPECT_EQ(host.messages, std::vector<std::string>{});
}

} // namespace
