// The menu tree: positions, pre-order, moves with their refusals, removal hook, notifications, and
// sub-trees detached and put back.
#include "menutree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes the tree as "caption(child,child)" so that a whole shape is one comparison.
std::string shape(const MenuItem& item) {
    // Recurses in child order. An item without children gives its bare caption, without brackets,
    // so a leaf's shape equals its caption.
    std::string text = item.Caption().str();
    if (item.HasChildren()) {
        text += "(";
        for (int i = 0; i < item.ChildCount(); ++i) {
            text += (i > 0 ? "," : "") + shape(*item.Child(i));
        }
        text += ")";
    }
    return text;
}

// Root R with A, B (B1, B2 (B21)), C.
struct SampleTree {
    // The tree must stay the first member: the references below are initialised in declaration
    // order by calls on it. They stay good while items are added or moved, but one whose item has
    // been removed must not be used again.
    MenuTree tree;
    MenuItem& a = tree.AddChild(tree.Root(), "A");
    MenuItem& b = tree.AddChild(tree.Root(), "B");
    MenuItem& b1 = tree.AddChild(b, "B1");
    MenuItem& b2 = tree.AddChild(b, "B2");
    MenuItem& b21 = tree.AddChild(b2, "B21");
    // AddSibling puts the new item at the end of the parent's list, not straight after A: B is
    // already there, so C gets position 2.
    MenuItem& c = tree.AddSibling(a, "C");
    SampleTree() { tree.SetCaption(tree.Root(), "R"); }
};

// Turns each notification into one string, "sign, caption, colon, number", where a "?" marks the
// call before the change. Captions are read at the time of the call, so a caption change logs the
// old text first and then the new one. The count passed to the removal calls is not recorded.
class RecordingObserver : public MenuTreeObserver {
public:
    void BeforeInsert(MenuItem& parent, int position) override { log("+?" + parent.Caption(), position); }
    void AfterInsert(MenuItem& parent, int position) override { log("+" + parent.Caption(), position); }
    void BeforeRemove(MenuItem& parent, int first, int) override { log("-?" + parent.Caption(), first); }
    void AfterRemove(MenuItem& parent, int first, int) override { log("-" + parent.Caption(), first); }
    void BeforeMove(MenuItem& from, int fromPosition, MenuItem& to, int toPosition) override {
        // Packs both positions into one number, source in the tens: from 2 to 0 gives 20. This
        // stays unambiguous as long as the target position is below 10.
        log("m?" + from.Caption() + ">" + to.Caption(), fromPosition * 10 + toPosition);
    }
    void AfterMove(MenuItem& from, int fromPosition, MenuItem& to, int toPosition) override {
        log("m" + from.Caption() + ">" + to.Caption(), fromPosition * 10 + toPosition);
    }
    void BeforeCaptionChange(MenuItem& item) override { log("c?" + item.Caption(), 0); }
    void AfterCaptionChange(MenuItem& item) override { log("c" + item.Caption(), 0); }
    std::vector<std::string> events;

private:
    void log(const std::string& what, int number) { events.push_back(what + ":" + std::to_string(number)); }
};

TEST(MenuTree, KeepsShapeCountDepthAndPositions) {
    SampleTree sample;
    EXPECT_EQ(shape(sample.tree.Root()), "R(A,B(B1,B2(B21)),C)");
    // Count includes the root: R, three children, B's two and B21 make 7.
    EXPECT_EQ(sample.tree.Count(), 7);
    EXPECT_EQ(sample.tree.Root().Depth(), 0);
    EXPECT_EQ(sample.a.Depth(), 1);
    EXPECT_EQ(sample.b21.Depth(), 3);
    EXPECT_EQ(sample.c.Position(), 2);
    EXPECT_EQ(sample.b2.Position(), 1);
    // B has children at 0 and 1. A position outside that range gives null, so callers can probe
    // without checking the count first.
    EXPECT_EQ(sample.b.Child(2), nullptr);
    EXPECT_EQ(sample.b.Child(-1), nullptr);
}

