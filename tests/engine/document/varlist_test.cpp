// The variable list: lookups, unique names, declarations, display texts, moves and the change hook.
#include "varlist.h"

#include "cstring.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Renders the list in order, with a star after each declared name, so a single vector comparison
// checks names, positions and marks together: "a" declared and "Old" not declared gives {"a*",
// "Old"}.
std::vector<std::string> names(const TParseList& list) {
    std::vector<std::string> result;
    for (int i = 0; i < list.Count(); ++i) {
        result.push_back(list.Entry(i).Name + (list.Entry(i).Data.Declared ? "*" : ""));
    }
    return result;
}

TEST(TParseList, LooksUpNamesIgnoringCaseOfAToZOnly) {
    TParseList list;
    list.Add("Logo", "", false);
    list.Add("Breite", "", false);
    list.Add("LOGO", "", false); // the list itself does not refuse duplicates
    // 7 is no position in this list of three and not -1 either, so the checks below show that
    // IndexOfName writes the index itself, on a miss too.
    int index = 7;
    EXPECT_TRUE(list.IndexOfName("logo", index));
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(list.IndexOfName("bREITE", index));
    EXPECT_EQ(index, 1);
    // "Log" is only the beginning of "Logo": a lookup must match the whole name.
    EXPECT_FALSE(list.IndexOfName("Log", index));
    EXPECT_EQ(index, -1);

    TParseList umlauts;
    umlauts.Add("\xC4rger", "", false); // Ä is no letter A-Z: no case folding
    // The two bytes differ by 0x20, just as "A" and "a" do, so a folding that flipped this bit for
    // every byte would wrongly match here.
    EXPECT_FALSE(umlauts.IndexOfName("\xE4rger", index));
}

TEST(TParseList, UniqueNameCountsOnFromTwo) {
    struct Case {
        std::vector<std::string> existing;
        std::string expected;
    };
    // A free base name comes back without a number. {"variable"} shows that the test for a taken
    // name ignores case, and {"Variable", "Variable3"} that the first free number is taken, here
    // 2, not the highest plus one.
    const std::vector<Case> cases{
        {{}, "Variable"},
        {{"Variable"}, "Variable2"},
        {{"Variable", "Variable2"}, "Variable3"},
        {{"variable"}, "Variable2"},
        {{"Variable", "Variable3"}, "Variable2"},
    };
    for (const Case& c : cases) {
        TParseList list;
        for (const auto& name : c.existing) {
            list.Add(name, "", false);
        }
        EXPECT_EQ(list.UniqueName("Variable"), c.expected);
    }
}

TEST(TParseList, ApplyVarListMarksFindsAndAdds) {
    TParseList list;
    // "a" starts unmarked and "Old" marked, so one call has to set a mark and also clear one.
    list.Add("a", "kept", false);
    list.Add("Old", "x", true);
    // The text is split at commas and the blanks and dollar signs around each piece go: " $A$"
    // finds "a", whose spelling in the list stays, " B " and "$C$" are added at the end, and the
    // empty pieces add nothing.
    list.ApplyVarList(" $A$, B ,,$C$, ");
    EXPECT_EQ(names(list), (std::vector<std::string>{"a*", "Old", "B*", "C*"}));
    EXPECT_EQ(list.Entry(0).Data.Value, "kept");
    EXPECT_EQ(list.Entry(2).Data.Value, "");

    // A declaration without a name clears the marks but keeps the entries and their order.
    list.ApplyVarList(" , ,, ");
    EXPECT_EQ(names(list), (std::vector<std::string>{"a", "Old", "B", "C"}));
    list.ApplyVarList("");
    EXPECT_EQ(list.Count(), 4);
}

TEST(TParseList, ApplyVarListStripsLowCharactersButKeepsInnerOnes) {
    TParseList list;
    // Tab, quote, #, ! and $ are stripped at both ends of a piece. The $ between "Menu" and
    // "Width" has letters on both sides and stays.
    list.ApplyVarList("\t\"#Menu$Width!\", !$Logo");
    EXPECT_EQ(names(list), (std::vector<std::string>{"Menu$Width*", "Logo*"}));
}

