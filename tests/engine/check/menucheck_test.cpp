// The menu check: one finding per faulty item for captions, links and texts, one for the items
// that MaxLevel leaves out; only the items in the menu are looked at, and nothing is changed.
#include "menucheck.h"

#include "generationfixture.h"
#include "projectdocument.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Kinds = std::vector<MenuFindingKind>;
using K = MenuFindingKind;

// Builds small menus in memory, runs CheckMenu or CheckMenuWithChosenSet over them and compares
// the findings by their German or English text, their kind or the item they point to. CheckMenu is
// handed the deepest level and the encoding in a CheckedSet, while CheckMenuWithChosenSet reads
// the template set named in the document's settings and returns no value when it cannot. Levels
// count from 0, so MaxLevel 1 shows two levels. The expected German texts are written in
// Windows-1252 bytes, such as \xFC for "ü".
std::vector<std::string> messagesOf(const std::vector<MenuFinding>& findings) {
    std::vector<std::string> messages;
    for (const MenuFinding& finding : findings) {
        messages.push_back(finding.Message.Text(Language::German));
    }
    return messages;
}

// Reduces the findings to their kinds in the order found, for tests where the order matters and
// the wording does not.
Kinds kindsOf(const std::vector<MenuFinding>& findings) {
    Kinds kinds;
    for (const MenuFinding& finding : findings) {
        kinds.push_back(finding.Kind);
    }
    return kinds;
}

// One row of the table: build fills an empty project, set says what the menu can show and in which
// encoding, and messages holds all the findings expected, in order. An empty list means that the
// check must find nothing.
struct FindingCase {
    const char* name;
    std::function<void(ProjectDocument&)> build;
    CheckedSet set;
    std::vector<std::string> messages;
};

// Names the row in GoogleTest's output; build is a function and has no readable form of its own.
std::ostream& operator<<(std::ostream& out, const FindingCase& row) {
    return out << row.name;
}

class CheckMenuTable : public testing::TestWithParam<FindingCase> {};

TEST_P(CheckMenuTable, FindsWhatGoesWrong) {
    const FindingCase& row = GetParam();
    ProjectDocument project;
    // The name is set before build runs, because the finding about MaxLevel quotes it. The number
    // of levels comes from row.set, not from a template of that name.
    project.document.SetSetting(ThwHTML::kSettingTemplate, "Dropdown");
    row.build(project);
    EXPECT_EQ(messagesOf(CheckMenu(project.document, row.set)), row.messages);
}

// 255 is far deeper than the menus in the table, so no item is left out and only the other faults
// show.
const CheckedSet kAllLevels{255, PublishedEncoding::Windows1252};
const CheckedSet kUtf8{255, PublishedEncoding::Utf8};

