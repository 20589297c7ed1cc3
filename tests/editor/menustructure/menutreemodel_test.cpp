// The Qt model over the menu tree: structure, engine changes reaching the views, editing, and the
// accept/refuse rules of dropping in move and sort mode.
#include "menutreemodel.h"

#include "checkedmodeltester.h"

#include <QMimeData>
#include <QPersistentModelIndex>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// "Unbenannt(A(A1(A1a,A1b),A2),B,C)": captions with their children in brackets.
std::string describe(const MenuItem& item) {
    // The caption comes first and brackets follow only when there are children, so the leaf B
    // gives "B" and an A2 with one child gives "A2(A2x)".
    std::string text = item.Caption().str();
    if (item.HasChildren()) {
        text += '(';
        for (int i = 0; i < item.ChildCount(); ++i) {
            text += (i > 0 ? "," : "") + describe(*item.Child(i));
        }
        text += ')';
    }
    return text;
}

// The same through the model, so that the two can be compared.
std::string describe(const QAbstractItemModel& model, const QModelIndex& index) {
    // Asks the model alone, through data, rowCount and index, and never the engine tree, so a
    // match with the other overload shows that both hold the same structure. toStdString gives
    // UTF-8 while the other overload returns the stored caption bytes, so the two agree only for
    // ASCII captions, as in the shapes compared here.
    std::string text = model.data(index).toString().toStdString();
    const int rows = model.rowCount(index);
    if (rows > 0) {
        text += '(';
        for (int row = 0; row < rows; ++row) {
            text += (row > 0 ? "," : "") + describe(model, model.index(row, 0, index));
        }
        text += ')';
    }
    return text;
}

class MenuTreeModelTest : public testing::Test {
protected:
    // Also called in the middle of a test, once for each drop case. It only adds items, so the
    // root must have no children when it runs.
    void SetUp() override {
        tree.SetCaption(tree.Root(), "Unbenannt");
        MenuItem& a = tree.AddChild(tree.Root(), "A");
        MenuItem& a1 = tree.AddChild(a, "A1");
        tree.AddChild(a1, "A1a");
        tree.AddChild(a1, "A1b");
        tree.AddChild(a, "A2");
        tree.AddChild(tree.Root(), "B");
        tree.AddChild(tree.Root(), "C");
        // The tree is filled before the model exists, so the first structure is read from the tree
        // and not learned from change notices.
        model = std::make_unique<MenuTreeModel>(tree, [this] { ++modifiedCalls; });
        tester = std::make_unique<CheckedModelTester>(model.get());
    }

    // Searches by the current caption, so an item must be asked for by its new name after a
    // rename. If two items share a caption, the later one in pre-order is returned.
    MenuItem& item(const std::string& caption) {
        MenuItem* found = nullptr;
        tree.ForEachPreOrder([&](MenuItem& candidate) {
            if (candidate.Caption() == caption) {
                found = &candidate;
            }
        });
        EXPECT_NE(found, nullptr) << caption;
        return *found;
    }

    // mimeData hands over a new object that the caller must delete, hence the unique_ptr. It is
    // null when the model gives no drag data, as for the root.
    std::unique_ptr<QMimeData> dragOf(const std::string& caption) {
        return std::unique_ptr<QMimeData>(model->mimeData({model->indexOf(&item(caption))}));
    }

    std::string shape() const { return describe(tree.Root()); }

    // The order of these members matters: they are destroyed from the bottom up, so the tester
    // goes before the model it watches, and the model before the tree it was built on.
    MenuTree tree;
    std::unique_ptr<MenuTreeModel> model;
    std::unique_ptr<CheckedModelTester> tester;
    // Counts the model's modified callback. Changes made directly on the tree do not raise it, so
    // it separates edits and drops made through the model from engine changes.
    int modifiedCalls = 0;
};

TEST_F(MenuTreeModelTest, PresentsTheEngineTreeWithTheRootAsTheOneTopRow) {
    EXPECT_EQ(model->rowCount(), 1);
    EXPECT_EQ(describe(*model, model->index(0, 0)), shape());
    const QModelIndex root = model->index(0, 0);
    EXPECT_EQ(model->itemAt(root), &tree.Root());
    // The root can be neither renamed nor dragged, but it must take drops: moving A1b onto it is
    // how an item gets to the top level.
    EXPECT_FALSE(model->flags(root) & Qt::ItemIsEditable);
    EXPECT_FALSE(model->flags(root) & Qt::ItemIsDragEnabled);
    EXPECT_TRUE(model->flags(root) & Qt::ItemIsDropEnabled);
    const QModelIndex a1 = model->indexOf(&item("A1"));
    EXPECT_EQ(a1.row(), 0);
    EXPECT_EQ(model->parent(a1), model->indexOf(&item("A")));
    EXPECT_TRUE(model->flags(a1) & Qt::ItemIsEditable);
    EXPECT_TRUE(model->flags(a1) & Qt::ItemIsDragEnabled);
}

