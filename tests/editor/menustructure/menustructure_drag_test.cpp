// Drag and drop on the page "Menüstruktur": move mode, sort mode, and drags that end elsewhere.
#include "menustructurefixture.h"

#include <QSignalSpy>

namespace {

using Captions = std::vector<std::string>;

class MenuStructureDragTest : public MenuStructureFixture {
protected:
    // Unbenannt: one, two (two.a (two.a.i (deep)), two.b), three, four, five
    void SetUp() override {
        MenuStructureFixture::SetUp();
        for (const char* caption : {"one", "two", "three", "four", "five"}) {
            add(tree.Root(), caption);
        }
        MenuItem& twoA = add(item("two"), "two.a");
        add(item("two"), "two.b");
        MenuItem& twoAI = add(twoA, "two.a.i");
        add(twoAI, "deep");
        settle();
    }
};

TEST_F(MenuStructureDragTest, MoveModeRefusesTheOwnSubtreeAndMovesIntoOtherItems) {
    // Onto its own grandchild: refused, nothing happens even if dropped.
    EXPECT_FALSE(dragTo(item("two"), centreOf(item("two.a.i"))));
    EXPECT_FALSE(dragTo(item("two"), centreOf(item("two.a"))));
    EXPECT_EQ(children(tree.Root()), (Captions{"one", "two", "three", "four", "five"}));
    EXPECT_FALSE(document->Modified());

    // Onto another item: it becomes that item's last child, with its subtree.
    EXPECT_TRUE(dragTo(item("two.a"), centreOf(item("four"))));
    EXPECT_EQ(children(item("four")), (Captions{"two.a"}));
    EXPECT_EQ(children(item("two.a")), (Captions{"two.a.i"}));
    EXPECT_EQ(children(item("two")), (Captions{"two.b"}));
    EXPECT_TRUE(document->Modified());

    // Onto the root: the last top-menu item.
    EXPECT_TRUE(dragTo(item("one"), centreOf(tree.Root())));
    EXPECT_EQ(children(tree.Root()), (Captions{"two", "three", "four", "five", "one"}));
}

TEST_F(MenuStructureDragTest, MoveModeDropOnEmptySpaceMakesTheLastTopMenuItem) {
    auto* menulink = child<QLineEdit>("menulink");
    item("deep").Data()->Link = "deep.htm";
    click(item("four"));
    TRY_EXPECT_TRUE(menulink->isEnabled());
    ASSERT_EQ(item("deep").Depth(), 4);

    EXPECT_TRUE(dragTo(item("deep"), emptySpace()));
    EXPECT_EQ(children(tree.Root()), (Captions{"one", "two", "three", "four", "five", "deep"}));
    EXPECT_TRUE(children(item("two.a.i")).empty());
    EXPECT_TRUE(document->Modified());
    // The moved item is selected again: the fields come from it and "Ändern" is off.
    EXPECT_EQ(model->itemAt(view->currentIndex()), &item("deep"));
    TRY_EXPECT_EQ(menulink->text(), QStringLiteral("deep.htm"));
    EXPECT_FALSE(child<QPushButton>("BitBtn1")->isEnabled());
}

TEST_F(MenuStructureDragTest, MovedItemsParentIsShownOpen) {
    view->collapseAll();
    view->expand(model->index(0, 0));
    EXPECT_TRUE(dragTo(item("one"), centreOf(item("three"))));
    EXPECT_EQ(children(item("three")), (Captions{"one"}));
    EXPECT_TRUE(view->isExpanded(model->indexOf(&item("three"))));
    EXPECT_EQ(model->itemAt(view->currentIndex()), &item("one"));
}

TEST_F(MenuStructureDragTest, DroppingAnItemOntoItselfChangesNothing) {
    for (const bool sort : {false, true}) {
        if (sort) {
            setSortMode();
        }
        dragTo(item("three"), centreOf(item("three")));
        EXPECT_EQ(children(tree.Root()), (Captions{"one", "two", "three", "four", "five"}));
        EXPECT_FALSE(document->Modified());
    }
}

TEST_F(MenuStructureDragTest, SortModePlacesBeforeASiblingOrAtTheEndOfTheLevel) {
    setSortMode();
    EXPECT_TRUE(dragTo(item("three"), centreOf(item("one"))));
    EXPECT_EQ(children(tree.Root()), (Captions{"three", "one", "two", "four", "five"}));
    EXPECT_TRUE(document->Modified());

    EXPECT_TRUE(dragTo(item("one"), emptySpace()));
    EXPECT_EQ(children(tree.Root()), (Captions{"three", "two", "four", "five", "one"}));
    // On a deeper level, empty space is the end of that level.
    EXPECT_TRUE(dragTo(item("two.a"), emptySpace()));
    EXPECT_EQ(children(item("two")), (Captions{"two.b", "two.a"}));
}

TEST_F(MenuStructureDragTest, SortModeRefusesAnotherLevel) {
    setSortMode();
    EXPECT_FALSE(dragTo(item("three"), centreOf(item("two.a"))));
    EXPECT_FALSE(dragTo(item("two.a"), centreOf(item("three"))));
    EXPECT_FALSE(dragTo(item("two.a"), centreOf(tree.Root())));
    EXPECT_FALSE(dragTo(item("three"), centreOf(tree.Root())));
    EXPECT_EQ(children(tree.Root()), (Captions{"one", "two", "three", "four", "five"}));
    EXPECT_EQ(children(item("two")), (Captions{"two.a", "two.b"}));
    EXPECT_FALSE(document->Modified());
}

TEST_F(MenuStructureDragTest, TheTargetIsTheItemOfTheRowUnderThePointer) {
    // Left of the caption, over the row's indentation, is still that item's row.
    auto leftOfCaption = [this](const char* caption) {
        const QRect rect = view->visualRect(model->indexOf(&item(caption)));
        EXPECT_GT(rect.left(), 4);
        return QPoint(rect.left() - 4, rect.center().y());
    };
    EXPECT_TRUE(dragTo(item("one"), leftOfCaption("four")));
    EXPECT_EQ(children(item("four")), (Captions{"one"}));
    EXPECT_EQ(children(tree.Root()), (Captions{"two", "three", "four", "five"}));

    setSortMode();
    EXPECT_TRUE(dragTo(item("five"), leftOfCaption("three")));
    EXPECT_EQ(children(tree.Root()), (Captions{"two", "five", "three", "four"}));
    // An item of another level stays refused there, instead of counting as empty space.
    EXPECT_FALSE(dragTo(item("two.a"), leftOfCaption("three")));
    EXPECT_EQ(children(item("two")), (Captions{"two.a", "two.b"}));
}

TEST_F(MenuStructureDragTest, TheModeButtonsAreExclusiveAndMoveModeIsOnAtStart) {
    auto* move = child<QToolButton>("SpeedButton1");
    auto* sort = child<QToolButton>("SpeedButton2");
    EXPECT_TRUE(move->isChecked());
    EXPECT_FALSE(sort->isChecked());
    EXPECT_EQ(model->dragMode(), MenuTreeModel::DragMode::Move);
    setSortMode();
    EXPECT_FALSE(move->isChecked());
    EXPECT_EQ(model->dragMode(), MenuTreeModel::DragMode::Sort);
    QTest::mouseClick(sort, Qt::LeftButton); // a second click keeps it down
    EXPECT_TRUE(sort->isChecked());
    QTest::mouseClick(move, Qt::LeftButton);
    EXPECT_EQ(model->dragMode(), MenuTreeModel::DragMode::Move);
}

TEST_F(MenuStructureDragTest, ADragThatEndsElsewhereChangesNothing) {
    // Leaving the tree without a drop.
    EXPECT_TRUE(dragTo(item("three"), centreOf(item("one")), false));
    // A real drag from the mouse, released where no one takes it (the offscreen platform's
    // drag ends at once without a target).
    QSignalSpy drags(view, &MoveOnlyTreeView::dragStarting);
    click(item("three"));
    const QPoint start = centreOf(item("three"));
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, start);
    for (int step = 1; step <= 6; ++step) {
        QTest::mouseMove(view->viewport(), start + QPoint(4 * step, 10 * step));
    }
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, start + QPoint(24, 60));
    EXPECT_EQ(drags.count(), 1);
    EXPECT_EQ(children(tree.Root()), (Captions{"one", "two", "three", "four", "five"}));
    EXPECT_EQ(children(item("two")), (Captions{"two.a", "two.b"}));
    EXPECT_EQ(item("three").Caption(), "three");
    EXPECT_FALSE(document->Modified());
    EXPECT_TRUE(notifications.empty());
}

} // namespace