TEST(TParseList, DisplayTextIsTheFirstLineOrLeer) {
    TParseList list;
    list.Add("Two", "first\r\nsecond", false);
    list.Add("Empty", "", false);
    list.Add("LoneLf", "one\ntwo", false);
    // The text ends at the CR LF pair. A lone LF does not end the line, so the third entry shows
    // its whole value.
    EXPECT_EQ(list.DisplayText(0), "first");
    EXPECT_EQ(list.DisplayText(1), "(Leer)");
    EXPECT_EQ(list.DisplayText(2), "one\ntwo");
    EXPECT_EQ(TParseList::FirstLine("\r\nrest"), "");
}

TEST(TParseList, EveryAddAndRemoveCallsTheHookButChangesDoNot) {
    int calls = 0;
    // The hook holds a reference to the counter, so the counter is declared first and outlives the
    // list.
    TParseList list([&calls] { ++calls; });
    list.Add("A", "", false);
    list.Insert(0, "B", "", false);
    EXPECT_EQ(calls, 2);
    list.SetValue(0, "v");
    list.SetName(0, "C");
    list.SetDeclared(0, true);
    list.ApplyVarList("C"); // only marks
    EXPECT_EQ(calls, 2);
    list.ApplyVarList("C, D"); // adds D
    EXPECT_EQ(calls, 3);
    list.Remove(0);
    EXPECT_EQ(calls, 4);
    // The list holds A and D here, and clearing it calls the hook once per entry: 4 + 2 = 6.
    // Clearing the empty list then calls nothing.
    list.Clear();
    EXPECT_EQ(calls, 6);
    list.Clear();
    EXPECT_EQ(calls, 6);
}

TEST(TParseList, MoveFollowsTheDestinationBeforeTheMove) {
    struct Case {
        int from;
        int to;
        bool moved;
        std::vector<std::string> order;
    };
    // "to" is a gap in the list as it stands before the move: the entry lands before the one that
    // stood there, and 5 means after the last. Moving entry 2 to gap 2 or 3 would leave it in
    // place, so the answer is false, as for position 7, which does not exist.
    const std::vector<Case> cases{
        {3, 1, true, {"1", "4", "2", "3", "5"}}, // the fourth of five onto the second
        {1, 5, true, {"1", "3", "4", "5", "2"}}, // the second below the last
        {0, 2, true, {"2", "1", "3", "4", "5"}},  {2, 2, false, {"1", "2", "3", "4", "5"}},
        {2, 3, false, {"1", "2", "3", "4", "5"}}, {7, 0, false, {"1", "2", "3", "4", "5"}},
    };
    for (const Case& c : cases) {
        TParseList list;
        for (const char* name : {"1", "2", "3", "4", "5"}) {
            list.Add(name, "", false);
        }
        EXPECT_EQ(list.Move(c.from, c.to), c.moved) << c.from << ">" << c.to;
        EXPECT_EQ(names(list), c.order) << c.from << ">" << c.to;
    }
}

// What IndexOfName must answer: the first entry in list order whose name matches ignoring A-Z case.
int firstByScan(const TParseList& list, std::string_view name) {
    for (int i = 0; i < list.Count(); ++i) {
        // Stopping at the first match lets the lowest position win among duplicates: with "a", "A"
        // in the list both spellings answer 0.
        if (SameTextAscii(list.Entry(i).Name, name)) {
            return i;
        }
    }
    return -1;
}