TEST_F(MenuTreeModelTest, EngineChangesReachTheModel) {
    // A persistent index is kept up to date by the model's own announcements, so it goes wrong if
    // an insertion or move is announced with the wrong rows. B starts at row 1 and ends at row 2,
    // because "First" is inserted before it; C leaves from behind B and shifts nothing.
    const QPersistentModelIndex b = model->indexOf(&item("B"));
    // The spies count from their creation, so they have to exist before the first change.
    QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy moved(model.get(), &QAbstractItemModel::rowsMoved);
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);

    tree.InsertChild(tree.Root(), 0, "First");
    tree.AddChild(item("A2"), "A2x");
    tree.Remove(item("A1"));
    ASSERT_TRUE(tree.Move(item("C"), item("A"), 0));
    tree.SetCaption(item("B"), "Bee");

    // The two insertions are "First" and "A2x". Removing A1 counts once although its two children
    // go with it, and moving C is announced as a move, not as a removal plus an insertion.
    EXPECT_EQ(inserted.count(), 2);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(moved.count(), 1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(shape(), "Unbenannt(First,A(C,A2(A2x)),Bee)");
    EXPECT_EQ(describe(*model, model->index(0, 0)), shape());
    ASSERT_TRUE(b.isValid());
    EXPECT_EQ(b.row(), 2);
    EXPECT_EQ(b.data().toString(), QStringLiteral("Bee"));

    // The root's row itself stays; only the rows below it go, which invalidates the index held for
    // B.
    tree.RemoveChildren(tree.Root());
    EXPECT_FALSE(b.isValid());
    EXPECT_EQ(model->rowCount(model->index(0, 0)), 0);
}

TEST_F(MenuTreeModelTest, EditingTakesTheTextAsTypedAndAlwaysMarksModified) {
    // A plain index is enough here, since changing captions moves no rows.
    const QModelIndex a2 = model->indexOf(&item("A2"));
    EXPECT_TRUE(model->setData(a2, QStringLiteral("  Über uns ")));
    // The literal is split because a hex escape takes in every hex digit that follows, and the "b"
    // and "e" of "ber" are hex digits. Position 1 shows that the renamed item is still the second
    // child of A, with its blanks kept.
    EXPECT_EQ(item("  \xDC"
                   "ber uns ")
                  .Position(),
              1);
    EXPECT_TRUE(model->setData(a2, model->data(a2))); // unchanged
    EXPECT_TRUE(model->setData(a2, QString()));       // empty is allowed
    // Each of the three accepted edits counts, the unchanged text included.
    EXPECT_EQ(modifiedCalls, 3);
    EXPECT_EQ(tree.Root().Child(0)->Child(1)->Caption(), "");

    // The root's caption is the document's name; a caption the code page cannot hold is refused.
    EXPECT_FALSE(model->setData(model->index(0, 0), QStringLiteral("Neu")));
    // The character U+0105 does not exist in Windows-1252. The refusal leaves the counter at 3.
    EXPECT_FALSE(model->setData(a2, QStringLiteral("\u0105")));
    EXPECT_EQ(tree.Root().Caption(), "Unbenannt");
    EXPECT_EQ(modifiedCalls, 3);
}

// One drop and what it must lead to. Accepted and marks are separate because a drop can be
// accepted and still change nothing, as when A is moved onto itself.
struct DropCase {
    MenuTreeModel::DragMode mode;
    const char* dragged;
    const char* target; // nullptr: empty space
    bool accepted;
    const char* shapeAfter;
    // When true, exactly one modified call and one itemMoved signal are expected; when false, none
    // of either.
    bool marks;
};