// The literals are split after escapes such as \xDC and \xFC where the next letter is also a hex
// digit, because the escape would otherwise swallow it: "\xDC" "ber" has to stay in two parts.
// Links are quoted in the findings as they were entered, while control characters and bytes
// without a character are written out, as in "\x01" or "\x81".
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckMenuTable,
    testing::Values(
        FindingCase{"a sound menu",
                    [](ProjectDocument& p) {
                        // An umlaut in the caption and the "&" in the child's link are no faults:
                        // neither stops the menu from being published.
                        MenuItem& a = p.top("\xDC"
                                            "ber uns",
                                            "ueber-uns.htm", "main");
                        p.add(a, "Team", "team.htm?s=1&t=2#oben");
                        p.top("Shop", "https://example.org/shop");
                    },
                    kAllLevels,
                    {}},
        FindingCase{"an empty caption",
                    [](ProjectDocument& p) {
                        // The child has no caption to be named by, so the finding identifies it by
                        // its position alone: 1.1 is the first child of the first item.
                        MenuItem& a = p.top("A", "a.htm");
                        p.add(a, "", "b.htm");
                    },
                    kAllLevels,
                    {"Eintrag ohne Beschriftung (Position 1.1): Die Beschriftung ist leer; der Men\xFC"
                     "punkt erscheint ohne Text, und sein Link hat keinen Namen."}},
        FindingCase{"an empty link and one of blanks only",
                    [](ProjectDocument& p) {
                        p.top("A", "");
                        // A link of blanks only gets the finding for an empty link, not the one
                        // for blanks that need encoding, since nothing is left of it once the
                        // blanks around it are dropped.
                        p.top("B", "  ");
                    },
                    kAllLevels,
                    {"Eintrag \"A\" (Position 1): Der Link ist leer; ein leerer Link f\xFChrt auf die Seite "
                     "zur\xFC"
                     "ck, in der das Men\xFC steht.",
                     "Eintrag \"B\" (Position 2): Der Link ist leer; ein leerer Link f\xFChrt auf die Seite "
                     "zur\xFC"
                     "ck, in der das Men\xFC steht."}},
        FindingCase{
            "links that break the attribute",
            [](ProjectDocument& p) {
                p.top("A", "a b.htm");
                // Two faults of one link share a single finding, in the order they occur. "<" and
                // ">" count as one fault, but both are encoded in the correction: x"y<z>.htm
                // becomes x%22y%3Cz%3E.htm.
                p.top("B", "x\"y<z>.htm");
            },
            kAllLevels,
            {"Eintrag \"A\" (Position 1): Der Link \"a b.htm\" enth\xE4lt Leerzeichen, die kodiert "
             "werden m\xFCssen; richtig w\xE4re \"a%20b.htm\".",
             "Eintrag \"B\" (Position 2): Der Link \"x\"y<z>.htm\" enth\xE4lt ein Anf\xFChrungszeichen "
             "(\"), das das Attribut vorzeitig beendet und ein \"<\" oder \">\", das kodiert werden "
             "muss; richtig w\xE4re \"x%22y%3Cz%3E.htm\"."}},
        // A finding is one line, whatever the text it quotes holds.
        FindingCase{
            "a link with a line break",
            [](ProjectDocument& p) { p.top("A\tB", std::string("a\r\nb\x01.htm")); },
            kAllLevels,
            {"Eintrag \"A\\tB\" (Position 1): Der Link \"a\\r\\nb\\x01.htm\" enth\xE4lt Steuerzeichen, "
             "die nicht in einen Link geh\xF6ren; richtig w\xE4re \"a%0D%0Ab%01.htm\"."}},
        // What the check calls right is what generation writes: a backslash as "/", and the
        // other bytes a URL may not hold percent-encoded.
        FindingCase{"a backslash and a brace",
                    [](ProjectDocument& p) { p.top("A", "ordner\\seite{1}.htm"); },
                    kAllLevels,
                    {"Eintrag \"A\" (Position 1): Der Link \"ordner\\seite{1}.htm\" enth\xE4lt ein \"\\\", "
                     "das ein Browser als \"/\" liest und Zeichen, die in einem Link nicht stehen d\xFCrfen "
                     "und kodiert werden m\xFCssen; richtig w\xE4re \"ordner/seite%7B1%7D.htm\"."}},
        // A NUL byte ends the text for a browser: generation refuses the menu and every format
        // the save, which the finding says.
        FindingCase{
            "NUL bytes in an item's texts",
            [](ProjectDocument& p) {
                // The length is passed along because a string built from a plain literal would end
                // at the NUL byte: "Ho", the NUL and "me" make 5 bytes.
                p.top(std::string("Ho\0me", 5), "a.htm");
                // The NUL in the link leads to two findings: it is a control character that the
                // correction encodes as "%00", and it stops the menu from being created. The
                // second finding names link and target together.
                p.top("B", std::string("b\0.htm", 6), std::string("_t\0op", 5));
            },
            kAllLevels,
            {"Eintrag \"Ho\\x00me\" (Position 1): Die Beschriftung enth\xE4lt ein Nullzeichen; so wird kein "
             "Men\xFC erstellt und das Projekt nicht gespeichert.",
             "Eintrag \"B\" (Position 2): Der Link \"b\\x00.htm\" enth\xE4lt Steuerzeichen, die nicht in "
             "einen Link geh\xF6ren; richtig w\xE4re \"b%00.htm\".",
             "Eintrag \"B\" (Position 2): Der Link und das Ziel enthalten Nullzeichen; so wird kein Men\xFC "
             "erstellt und das Projekt nicht gespeichert."}},
        FindingCase{"a query outside ASCII in a Windows-1252 menu",
                    [](ProjectDocument& p) {
                        // The bytes FC and DF are "ü" and "ß" in Windows-1252. The correction
                        // encodes their UTF-8 form, C3 BC and C3 9F.
                        p.top("Suche", "suche.php?q=F\xFC\xDF"
                                       "e");
                    },
                    kAllLevels,
                    {"Eintrag \"Suche\" (Position 1): Der Link \"suche.php?q=F\xFC\xDF"
                     "e\" enth\xE4lt in der "
                     "Abfrage (nach \"?\") Zeichen au\xDF"
                     "erhalb von ASCII, die ein Browser aus einer Seite in "
                     "Windows-1252 in Windows-1252 statt in UTF-8 sendet; richtig w\xE4re "
                     "\"suche.php?q=F%C3%BC%C3%9Fe\"."}},
        FindingCase{"the same query in a UTF-8 menu",
                    [](ProjectDocument& p) {
                        // The menu is the same as in the case before; only the encoding of the set
                        // differs, and with it the finding disappears.
                        p.top("Suche", "suche.php?q=F\xFC\xDF"
                                       "e");
                    },
                    kUtf8,
                    {}},
        FindingCase{
            "bytes an item's texts cannot carry",
            [](ProjectDocument& p) {
                // Caption and target each hold a different byte without a character, and both go
                // into one finding that lists the holders and then the bytes.
                p.top("A\x81", "a.htm", "m\x9D");
                // The byte stands in the path, not in a query, so the link gets the finding about
                // the byte but none about its spelling.
                p.top("B", "b\x81.htm");
            },
            kAllLevels,
            {"Eintrag \"A\\x81\" (Position 1): Die Beschriftung und das Ziel enthalten die Bytes 0x81 "
             "und 0x9D, die in Windows-1252 keine Zeichen sind; ein Men\xFC in Windows-1252 kann sie "
             "nicht richtig wiedergeben.",
             "Eintrag \"B\" (Position 2): Der Link enth\xE4lt das Byte 0x81, das in Windows-1252 kein "
             "Zeichen ist; ein Men\xFC in Windows-1252 kann es nicht richtig wiedergeben."}},
        FindingCase{
            "the encoding's name in the finding",
            [](ProjectDocument& p) { p.top("A\x8F", "a.htm"); },
            kUtf8,
            {"Eintrag \"A\\x8F\" (Position 1): Die Beschriftung enth\xE4lt das Byte 0x8F, das in "
             "Windows-1252 kein Zeichen ist; ein Men\xFC in UTF-8 kann es nicht richtig wiedergeben."}},
        FindingCase{"settings and variables",
                    [](ProjectDocument& p) {
                        // String value 1 is reported under the name "Title".
                        p.document.SetStringValue(1, "G\xE4rtnerei\x90");
                        // Markup in a value is no fault; this value is there to show that it
                        // brings no finding.
                        p.document.SetStringValue(8, "<hr>");
                        // The folder holds 0x81 and the file name 0x8D; the finding must name 0x8D
                        // alone.
                        p.document.SetSetting(ThwHTML::kSettingFilename, "/site\x81/men\x8D.htm");
                        p.document.SetSetting(ThwHTML::kSettingFileExt, ".htm");
                        p.document.Variables().Add("Logo", "<img alt=\"\x9D\">", false);
                        // 0x80 is the euro sign in Windows-1252, so this variable is not reported,
                        // unlike the 0x9D in the one before.
                        p.document.Variables().Add("Sauber", "\x80", true);
                    },
                    kAllLevels,
                    {"Die Einstellung \"Title\": Ihr Wert enth\xE4lt das Byte 0x90, das in Windows-1252 kein "
                     "Zeichen ist; ein Men\xFC in Windows-1252 kann es nicht richtig wiedergeben.",
                     // Only the file's name reaches the menu, not its folder.
                     "Die Einstellung \"Filename\": Ihr Wert enth\xE4lt das Byte 0x8D, das in Windows-1252 "
                     "kein Zeichen ist; ein Men\xFC in Windows-1252 kann es nicht richtig wiedergeben.",
                     "Die Variable \"Logo\": Ihr Wert enth\xE4lt das Byte 0x9D, das in Windows-1252 kein "
                     "Zeichen ist; ein Men\xFC in Windows-1252 kann es nicht richtig wiedergeben."}},
        // The sub-menu files' names end in the extension, and the menu links to them.
        FindingCase{"the sub-menu file extension",
                    [](ProjectDocument& p) {
                        p.document.SetSetting(ThwHTML::kSettingFilename, "/site/menu.htm");
                        // The file name itself has no fault here, so the one finding can only come
                        // from the extension.
                        p.document.SetSetting(ThwHTML::kSettingFileExt, "sht\x8Fml");
                    },
                    kUtf8,
                    {"Die Einstellung \"fileext\": Ihr Wert enth\xE4lt das Byte 0x8F, das in Windows-1252 "
                     "kein Zeichen ist; ein Men\xFC in UTF-8 kann es nicht richtig wiedergeben."}},
        FindingCase{"one item left out by MaxLevel",
                    [](ProjectDocument& p) {
                        // A is on level 0, B on level 1 and C on level 2. With MaxLevel 1 only C
                        // is missing, which also checks the singular wording.
                        MenuItem& a = p.top("A", "a.htm");
                        MenuItem& b = p.add(a, "B", "b.htm");
                        p.add(b, "C", "c.htm");
                    },
                    CheckedSet{1, PublishedEncoding::Windows1252},
                    {"Die Men\xFCvorlage \"Dropdown\" zeigt nur 2 Ebenen (MaxLevel 1): 1 tieferer Eintrag "
                     "fehlt im Men\xFC, Eintrag \"C\" (Position 1.1.1)."}},
        FindingCase{"several left out: how many and the first, in menu order",
                    [](ProjectDocument& p) {
                        // B's children are added before A's, yet A1 has to be named as the first,
                        // because the order in the menu counts and not the order of adding. The
                        // three left out are A1, B1 and B11.
                        MenuItem& a = p.top("A", "a.htm");
                        MenuItem& b = p.top("B", "b.htm");
                        MenuItem& b1 = p.add(b, "B1", "b1.htm");
                        p.add(b1, "B11", "b11.htm");
                        p.add(a, "A1", "a1.htm");
                    },
                    CheckedSet{0, PublishedEncoding::Windows1252},
                    {"Die Men\xFCvorlage \"Dropdown\" zeigt nur 1 Ebene (MaxLevel 0): 3 tiefere Eintr\xE4ge "
                     "fehlen im Men\xFC; der erste ist Eintrag \"A1\" (Position 1.1)."}},
        // An item left out is never published: it has no other findings.
        FindingCase{"the faults of items left out are not listed",
                    [](ProjectDocument& p) {
                        // The child has an empty caption, a blank in its link and a byte without a
                        // character. All of that stays unreported because MaxLevel 0 leaves the
                        // child out.
                        MenuItem& a = p.top("A", "a.htm");
                        p.add(a, "", "a b\x81");
                    },
                    CheckedSet{0, PublishedEncoding::Windows1252},
                    {"Die Men\xFCvorlage \"Dropdown\" zeigt nur 1 Ebene (MaxLevel 0): 1 tieferer Eintrag "
                     "fehlt im Men\xFC, Eintrag ohne Beschriftung (Position 1.1)."}}));