TEST(MenuTree, AbsoluteIndicesArePreOrder) {
    SampleTree sample;
    const std::vector<std::string> expected{"R", "A", "B", "B1", "B2", "B21", "C"};
    std::vector<std::string> walked;
    sample.tree.ForEachPreOrder([&walked](MenuItem& item) { walked.push_back(item.Caption().str()); });
    EXPECT_EQ(walked, expected);
    for (int i = 0; i < static_cast<int>(expected.size()); ++i) {
        // ASSERT ends the test on a null item, because the next line dereferences it.
        ASSERT_NE(sample.tree.ItemAt(i), nullptr) << i;
        EXPECT_EQ(sample.tree.ItemAt(i)->Caption(), expected[static_cast<std::size_t>(i)]);
    }
    // The root is index 0, so the last valid index is Count() - 1, here 6. Count() itself already
    // gives null.
    EXPECT_EQ(sample.tree.ItemAt(7), nullptr);
    EXPECT_EQ(sample.tree.ItemAt(-1), nullptr);
}

TEST(MenuTree, AncestorTestFollowsTheParentChain) {
    SampleTree sample;
    EXPECT_TRUE(sample.tree.Root().IsAncestorOf(&sample.b21));
    EXPECT_TRUE(sample.b.IsAncestorOf(&sample.b21));
    EXPECT_FALSE(sample.b21.IsAncestorOf(&sample.b));
    // An item does not count as its own ancestor.
    EXPECT_FALSE(sample.b.IsAncestorOf(&sample.b));
    EXPECT_FALSE(sample.a.IsAncestorOf(&sample.b1));
}

