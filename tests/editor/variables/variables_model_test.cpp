// The Qt model over the variable list: rows, columns, bold declared names, and every engine
// change reaching the views.
#include "varlistmodel.h"

#include "checkedmodeltester.h"

#include <QFont>
#include <QMimeData>
#include <QPersistentModelIndex>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The display texts of one column from top to bottom, so that one comparison covers both content
// and order.
QStringList column(const QAbstractItemModel& model, int columnIndex) {
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row) {
        texts << model.index(row, columnIndex).data().toString();
    }
    return texts;
}

// The members are destroyed in reverse order: first the tester, then the model it watches, then
// the list the model shows. The callback given to the model counts the drops, so a test can tell a
// drop from other changes to the list.
class VarListModelTest : public testing::Test {
protected:
    void SetUp() override {
        // The three values cover the cases of the display text: several lines, of which only the
        // first is shown, an empty one, shown as "(Leer)", and a plain one. Only the third entry
        // is declared.
        list.Add("Eins", "erste Zeile\r\nzweite Zeile", false);
        list.Add("Zwei", "", false);
        list.Add("Drei", "3", true);
        model = std::make_unique<VarListModel>(list, [this] { ++drops; });
        tester = std::make_unique<CheckedModelTester>(model.get());
    }

    TParseList list;
    std::unique_ptr<VarListModel> model;
    std::unique_ptr<CheckedModelTester> tester;
    int drops = 0;
};

TEST_F(VarListModelTest, ShowsNamesDisplayTextsAndDeclaredNamesInBold) {
    EXPECT_EQ(model->columnCount(), 2);
    EXPECT_EQ(column(*model, 0),
              (QStringList{QStringLiteral("Eins"), QStringLiteral("Zwei"), QStringLiteral("Drei")}));
    EXPECT_EQ(column(*model, 1),
              (QStringList{QStringLiteral("erste Zeile"), QStringLiteral("(Leer)"), QStringLiteral("3")}));
    EXPECT_FALSE(model->index(0, 0).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_TRUE(model->index(2, 0).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(model->index(2, 1).data(Qt::FontRole).isValid()); // "Wert" is always regular
    EXPECT_FALSE(model->flags(model->index(0, 0)) & Qt::ItemIsEditable);
}

TEST_F(VarListModelTest, EngineChangesReachTheModel) {
    // A persistent index follows its entry only if the model announces each insertion, removal and
    // move properly. "Drei" goes from row 2 to 3, back to 2 and then to 0.
    const QPersistentModelIndex drei = model->index(2, 0);
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    // The list becomes Null, Eins, Zwei, Drei; without row 2 it is Null, Eins, Drei; the move of
    // row 2 to 0 gives Drei, Null, Eins. The next two lines then change the value of "Drei" and
    // the declared mark of "Null".
    list.Insert(0, "Null", "", false);
    list.Remove(2);
    ASSERT_TRUE(list.Move(2, 0));
    list.SetValue(0, "neu");
    list.SetDeclared(1, true);
    EXPECT_EQ(column(*model, 0),
              (QStringList{QStringLiteral("Drei"), QStringLiteral("Null"), QStringLiteral("Eins")}));
    EXPECT_EQ(column(*model, 1),
              (QStringList{QStringLiteral("neu"), QStringLiteral("(Leer)"), QStringLiteral("erste Zeile")}));
    EXPECT_TRUE(model->index(1, 0).data(Qt::FontRole).value<QFont>().bold());
    // One signal for the value and one for the declared mark. Insertion, removal and move have
    // signals of their own and must not add to this count.
    EXPECT_EQ(changed.count(), 2);
    ASSERT_TRUE(drei.isValid());
    EXPECT_EQ(drei.row(), 0);
    // The name is not in the list yet, so it is added as a fourth entry.
    list.ApplyVarList("Neu");
    EXPECT_EQ(model->rowCount(), 4);
    list.Clear();
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_FALSE(drei.isValid());
}

TEST_F(VarListModelTest, AWholesaleChangeResetsOnce) {
    QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
    QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
    // From here to endWholesaleChange() the model shows no rows, whatever happens to the list. The
    // views get a single reset instead of a signal for each entry.
    model->beginWholesaleChange();
    list.Clear();
    list.Add("Geladen", "x", false);
    // The list already has one entry at this point.
    EXPECT_EQ(model->rowCount(), 0); // nothing presented meanwhile
    model->endWholesaleChange();
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(column(*model, 0), QStringList{QStringLiteral("Geladen")});
}

TEST_F(VarListModelTest, DropsMoveBeforeTheTargetOrToTheEndAndAlwaysCount) {
    struct DropCase {
        int from;
        int target; // -1: below the last row
        QStringList order;
    };
    // The cases run one after the other on the same list, so each starts from the order the one
    // before left. Dropping row 1 on row 2 changes nothing, since it already stands before it.
    // Dropping row 0 on row 2 puts the entry in row 1, because its old place above the target is
    // gone.
    const DropCase cases[] = {
        {2, 0, {QStringLiteral("Drei"), QStringLiteral("Eins"), QStringLiteral("Zwei")}},
        {0, -1, {QStringLiteral("Eins"), QStringLiteral("Zwei"), QStringLiteral("Drei")}},
        {1, 1, {QStringLiteral("Eins"), QStringLiteral("Zwei"), QStringLiteral("Drei")}},
        {1, 2, {QStringLiteral("Eins"), QStringLiteral("Zwei"), QStringLiteral("Drei")}},
        {0, 2, {QStringLiteral("Zwei"), QStringLiteral("Eins"), QStringLiteral("Drei")}},
    };
    int expectedDrops = 0;
    for (const DropCase& drop : cases) {
        SCOPED_TRACE(drop.from);
        QSignalSpy dropped(model.get(), &VarListModel::entryDropped);
        // Read before the drop, since the row may hold another entry afterwards.
        const QString name = model->index(drop.from, 0).data().toString();
        const std::unique_ptr<QMimeData> mime(model->mimeData({model->index(drop.from, 0)}));
        const QModelIndex target = drop.target >= 0 ? model->index(drop.target, 0) : QModelIndex();
        // Row and column -1 mean a drop on the target itself, not between rows; an invalid target
        // is the space below the last row.
        EXPECT_TRUE(model->canDropMimeData(mime.get(), Qt::MoveAction, -1, -1, target));
        EXPECT_TRUE(model->dropMimeData(mime.get(), Qt::MoveAction, -1, -1, target));
        EXPECT_EQ(column(*model, 0), drop.order);
        // Drops that leave the order as it was are counted too.
        EXPECT_EQ(drops, ++expectedDrops);
        ASSERT_EQ(dropped.count(), 1);
        // The signal carries the row where the entry is now, so the name found there must be that
        // of the dragged one.
        EXPECT_EQ(model->index(dropped.at(0).at(0).toInt(), 0).data().toString(), name);
    }
    const std::unique_ptr<QMimeData> mime(model->mimeData({model->index(0, 0)}));
    // The same data would be accepted as a move; as a copy it is refused.
    EXPECT_FALSE(model->canDropMimeData(mime.get(), Qt::CopyAction, -1, -1, QModelIndex()));
}

TEST(VarListModelLifetimeTest, AListDestroyedFirstLeavesAnEmptyModel) {
    auto list = std::make_unique<TParseList>();
    list->Add("A", "", false);
    VarListModel model(*list, {});
    CheckedModelTester tester(&model);
    // The model and its tester are still alive here. The model must let go of the list when the
    // list is destroyed, and answer with no rows from then on.
    list.reset();
    EXPECT_EQ(model.rowCount(), 0);
}

} // namespace