TEST(CheckMenu, ListsEachItemsFindingsInMenuOrderAfterTheItemsLeftOutAndBeforeSettings) {
    ProjectDocument project;
    // Gives two findings, for the empty caption and for the empty link, in that order.
    MenuItem& a = project.top("", "");
    // Gives two findings as well: the blank has to be encoded, and 0x81 has no character in
    // Windows-1252.
    MenuItem& b = project.add(a, "B", "b c\x81");
    // Lies on level 2 and is left out by MaxLevel 1, so its empty link is not reported separately.
    MenuItem& deep = project.add(b, "Tief", "");
    // Adds a fault outside the menu, whose finding has to come last.
    project.document.SetStringValue(2, "\x81");

    const std::vector<MenuFinding> findings = CheckMenu(project.document, CheckedSet{1});
    EXPECT_EQ(kindsOf(findings), (Kinds{K::LeftOutByMaxLevel, K::EmptyCaption, K::EmptyLink,
                                        K::LinkCharacters, K::UnpublishableText, K::UnpublishableText}));
    // Runs parallel to the kinds above. The finding about MaxLevel points to the first item left
    // out, and the one about a setting belongs to no item, hence the null pointer.
    const std::vector<const MenuItem*> items{&deep, &a, &a, &b, &b, nullptr};
    for (std::size_t index = 0; index < findings.size(); ++index) {
        EXPECT_EQ(findings[index].Item, items[index]) << index;
    }
}