TEST(MenuTree, RemovalHookSeesEveryItemOfASubtreeChildrenFirst) {
    SampleTree sample;
    std::vector<std::string> removed;
    sample.tree.SetRemovalHook([&removed](MenuItem& item) { removed.push_back(item.Caption().str()); });
    sample.tree.Remove(sample.b);
    // Children come before their parent at each level: B2 waits for B21, and B comes last. The
    // captions are still readable when the hook runs.
    EXPECT_EQ(removed, (std::vector<std::string>{"B1", "B21", "B2", "B"}));
    EXPECT_EQ(shape(sample.tree.Root()), "R(A,C)");
    EXPECT_EQ(sample.tree.Count(), 3);
    // C closes the gap left by B, and its position drops from 2 to 1.
    EXPECT_EQ(sample.tree.Root().Child(1)->Position(), 1);

    removed.clear();
    // Emptying the root reports its children but not the root itself, which stays in the tree.
    sample.tree.RemoveChildren(sample.tree.Root());
    EXPECT_EQ(removed, (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(sample.tree.Count(), 1);
    sample.tree.Remove(sample.tree.Root()); // the root stays
    EXPECT_EQ(sample.tree.Count(), 1);
}

struct MoveCase {
    // Becomes part of the test's name, so it must be unique among the cases and made of letters,
    // digits or underscores.
    const char* name;
    const char* item;
    const char* toParent;
    // A gap in the child list as it stands before the item is taken out. Moving A from 0 to 2 in R
    // puts it in front of C, so it ends at position 1, not 2.
    int toPosition;
    // What Move returns. A refused move gives false, and the shape must then be that of the
    // untouched sample.
    bool moved;
    const char* shape;
};

class MenuTreeMove : public testing::TestWithParam<MoveCase> {};

TEST_P(MenuTreeMove, MovesOrRefuses) {
    SampleTree sample;
    // Looks items up by caption because the cases are plain data built before any tree exists. The
    // captions in the sample are unique; one that does not occur would give null, which the call
    // below dereferences.
    auto find = [&sample](const std::string& caption) {
        MenuItem* found = nullptr;
        sample.tree.ForEachPreOrder([&](MenuItem& item) {
            if (item.Caption() == caption) {
                found = &item;
            }
        });
        return found;
    };
    const MoveCase& move = GetParam();
    const int countBefore = sample.tree.Count();
    EXPECT_EQ(sample.tree.Move(*find(move.item), *find(move.toParent), move.toPosition), move.moved);
    EXPECT_EQ(shape(sample.tree.Root()), move.shape);
    EXPECT_EQ(sample.tree.Count(), countBefore);
    // Checks that parent and position agree for each item after the move, in the old and the new
    // child list as well as inside a moved sub-tree. The shape alone would not show a stale
    // position. The root has no parent and is skipped.
    for (int i = 0; i < sample.tree.Count(); ++i) {
        MenuItem* item = sample.tree.ItemAt(i);
        if (!item->IsRoot()) {
            EXPECT_EQ(item->Parent()->Child(item->Position()), item) << item->Caption();
        }
    }
}

// The first six cases move, the last five are refused. B stands at position 1, so gap 1, in front
// of it, and gap 2, right behind it, both leave it where it is and count as no move. A target
// inside the item's own sub-tree is refused because it would cut that sub-tree off from the root.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuTreeMove,
    testing::Values(MoveCase{"LaterInSameParent", "A", "R", 2, true, "R(B(B1,B2(B21)),A,C)"},
                    MoveCase{"ToEndOfSameParent", "A", "R", 3, true, "R(B(B1,B2(B21)),C,A)"},
                    MoveCase{"EarlierInSameParent", "C", "R", 0, true, "R(C,A,B(B1,B2(B21)))"},
                    MoveCase{"IntoOtherParent", "C", "B", 1, true, "R(A,B(B1,C,B2(B21)))"},
                    MoveCase{"SubtreeGoesAlong", "B2", "A", 0, true, "R(A(B2(B21)),B(B1),C)"},
                    MoveCase{"PositionBeyondEndAppends", "B1", "R", 99, true, "R(A,B(B2(B21)),C,B1)"},
                    MoveCase{"OntoItselfRefused", "B", "B", 0, false, "R(A,B(B1,B2(B21)),C)"},
                    MoveCase{"IntoOwnSubtreeRefused", "B", "B21", 0, false, "R(A,B(B1,B2(B21)),C)"},
                    MoveCase{"RootRefused", "R", "A", 0, false, "R(A,B(B1,B2(B21)),C)"},
                    MoveCase{"SamePlaceRefused", "B", "R", 1, false, "R(A,B(B1,B2(B21)),C)"},
                    MoveCase{"JustBehindItselfRefused", "B", "R", 2, false, "R(A,B(B1,B2(B21)),C)"}),
    [](const testing::TestParamInfo<MoveCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(MenuTree, ObserversHearBeforeAndAfterEveryChange) {
    SampleTree sample;
    RecordingObserver observer;
    sample.tree.AddObserver(&observer);
    sample.tree.AddChild(sample.a, "A1");
    sample.tree.SetCaption(sample.c, "D");
    // C, now captioned D, goes from position 2 in R to position 0 in B, logged as 20. It pushes B1
    // to position 1, which is why the removal below logs 1 and not 0.
    sample.tree.Move(sample.c, sample.b, 0);
    sample.tree.Remove(sample.b1);
    // The item added after this must leave no event, which the comparison of the full list proves.
    sample.tree.RemoveObserver(&observer);
    sample.tree.AddChild(sample.a, "unheard");
    EXPECT_EQ(observer.events, (std::vector<std::string>{"+?A:0", "+A:0", "c?C:0", "cD:0", "m?R>B:20",
                                                         "mR>B:20", "-?B:1", "-B:1"}));
}

// Items go back to the tree's storage one at a time (Remove) or all at once (emptying the root);
// items created afterwards reuse that storage and must come out whole, with fresh positions.
TEST(MenuTree, ItemsAddedAfterRemovalsReuseStorageCleanly) {
    SampleTree sample;
    std::vector<std::string> removed;
    sample.tree.SetRemovalHook([&removed](MenuItem& item) { removed.push_back(item.Caption().str()); });
    sample.tree.Remove(sample.b2);
    MenuItem& x = sample.tree.AddChild(sample.b, "X");
    MenuItem& y = sample.tree.InsertChild(sample.tree.Root(), 0, "Y");
    sample.tree.AddChild(x, "X1");
    EXPECT_EQ(shape(sample.tree.Root()), "R(Y,A,B(B1,X(X1)),C)");
    // Seven items, less B2 and B21, plus X, Y and X1.
    EXPECT_EQ(sample.tree.Count(), 8);
    EXPECT_EQ(x.Position(), 1);
    EXPECT_EQ(y.Position(), 0);
    // A new item starts without a record, also when it takes over storage used before.
    EXPECT_EQ(x.Data(), nullptr);

    for (int round = 0; round < 3; ++round) {
        sample.tree.RemoveChildren(sample.tree.Root());
        EXPECT_EQ(sample.tree.Count(), 1);
        for (int i = 0; i < 600; ++i) { // more than one block of storage
            MenuItem& top = sample.tree.AddChild(sample.tree.Root(), "T" + std::to_string(i));
            sample.tree.AddChild(top, "S" + std::to_string(i)).AttachData();
        }
        // The root plus 600 pairs of parent and child. The same total in each round shows that
        // nothing is left over from the round before.
        EXPECT_EQ(sample.tree.Count(), 1201);
        EXPECT_EQ(sample.tree.Root().Child(599)->Caption(), "T599");
        EXPECT_EQ(sample.tree.Root().Child(599)->Child(0)->Caption(), "S599");
        EXPECT_NE(sample.tree.Root().Child(599)->Child(0)->Data(), nullptr);
        EXPECT_EQ(sample.tree.Root().Child(599)->Position(), 599);
    }
    // The hook also heard the removals at the start of each round, so the list is cleared to leave
    // just the pair below.
    removed.clear();
    sample.tree.Remove(*sample.tree.Root().Child(0));
    EXPECT_EQ(removed, (std::vector<std::string>{"S0", "T0"}));
    EXPECT_EQ(sample.tree.Root().Child(0)->Caption(), "T1");
}

// A detached sub-tree leaves the tree as a removal does for the observers, but no record is
// released and the very same items come back, records and all, where Reattach puts them.
TEST(MenuTree, DetachedSubtreeComesBackWholeWithItsRecords) {
    SampleTree sample;
    std::vector<std::string> removed;
    sample.tree.SetRemovalHook([&removed](MenuItem& item) { removed.push_back(item.Caption().str()); });
    // B2 and B21 get records, one with a long link and one with a short target, so that the checks
    // after Reattach cover both kinds of text.
    sample.b2.AttachData();
    sample.b2.Data()->Link = "a link longer than fifteen bytes.htm";
    sample.b21.AttachData();
    sample.b21.Data()->Target = "inhalt";
    RecordingObserver observer;
    sample.tree.AddObserver(&observer);

    // B takes B1, B2 and B21 along, hence a size of 4, and C moves up to position 1. The hook
    // stays silent because the records live on in the detached sub-tree.
    DetachedSubtree detached = sample.tree.Detach(sample.b);
    EXPECT_EQ(shape(sample.tree.Root()), "R(A,C)");
    EXPECT_EQ(sample.tree.Count(), 3);
    EXPECT_EQ(detached.Item(), &sample.b);
    EXPECT_EQ(detached.Size(), 4);
    EXPECT_EQ(sample.c.Position(), 1);
    EXPECT_TRUE(removed.empty());

    // Emptying the tree meanwhile must not hand the detached items' storage out again.
    sample.tree.RemoveChildren(sample.tree.Root());
    for (int i = 0; i < 600; ++i) {
        sample.tree.AddChild(sample.tree.Root(), "filler " + std::to_string(i) + " with a long caption");
    }
    sample.tree.RemoveChildren(sample.tree.Root());
    // The first A and C were destroyed when the tree was emptied, so sample.a and sample.c must
    // not be used from here on. sample.b and the items below it are still good, since they were
    // detached at that time.
    MenuItem& a = sample.tree.AddChild(sample.tree.Root(), "A");
    sample.tree.AddChild(sample.tree.Root(), "C");
    // Detaching, emptying and filling were all logged; clearing leaves only what Reattach reports.
    observer.events.clear();

    // Reattach takes over the items and leaves the handle empty. Position 1 lies between the new A
    // and C, so C moves to 2.
    MenuItem* back = sample.tree.Reattach(detached, sample.tree.Root(), 1);
    EXPECT_EQ(back, &sample.b);
    EXPECT_TRUE(detached.Empty());
    EXPECT_EQ(shape(sample.tree.Root()), "R(A,B(B1,B2(B21)),C)");
    EXPECT_EQ(sample.tree.Count(), 7);
    EXPECT_EQ(sample.b.Parent(), &sample.tree.Root());
    EXPECT_EQ(sample.b.Position(), 1);
    EXPECT_EQ(sample.tree.Root().Child(2)->Position(), 2);
    EXPECT_EQ(sample.b2.Data()->Link, "a link longer than fifteen bytes.htm");
    EXPECT_EQ(sample.b21.Data()->Target, "inhalt");
    // The pre-order is R, A, B, B1, B2, B21, so index 5 must be the very same B21 as before.
    EXPECT_EQ(sample.tree.ItemAt(5), &sample.b21);
    // The whole sub-tree of four items is announced as one insertion at its top, not item by item.
    EXPECT_EQ(observer.events, (std::vector<std::string>{"+?R:1", "+R:1"}));
    EXPECT_EQ(a.Position(), 0);
    sample.tree.RemoveObserver(&observer);

    // Removed for good afterwards, the hook sees every item as for any removal.
    removed.clear();
    sample.tree.Remove(sample.b);
    EXPECT_EQ(removed, (std::vector<std::string>{"B1", "B21", "B2", "B"}));
}

TEST(MenuTree, DetachedSubtreeDestroyedWithoutTheHookAndRootNotDetachable) {
    SampleTree sample;
    int hookCalls = 0;
    sample.tree.SetRemovalHook([&hookCalls](MenuItem&) { ++hookCalls; });
    // Detaching the root is refused by returning an empty sub-tree, and the tree keeps its shape.
    EXPECT_TRUE(sample.tree.Detach(sample.tree.Root()).Empty());
    {
        // The block ends the life of the sub-tree while its tree still exists, so that the checks
        // after it see the state once the items are gone.
        DetachedSubtree detached = sample.tree.Detach(sample.b2);
        // Ownership passes to the new handle and the old one becomes empty. The two items, B2 and
        // B21, have one owner at a time.
        DetachedSubtree moved = std::move(detached);
        EXPECT_TRUE(detached.Empty());
        EXPECT_EQ(moved.Size(), 2);
        // Reattach into another tree is refused and leaves the sub-tree as it was.
        MenuTree other;
        EXPECT_EQ(other.Reattach(moved, other.Root(), 0), nullptr);
        EXPECT_EQ(moved.Size(), 2);
    }
    // Must come before the tree is emptied below, since that removal does call the hook.
    EXPECT_EQ(hookCalls, 0);
    EXPECT_EQ(shape(sample.tree.Root()), "R(A,B(B1),C)");
    // With nothing detached any more, an emptied tree reuses its storage as before.
    sample.tree.RemoveChildren(sample.tree.Root());
    MenuItem& fresh = sample.tree.AddChild(sample.tree.Root(), "F");
    EXPECT_EQ(shape(sample.tree.Root()), "R(F)");
    EXPECT_EQ(fresh.Position(), 0);
}

} // namespace

// Items loaded into trees of their own join another tree with the storage they lie in: the texts
// stay good, both trees go on taking new items, and the joined items go back to the tree they
// joined, one at a time or all at once. Into an empty tree and into one that has loaded items.
TEST(MenuTree, LoadedChildrenOfAnotherTreeJoinWithTheirStorage) {
    // Keeps the name in front so that a mixed-up text shows in a failed comparison.
    const auto longText = [](const std::string& name) { return name + " with a text too long for the item"; };
    for (const int itemsBefore : {0, 300}) {
        MenuTree tree;
        for (int i = 0; i < itemsBefore; ++i) {
            tree.AddLoadedChild(tree.Root(), longText("T" + std::to_string(i)), "t.htm", "");
        }
        MenuTree other;
        for (int i = 0; i < 300; ++i) { // more than one block of storage
            MenuItem& top =
                other.AddLoadedChild(other.Root(), longText("O" + std::to_string(i)), "o.htm", "_top");
            other.AddLoadedChild(top, longText("P" + std::to_string(i)), longText("link"), "");
        }
        other.Remove(*other.Root().Child(1)); // a slot given back before the join
        RecordingObserver observer;
        tree.AddObserver(&observer);
        tree.AppendLoadedChildrenOf(tree.Root(), other);
        tree.RemoveObserver(&observer);

        // ASSERT, because the lines below fetch children by position and dereference them. Of 300
        // top items one was removed, which leaves 299.
        ASSERT_EQ(tree.Root().ChildCount(), itemsBefore + 299) << itemsBefore;
        // The root, the items from before, and 299 pairs of parent and child: 599 for the empty
        // tree, 899 for the other.
        EXPECT_EQ(tree.Count(), 1 + itemsBefore + 2 * 299);
        // One call before and one after for each joined top item; the children below them are not
        // announced.
        EXPECT_EQ(observer.events.size(), 2u * 299);
        // The root of a new tree has an empty caption, so nothing stands between "+?" and the
        // colon. The first joined item goes right behind those already there, at 0 or 300.
        EXPECT_EQ(observer.events.front(), "+?:" + std::to_string(itemsBefore));
        EXPECT_EQ(other.Count(), 1);
        EXPECT_FALSE(other.Root().HasChildren());
        // O1 was removed before the join, so the second joined item is O2.
        MenuItem& joined = *tree.Root().Child(itemsBefore + 1);
        EXPECT_EQ(joined.Caption(), longText("O2"));
        EXPECT_EQ(joined.Parent(), &tree.Root());
        EXPECT_EQ(joined.Position(), itemsBefore + 1);
        EXPECT_EQ(joined.Data()->Target, "_top");
        EXPECT_EQ(joined.Child(0)->Caption(), longText("P2"));
        EXPECT_EQ(joined.Child(0)->Data()->Link, longText("link"));
        // Depth follows the new parent chain: tree's root, O2, P2.
        EXPECT_EQ(joined.Child(0)->Depth(), 2);
        if (itemsBefore > 0) {
            EXPECT_EQ(tree.Root().Child(itemsBefore - 1)->Caption(),
                      longText("T" + std::to_string(itemsBefore - 1)));
        }

        // Both go on: new items and texts must not land on the joined ones.
        for (int i = 0; i < 300; ++i) {
            // The joined item already has P2 at position 0, so N0 lands at 1 and N299 at 300.
            tree.AddLoadedChild(joined, longText("N" + std::to_string(i)), longText("n"), "");
            other.AddLoadedChild(other.Root(), longText("Q" + std::to_string(i)), "", "");
        }
        // The joined items are O0 and O2 to O299, so the last one lies 298 behind the first.
        EXPECT_EQ(tree.Root().Child(itemsBefore + 298)->Caption(), longText("O299"));
        EXPECT_EQ(tree.Root().Child(itemsBefore + 298)->Child(0)->Data()->Link, longText("link"));
        EXPECT_EQ(joined.Child(0)->Caption(), longText("P2"));
        EXPECT_EQ(joined.Child(300)->Caption(), longText("N299"));
        EXPECT_EQ(other.Root().Child(299)->Caption(), longText("Q299"));

        tree.Remove(joined);
        // One pair fewer: O2 goes with P2 and the 300 items added below it, which were never in
        // the earlier total.
        EXPECT_EQ(tree.Count(), 1 + itemsBefore + 2 * 298);
        // Empties joined and own items together; the 600 that follow must again come out whole,
        // with a count of 601 including the root.
        tree.RemoveChildren(tree.Root());
        for (int i = 0; i < 600; ++i) {
            tree.AddLoadedChild(tree.Root(), longText("R" + std::to_string(i)), "", "");
        }
        EXPECT_EQ(tree.Count(), 601);
        EXPECT_EQ(shape(*tree.Root().Child(599)), longText("R599"));
    }
}
