// Reordering the variables by drag and drop.
#include "variablesfixture.h"

namespace {

using Names = std::vector<std::string>;

// Five entries in a known order, of which "second" and "fourth" are declared. The tests can thus
// see whether a moved entry takes its value and its declared mark along.
class VariablesDragTest : public VariablesFixture {
protected:
    void SetUp() override {
        // The base class comes first, because the lines below already use its variables.
        VariablesFixture::SetUp();
        for (const char* name : {"first", "second", "third", "fourth", "fifth"}) {
            variables().Add(name, std::string(name) + " value", false);
        }
        // Both names exist already, so this only marks them as declared; their order in the list
        // stays, as the tests below show.
        variables().ApplyVarList("fourth, second");
        settle();
    }
};

TEST_F(VariablesDragTest, DroppedOnAnEntryItGoesBeforeIt) {
    // The entry in row 3 goes before the one in row 1: "fourth" takes row 1, and "second" and
    // "third" move down by one.
    EXPECT_TRUE(dragTo(3, centreOf(1)));
    EXPECT_EQ(names(), (Names{"first", "fourth", "second", "third", "fifth"}));
    // It keeps its value and its declared (bold) look, and is the selected row.
    EXPECT_EQ(variables().Entry(1).Data.Value, "fourth value");
    EXPECT_TRUE(variables().Entry(1).Data.Declared);
    EXPECT_TRUE(model->index(1, 0).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(view->currentIndex().row(), 1);
    EXPECT_EQ(view->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(view->selectionModel()->selectedRows().first().row(), 1);
    EXPECT_TRUE(document->Modified());
}

TEST_F(VariablesDragTest, DroppedBelowTheLastRowItGoesToTheEnd) {
    // The entry is taken out of row 1 first, so the end of the list is row 4, not 5.
    EXPECT_TRUE(dragTo(1, belowTheLastRow()));
    EXPECT_EQ(names(), (Names{"first", "third", "fourth", "fifth", "second"}));
    EXPECT_EQ(variables().Entry(4).Data.Value, "second value");
    EXPECT_TRUE(variables().Entry(4).Data.Declared);
    EXPECT_EQ(view->currentIndex().row(), 4);
}

TEST_F(VariablesDragTest, TheTargetIsTheRowUnderThePointerAlsoRightOfTheColumns) {
    const QRect value = view->visualRect(model->index(1, VarListModel::ValueColumn));
    const QPoint rightOfColumns(value.right() + 20, value.center().y());
    // Without this check a narrow window would put the point outside the viewport, and the test
    // would no longer be about the empty space right of the columns.
    ASSERT_LT(rightOfColumns.x(), view->viewport()->width());
    EXPECT_TRUE(dragTo(3, rightOfColumns));
    EXPECT_EQ(names(), (Names{"first", "fourth", "second", "third", "fifth"}));
    EXPECT_EQ(view->currentIndex().row(), 1);
}

TEST_F(VariablesDragTest, EveryDropMarksTheDocumentEvenInPlace) {
    // Dropped on itself the entry stays where it is, yet the drop counts as accepted and marks the
    // document.
    EXPECT_TRUE(dragTo(2, centreOf(2)));
    EXPECT_EQ(names(), (Names{"first", "second", "third", "fourth", "fifth"}));
    EXPECT_TRUE(document->Modified());
    // The mark is taken back so that the second drop, of the last row to the end, has to set it
    // again.
    document->SetModified(false);
    EXPECT_TRUE(dragTo(4, belowTheLastRow()));
    EXPECT_EQ(names(), (Names{"first", "second", "third", "fourth", "fifth"}));
    EXPECT_TRUE(document->Modified());
}

TEST_F(VariablesDragTest, ADragThatEndsElsewhereChangesNothing) {
    EXPECT_TRUE(dragTo(3, centreOf(0), false));
    // A real drag from the mouse, released where no one takes it (the offscreen platform's
    // drag ends at once without a target).
    QSignalSpy drags(view, &MoveOnlyTreeView::dragStarting);
    click(3);
    const QPoint start = centreOf(3);
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, start);
    // The pointer moves in small steps, as a view starts a drag only after a certain distance. The
    // first step covers 4 + 8 = 12 pixels, the last one ends 72 from the start.
    for (int step = 1; step <= 6; ++step) {
        QTest::mouseMove(view->viewport(), start + QPoint(4 * step, -8 * step));
    }
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, start + QPoint(24, -48));
    // Shows that a drag really began; without it the unchanged list would prove nothing.
    EXPECT_EQ(drags.count(), 1);
    EXPECT_EQ(names(), (Names{"first", "second", "third", "fourth", "fifth"}));
    EXPECT_FALSE(document->Modified());
    EXPECT_TRUE(notifications.empty());
}

TEST_F(VariablesDragTest, ADragFromAnotherListIsRefused) {
    // A second engine with its own list and model. The order of the declarations matters: the
    // model is destroyed before the engine it shows, and that before its tree and host.
    MenuTree otherTree;
    RecordingHost otherHost;
    ThwHTML other(otherTree, otherHost, {});
    other.Variables().Add("foreign", "", false);
    VarListModel otherModel(other.Variables(), {});
    // mimeData() hands its object over to the caller, hence the unique_ptr.
    const std::unique_ptr<QMimeData> mime(otherModel.mimeData({otherModel.index(0, 0)}));
    // Row 0 exists in both lists, so the row alone cannot lead to the refusal: the model has to
    // know which list the data came from. Asking and dropping are tested apart, because a drop can
    // be called without the question.
    EXPECT_FALSE(model->canDropMimeData(mime.get(), Qt::MoveAction, -1, -1, model->index(0, 0)));
    EXPECT_FALSE(model->dropMimeData(mime.get(), Qt::MoveAction, -1, -1, model->index(0, 0)));
    EXPECT_EQ(names(), (Names{"first", "second", "third", "fourth", "fifth"}));
    EXPECT_FALSE(document->Modified());
}

} // namespace