TEST(CheckMenu, ChangesNothingInTheDocument) {
    ProjectDocument project;
    MenuItem& a = project.top("", "a b");
    // Clears the flag once the menu is built, so that a set flag after the check can only come
    // from the check.
    project.document.SetModified(false);
    // Counted after the building and the reset, so that only notifications sent during the check
    // would change the number.
    const std::size_t notifications = project.notifications.size();
    CheckMenu(project.document, CheckedSet{0});
    EXPECT_FALSE(project.document.Modified());
    EXPECT_EQ(project.notifications.size(), notifications);
    // The correction "a%20b" is only suggested in the finding; the stored link keeps its blank.
    EXPECT_EQ(a.Data()->Link, "a b");
    EXPECT_EQ(a.Data()->LinkID, "");
}

// A menu deeper than the stack could recurse: the check walks it without recursion.
TEST(CheckMenu, CountsTheItemsOfAVeryDeepMenu) {
    ProjectDocument project;
    // The pointer moves down with each item added, so every item has exactly one child except the
    // last, and the menu is as deep as it has items.
    MenuItem* item = &project.top("Ebene 1", "x.htm");
    constexpr int kDepth = 100000;
    for (int depth = 2; depth <= kDepth; ++depth) {
        item = &project.add(*item, "E", "x.htm");
    }
    const std::vector<MenuFinding> findings = CheckMenu(project.document, CheckedSet{255});
    // All captions and links are without fault, so the items left out are the only thing to
    // report, in one finding for all of them.
    ASSERT_EQ(kindsOf(findings), Kinds{K::LeftOutByMaxLevel});
    // MaxLevel 255 shows the levels 0 to 255, which are 256 items in this chain. That leaves
    // 100000 - 256 = 99744 to be counted.
    EXPECT_NE(findings.front()
                  .Message.Text(Language::German)
                  .find(std::to_string(kDepth - 256) + " tiefere Eintr\xE4ge"),
              std::string::npos)
        << findings.front().Message.Text(Language::German);
}