TEST_F(MenuTreeModelTest, DropsFollowTheRulesOfTheDragMode) {
    using Mode = MenuTreeModel::DragMode;
    const std::string before = "Unbenannt(A(A1(A1a,A1b),A2),B,C)";
    // Each case starts from the full tree above, so the rows do not depend on one another.
    // Accepted drops that mark nothing leave the item where it already is: C is the root's last
    // child, A2 is the last child of A, and A stands directly before B. When A is sorted onto C it
    // is placed before C, which gives B,A,C.
    const DropCase cases[] = {
        // Move mode: into the target as its last child, never into the own subtree.
        {Mode::Move, "A", "A1a", false, "Unbenannt(A(A1(A1a,A1b),A2),B,C)", false},
        {Mode::Move, "A", "A2", false, "Unbenannt(A(A1(A1a,A1b),A2),B,C)", false},
        {Mode::Move, "A", "A", true, "Unbenannt(A(A1(A1a,A1b),A2),B,C)", false},
        {Mode::Move, "B", "A1", true, "Unbenannt(A(A1(A1a,A1b,B),A2),C)", true},
        {Mode::Move, "A1", "C", true, "Unbenannt(A(A2),B,C(A1(A1a,A1b)))", true},
        {Mode::Move, "A1b", "Unbenannt", true, "Unbenannt(A(A1(A1a),A2),B,C,A1b)", true},
        {Mode::Move, "A1a", nullptr, true, "Unbenannt(A(A1(A1b),A2),B,C,A1a)", true},
        {Mode::Move, "C", nullptr, true, "Unbenannt(A(A1(A1a,A1b),A2),B,C)", false},
        {Mode::Move, "A2", "A", true, "Unbenannt(A(A1(A1a,A1b),A2),B,C)", false},
        // The root is never dragged.
        {Mode::Move, "Unbenannt", "B", false, "Unbenannt(A(A1(A1a,A1b),A2),B,C)", false},
        {Mode::Sort, "Unbenannt", nullptr, false, "Unbenannt(A(A1(A1a,A1b),A2),B,C)", false},
        // Sort mode: before a sibling, or to the end of the own level; no other level.
        {Mode::Sort, "C", "A", true, "Unbenannt(C,A(A1(A1a,A1b),A2),B)", true},
        {Mode::Sort, "A", "C", true, "Unbenannt(B,A(A1(A1a,A1b),A2),C)", true},
        {Mode::Sort, "A", "B", true, "Unbenannt(A(A1(A1a,A1b),A2),B,C)", false},
        {Mode::Sort, "B", "B", true, "Unbenannt(A(A1(A1a,A1b),A2),B,C)", false},
        {Mode::Sort, "A1b", nullptr, true, "Unbenannt(A(A1(A1a,A1b),A2),B,C)", false},
        {Mode::Sort, "A1a", nullptr, true, "Unbenannt(A(A1(A1b,A1a),A2),B,C)", true},
        {Mode::Sort, "A", nullptr, true, "Unbenannt(B,C,A(A1(A1a,A1b),A2))", true},
        {Mode::Sort, "A1", "B", false, "Unbenannt(A(A1(A1a,A1b),A2),B,C)", false},
        {Mode::Sort, "B", "Unbenannt", false, "Unbenannt(A(A1(A1a,A1b),A2),B,C)", false},
        {Mode::Sort, "A1a", "A2", false, "Unbenannt(A(A1(A1a,A1b),A2),B,C)", false},
    };
    for (const DropCase& drop : cases) {
        SCOPED_TRACE(std::string(drop.mode == Mode::Move ? "move " : "sort ") + drop.dragged + " onto " +
                     (drop.target != nullptr ? drop.target : "empty space"));
        // The tester goes before the model it watches, and the old model before the tree is
        // emptied, so neither follows the clearing. The counter is set back and the tree emptied
        // before SetUp adds the items again.
        tester.reset();
        model.reset();
        tree.RemoveChildren(tree.Root());
        modifiedCalls = 0;
        SetUp();
        ASSERT_EQ(shape(), before);
        // The model is new in every round, so the mode has to be set each time.
        model->setDragMode(drop.mode);
        const std::unique_ptr<QMimeData> mime = dragOf(drop.dragged);
        // The root cannot be dragged: the model gives no drag data for it.
        const QModelIndex target =
            drop.target != nullptr ? model->indexOf(&item(drop.target)) : QModelIndex();
        QSignalSpy moved(model.get(), &MenuTreeModel::itemMoved);
        // Only the root goes without drag data; every other row is dropped for real below.
        EXPECT_EQ(mime == nullptr, item(drop.dragged).IsRoot());
        if (mime == nullptr) {
            // Without drag data there is nothing to drop, so the table must call this case refused
            // and the remaining checks are skipped.
            EXPECT_FALSE(drop.accepted);
            continue;
        }
        // Row and column -1 mean a drop directly on the target, and an invalid target means empty
        // space. The question comes first, while the tree is still unchanged, and the real drop
        // must give the same answer.
        EXPECT_EQ(model->canDropMimeData(mime.get(), Qt::MoveAction, -1, -1, target), drop.accepted);
        EXPECT_EQ(model->dropMimeData(mime.get(), Qt::MoveAction, -1, -1, target), drop.accepted);
        EXPECT_EQ(shape(), drop.shapeAfter);
        EXPECT_EQ(describe(*model, model->index(0, 0)), shape());
        EXPECT_EQ(modifiedCalls, drop.marks ? 1 : 0);
        ASSERT_EQ(moved.count(), drop.marks ? 1 : 0);
        if (drop.marks) {
            // The signal carries the item's index after the move, so it must lead to the dragged
            // item in its new place.
            EXPECT_EQ(model->itemAt(moved.at(0).at(0).value<QModelIndex>())->Caption(), drop.dragged);
        }
    }
}