TEST(TParseList, LookupsFollowEveryChangeOfNamesAndPositions) {
    // Few distinct names, so that duplicates and their first position matter after each change.
    const std::vector<std::string> pool{"a", "A", "b", "B", "c", "\xC4", "\xE4", "Var", "vAR", "x"};
    // The seed is fixed so that a reported step can be reached again by rerunning the test.
    std::mt19937 random(24);
    // The bound must be above zero because of the modulo; the calls below avoid any(0) when the
    // list is empty.
    auto any = [&random](int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); };
    TParseList list;
    for (int step = 0; step < 4000; ++step) {
        const std::string& name = pool[static_cast<std::size_t>(any(static_cast<int>(pool.size())))];
        const int count = list.Count();
        // Clear can be drawn only at every 500th step, when the range is 0 to 6. Otherwise adding
        // and inserting take three draws of six against one for removing, so the list grows and
        // fills with duplicates.
        switch (any(step % 500 == 499 ? 7 : 6)) {
        case 0:
        case 1:
            list.Add(name, "", false);
            break;
        case 2:
            list.Insert(any(count + 1), name, "", false);
            break;
        case 3:
            // On an empty list position 0 does not exist; the call is made all the same, and the
            // lookups after it must still be right.
            list.Remove(count == 0 ? 0 : any(count));
            break;
        case 4:
            list.Move(count == 0 ? 0 : any(count), any(count + 1));
            break;
        case 5:
            if (count > 0) {
                list.SetName(any(count), name);
            }
            break;
        default:
            list.Clear();
            break;
        }
        // Every name of the pool is looked up after each step, also those not in the list, for
        // which the index must come back as -1.
        for (const std::string& probe : pool) {
            int index = 99;
            const int expected = firstByScan(list, probe);
            ASSERT_EQ(list.IndexOfName(probe, index), expected >= 0) << "step " << step << " " << probe;
            ASSERT_EQ(index, expected) << "step " << step << " " << probe;
        }
    }
}

// A template set's declaration of 200,000 names: a scan of the list per name took minutes.
TEST(TParseList, ApplyVarListOfTwoHundredThousandNames) {
    constexpr int kNames = 200'000;
    std::string declaration = " ";
    for (int i = 0; i < kNames; ++i) {
        declaration += "$V" + std::to_string(i) + "$, ";
    }
    declaration += "$v7$, V199999"; // names declared twice are marked once, not added again
    TParseList list;
    list.Add("Own", "o", false);
    list.Add("v10", "kept", false); // already there under another case: marked, keeps its value
    list.ApplyVarList(declaration);

    // "Own" and "v10" plus the 199,999 names other than V10 make kNames + 1.
    ASSERT_EQ(list.Count(), kNames + 1);
    EXPECT_EQ(list.Entry(0).Name, "Own");
    EXPECT_FALSE(list.Entry(0).Data.Declared);
    EXPECT_EQ(list.Entry(1).Name, "v10");
    EXPECT_TRUE(list.Entry(1).Data.Declared);
    EXPECT_EQ(list.Entry(1).Data.Value, "kept");
    // The others follow in declaration order, V10 left out because v10 stood before them.
    int position = 2;
    for (int i = 0; i < kNames; ++i) {
        if (i == 10) {
            continue;
        }
        // V0 to V9 stand at positions 2 to 11. The skipped V10 closes the gap, so from V11 on the
        // position is the number plus one.
        const VarEntry& entry = list.Entry(position++);
        ASSERT_EQ(entry.Name, "V" + std::to_string(i));
        ASSERT_TRUE(entry.Data.Declared);
        ASSERT_EQ(entry.Data.Value, "");
    }
    int index = 0;
    EXPECT_TRUE(list.IndexOfName("v199999", index));
    EXPECT_EQ(index, kNames);

    // Declaring fewer names afterwards unmarks the rest and adds nothing.
    list.ApplyVarList("$V5$");
    EXPECT_EQ(list.Count(), kNames + 1);
    // V5 stands at 5 + 2 = 7, and V6 after it has lost its mark.
    EXPECT_TRUE(list.Entry(7).Data.Declared);
    EXPECT_FALSE(list.Entry(8).Data.Declared);
}

} // namespace