class CheckMenuWithChosenSetTest : public GenerationFixture {};

TEST_F(CheckMenuWithChosenSetTest, ReadsTheChosenSetsMaxLevel) {
    // The file gives MaxLevel as -1, and the finding below speaks of MaxLevel 1: A and B on levels
    // 0 and 1 are shown, and C on level 2 is missing.
    writeSet("flach", {{"template.ini", "[Main]\r\nMaxLevel=-1\r\n[Level]\r\nLevel0=a\r\n"}});
    document.SetSetting(ThwHTML::kSettingTemplate, "flach");
    MenuItem& a = addItem(tree.Root(), "A", "a.htm");
    MenuItem& b = addItem(a, "B", "b.htm");
    addItem(b, "C", "c.htm");
    const auto findings = CheckMenuWithChosenSet(document);
    ASSERT_TRUE(findings.has_value());
    EXPECT_EQ(
        messagesOf(*findings),
        std::vector<std::string>{"Die Men\xFCvorlage \"flach\" zeigt nur 2 Ebenen (MaxLevel 1): 1 tieferer "
                                 "Eintrag fehlt im Men\xFC, Eintrag \"C\" (Position 1.1.1)."});
    // As long as the set can be read, findings are only returned; the host is told nothing.
    EXPECT_EQ(host.messages, std::vector<std::string>{});
}