TEST_F(MenuTreeModelTest, RefusesCopiesAndDragsFromElsewhere) {
    const std::unique_ptr<QMimeData> mime = dragOf("B");
    const QModelIndex target = model->indexOf(&item("A"));
    EXPECT_FALSE(model->canDropMimeData(mime.get(), Qt::CopyAction, -1, -1, target));
    EXPECT_FALSE(model->dropMimeData(mime.get(), Qt::CopyAction, -1, -1, target));

    // The same path from another window's model names another tree.
    MenuTree otherTree;
    // Here too B is the second child of the root, so its path matches the one in the fixture's
    // tree and only the origin of the drag differs.
    MenuItem& other = otherTree.AddChild(otherTree.Root(), "A");
    otherTree.AddChild(otherTree.Root(), "B");
    MenuTreeModel otherModel(otherTree, {});
    const std::unique_ptr<QMimeData> foreign(
        otherModel.mimeData({otherModel.indexOf(other.Parent()->Child(1))}));
    EXPECT_FALSE(model->canDropMimeData(foreign.get(), Qt::MoveAction, -1, -1, target));

    // Text, or a path that no longer leads anywhere, is refused as well.
    QMimeData text;
    text.setText(QStringLiteral("B"));
    EXPECT_FALSE(model->canDropMimeData(&text, Qt::MoveAction, -1, -1, target));
    // The drag data is taken while A1b exists. Removing A1 takes A1b with it, while the target A
    // stays valid, so the refusal comes from the dragged path alone.
    const std::unique_ptr<QMimeData> stale = dragOf("A1b");
    tree.Remove(item("A1"));
    EXPECT_FALSE(model->dropMimeData(stale.get(), Qt::MoveAction, -1, -1, target));
    EXPECT_EQ(shape(), "Unbenannt(A(A2),B,C)");
    EXPECT_EQ(modifiedCalls, 0);
}

TEST_F(MenuTreeModelTest, AWholesaleChangeResetsOnceAndNeverFollowsStaleIndexes) {
    QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
    QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
    // Deliberately not a persistent index: nothing updates it, so it still refers to A1a after
    // that item is gone, and the model has to answer without following it.
    const QModelIndex stale = model->indexOf(&item("A1a"));
    model->beginWholesaleChange();
    model->beginWholesaleChange(); // nested
    tree.RemoveChildren(tree.Root());
    // A view that paints meanwhile gets nothing, and the removed item is never reached.
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_FALSE(model->data(stale).isValid());
    EXPECT_FALSE(model->parent(stale).isValid());
    EXPECT_EQ(model->itemAt(stale), nullptr);
    MenuItem& x = tree.AddChild(tree.Root(), "X");
    tree.AddChild(x, "X1");
    tree.SetCaption(tree.Root(), "Neu");
    model->endWholesaleChange();
    // Two begins need two ends. The inner end leaves one level open, so no reset is sent yet.
    EXPECT_EQ(reset.count(), 0);
    model->endWholesaleChange();
    EXPECT_EQ(reset.count(), 1);
    // Adding X and X1 would otherwise have been two insertions; the single reset stands for them.
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(describe(*model, model->index(0, 0)), "Neu(X(X1))");
    // Afterwards every change is followed again.
    tree.AddChild(tree.Root(), "Y");
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(describe(*model, model->index(0, 0)), "Neu(X(X1),Y)");
}

TEST(MenuTreeModelLifetimeTest, ATreeDestroyedFirstLeavesAnEmptyModel) {
    // The tree lives on the heap so that it can be destroyed before the model, the reverse of the
    // fixture's order.
    auto tree = std::make_unique<MenuTree>();
    tree->AddChild(tree->Root(), "A");
    MenuTreeModel model(*tree, {});
    CheckedModelTester tester(&model);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    tree.reset();
    EXPECT_EQ(reset.count(), 1);
    // Even the root's row is gone, whereas an emptied tree would still show that one row.
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(model.index(0, 0).isValid());
}

} // namespace
