// The Qt model over the engine's menu tree: it presents the tree, which stays the engine's, and
// turns drag and drop into the engine's moves following the rules of the two drag modes.
#pragma once

#include "menutree.h"
#include "observingmodel.h"

#include <QAbstractItemModel>

#include <functional>
#include <string>
#include <vector>

class MenuTreeModel : public ObservingModel<QAbstractItemModel>, private MenuTreeObserver {
    Q_OBJECT
public:
    // Move mode drops an item into the target (as its last child), sort mode before a sibling.
    enum class DragMode { Move, Sort };

    static const QString kMimeType;

    // markModified is called after every change the model makes for the user (a confirmed
    // caption edit, a drop that moved an item).
    MenuTreeModel(MenuTree& tree, std::function<void()> markModified, QObject* parent = nullptr);
    ~MenuTreeModel() override;

    // The one top-level row is the root, which stands for the document; its caption is the
    // document's name and cannot be edited or dragged.
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The edited caption is taken exactly as typed (no trimming, empty allowed), and the document
    // is marked modified even when it did not change. A caption Windows-1252 cannot hold is refused.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Drags carry the row paths of the dragged items (the outermost ones, in the menu's order).
    // There is no removeRows: after a move drop a
    // view would remove the selected rows through it.
    QMimeData* mimeData(const QModelIndexList& indexes) const override;

    // Where the model's own changes of the tree go (the page makes each one an undo step); while
    // unset, the model changes the tree itself. The move handler returns whether it moved.
    using RenameHandler = std::function<void(MenuItem& item, std::string caption)>;
    using MoveHandler = std::function<bool(MenuItem& item, MenuItem& toParent, int toPosition)>;
    void setChangeHandlers(RenameHandler rename, MoveHandler move) {
        m_rename = std::move(rename);
        m_move = std::move(move);
    }

    // Where a drop of several items goes (the page makes it one undo step): items in the menu's
    // order, each allowed onto target. While unset, the model moves them itself, one by one.
    using GroupMoveHandler = std::function<bool(const std::vector<MenuItem*>& items, MenuItem* target)>;
    void setGroupMoveHandler(GroupMoveHandler move) { m_moveGroup = std::move(move); }

    // items without those that lie inside another of them (acting on an item acts on its
    // sub-menu), in the menu's order (pre-order); the root left out.
    static std::vector<MenuItem*> outermostInMenuOrder(const std::vector<MenuItem*>& items);

    // Items whose caption or link contains text (letter case aside) are shown marked (their
    // background); "" marks none. The views ask for it as they paint: they are repainted after.
    void setHighlight(const QString& text);
    // Whether item's caption or link contains text, letter case aside: what find looks for.
    static bool matchesFind(const MenuItem& item, const QString& text);

    DragMode dragMode() const { return m_dragMode; }
    void setDragMode(DragMode mode) { m_dragMode = mode; }

    // 1 for a top-menu item, 2 for an item of its sub-menu, ...; 0 for the root.
    static int menuLevel(const MenuItem& item);

    MenuItem* itemAt(const QModelIndex& index) const;
    QModelIndex indexOf(const MenuItem* item) const;
    MenuTree* tree() const { return m_tree; }

    // The engine side of one drop, as the drag modes define it: where dragged goes when released
    // over target (null: empty space). False when the drop is refused. A drop that is accepted
    // but changes nothing gives true with toParent null.
    struct DropPlan {
        MenuItem* toParent = nullptr;
        int toPosition = 0;
    };
    bool planDrop(MenuItem* dragged, MenuItem* target, DropPlan& plan) const;
    // The plan would put item where it stands already (the engine refuses such a move).
    static bool isMoveInPlace(const MenuItem& item, const DropPlan& plan);

signals:
    // A drop moved several items; the view selects them again.
    void itemsMoved(const std::vector<MenuItem*>& items);
    // A drop moved item; the view shows its new parent open and selects it again.
    void itemMoved(const QModelIndex& item);

private:
    // A drop follows planDrop: the dragged item into or before the item under the pointer.
    bool acceptsDrop(const QMimeData* data, const QModelIndex& target) const override;
    bool dropOnto(const QMimeData* data, const QModelIndex& target) override;
    bool dropSeveral(const std::vector<MenuItem*>& dragged, MenuItem* target);

    // MenuTreeObserver: every change of the engine's tree reaches the views through these.
    void BeforeInsert(MenuItem& parent, int position) override;
    void AfterInsert(MenuItem& parent, int position) override;
    void BeforeRemove(MenuItem& parent, int first, int last) override;
    void AfterRemove(MenuItem& parent, int first, int last) override;
    void BeforeMove(MenuItem& fromParent, int fromPosition, MenuItem& toParent, int toPosition) override;
    void AfterMove(MenuItem& fromParent, int fromPosition, MenuItem& toParent, int toPosition) override;
    void AfterCaptionChange(MenuItem& item) override;
    void TreeDestroyed() override;

    MenuItem* decodeDragged(const QMimeData* data) const;
    // Every item the drag carries; empty when one of them is not found.
    std::vector<MenuItem*> decodeDraggedItems(const QMimeData* data) const;
    MenuItem* itemAtPath(const std::vector<int>& path) const;
    bool presenting() const { return m_tree != nullptr && followingSteps(); }

    MenuTree* m_tree;
    std::function<void()> m_markModified;
    RenameHandler m_rename;
    MoveHandler m_move;
    GroupMoveHandler m_moveGroup;
    DragMode m_dragMode = DragMode::Move;
    QString m_highlight;
};