TEST_F(CheckMenuWithChosenSetTest, TellsTheHostWhatGenerationWouldWhenTheSetCannotBeRead) {
    struct SetCase {
        const char* name;
        const char* ini; // nullptr: no set folder
        std::string message;
    };
    // Three ways in which a set cannot be used: no name chosen, a name without a folder, and a
    // folder whose template.ini lists no levels. Each has its own message.
    for (const SetCase& row : {SetCase{"", nullptr, "Sie haben keine Men\xFCtemplate ausgew\xE4hlt."},
                               SetCase{"fehlt", nullptr, "Die Men\xFCvorlage ist nicht vorhanden."},
                               SetCase{"leer", "[Main]\r\n", "Es wurden keine Levelvorlagen angegeben"}}) {
        SCOPED_TRACE(row.name);
        // Each round is compared with exactly one message, so those of the round before have to go
        // first.
        host.messages.clear();
        if (row.ini != nullptr) {
            // Only the last case creates a folder; for the other two the set has to be missing.
            writeSet(row.name, {{"template.ini", row.ini}});
        }
        document.SetSetting(ThwHTML::kSettingTemplate, row.name);
        // No value means that the check could not run. A menu without faults would give a value
        // holding an empty list instead.
        EXPECT_FALSE(CheckMenuWithChosenSet(document).has_value());
        EXPECT_EQ(host.messages, std::vector<std::string>{row.message});
    }
}

// The findings in English: each sentence with its lists, the agreement of subject and verb, and
// an item named inside a sentence.
TEST(CheckMenuInEnglish, EveryKindOfFinding) {
    ProjectDocument project;
    project.document.SetSetting(ThwHTML::kSettingTemplate, "Dropdown");
    // Has neither caption nor link, so it gives both findings about empty texts and is named by
    // its position.
    MenuItem& top = project.top("", "");
    // Gives three findings: the link's spelling, the NUL in the target and the byte 0x81 in the
    // caption. In the link the quotation mark comes before the blank, so it is also named first.
    MenuItem& child = project.add(top, "B\x81", "x\"y b.htm", std::string("_t\0op", 5));
    // C1 and C2 are on level 2, below MaxLevel 1. Two of them are needed for the plural wording,
    // "are missing".
    project.add(child, "C1", "c1.htm");
    project.add(child, "C2", "c2.htm");
    // The NUL in the link is reported as a control character and again as a null character, and
    // the target adds a byte without a character.
    project.top("D", std::string("d\0.htm", 6), "\x8D");
    project.document.SetStringValue(1, "G\x90");
    // Two different bytes in one value bring out the plural, "which are not characters" and "show
    // them". They are listed as they occur in the value, 0x9D before 0x81.
    project.document.Variables().Add("Logo", "\x9D\x81", false);
    std::vector<std::string> english;
    // A finding can give its text in either language, so the check itself runs no differently for
    // English. The returned list lives until the loop ends.
    for (const MenuFinding& finding : CheckMenu(project.document, {1, PublishedEncoding::Utf8})) {
        english.push_back(finding.Message.Text(Language::English));
    }
    EXPECT_EQ(
        english,
        (std::vector<std::string>{
            "The menu template \"Dropdown\" shows only 2 levels (MaxLevel 1): 2 deeper items are missing "
            "from "
            "the menu; the first is item \"C1\" (position 1.1.1).",
            "Item without a caption (position 1): The caption is empty; the menu item appears without text, "
            "and "
            "its link has no name.",
            "Item without a caption (position 1): The link is empty; an empty link leads back to the page "
            "that "
            "holds the menu.",
            "Item \"B\\x81\" (position 1.1): The link \"x\"y b.htm\" contains a quotation mark (\") that "
            "ends "
            "the attribute early and spaces that must be encoded; the correct form is \"x%22y%20b.htm\".",
            "Item \"B\\x81\" (position 1.1): The target contains a null character; with it, no menu is "
            "created "
            "and the project is not saved.",
            "Item \"B\\x81\" (position 1.1): The caption contains the byte 0x81, which is not a character in "
            "Windows-1252; a menu in UTF-8 cannot show it correctly.",
            "Item \"D\" (position 2): The link \"d\\x00.htm\" contains control characters that do not belong "
            "in a link; the correct form is \"d%00.htm\".",
            "Item \"D\" (position 2): The link contains a null character; with it, no menu is created and "
            "the "
            "project is not saved.",
            "Item \"D\" (position 2): The target contains the byte 0x8D, which is not a character in "
            "Windows-1252; a menu in UTF-8 cannot show it correctly.",
            "The setting \"Title\": Its value contains the byte 0x90, which is not a character in "
            "Windows-1252; "
            "a menu in UTF-8 cannot show it correctly.",
            "The variable \"Logo\": Its value contains the bytes 0x9D and 0x81, which are not characters in "
            "Windows-1252; a menu in UTF-8 cannot show them correctly.",
        }));
}

// Several holders of a fault: the list of them, joined in the language, agrees with its verb.
TEST(CheckMenuInEnglish, SeveralTextsOfOneItem) {
    ProjectDocument project;
    // All three texts hold a NUL and the byte 0x81, so each of the two findings has to list three
    // holders. The lengths 3, 7 and 2 count the NUL, at which the literals would otherwise be cut
    // off.
    project.top(std::string("A\0\x81", 3), std::string("a\0\x81.htm", 7), std::string("\0\x81", 2));
    std::vector<std::string> english;
    for (const MenuFinding& finding : CheckMenu(project.document, {255, PublishedEncoding::Utf8})) {
        // The NUL in the link also brings a finding about its spelling. That one concerns the link
        // alone and has no list of holders, so it is left aside.
        if (finding.Kind != MenuFindingKind::LinkCharacters) {
            english.push_back(finding.Message.Text(Language::English));
        }
    }
    // The byte occurs in all three texts but is named once: "contain" agrees with the three
    // holders, while "the byte" and "is not a character" stay singular.
    EXPECT_EQ(english,
              (std::vector<std::string>{
                  "Item \"A\\x00\\x81\" (position 1): The caption, the link and the target contain null "
                  "characters; with them, no menu is created and the project is not saved.",
                  "Item \"A\\x00\\x81\" (position 1): The caption, the link and the target contain the byte "
                  "0x81, which is not a character in Windows-1252; a menu in UTF-8 cannot show it correctly.",
              }));
}

} // namespace
