// The Qt model over the engine's menu tree. Nothing is copied: every index points at its MenuItem,
// and row counts and positions come from the tree itself, so a tree of any size opens at once.
#include "menutreemodel.h"

#include "cp1252validator.h"

#include <QMimeData>

#include <utility>
#include <vector>

const QString MenuTreeModel::kMimeType = QStringLiteral("application/x-pavonet-menu-item");

MenuTreeModel::MenuTreeModel(MenuTree& tree, std::function<void()> markModified, QObject* parent)
    : ObservingModel(kMimeType, parent)
    , m_tree(&tree)
    , m_markModified(std::move(markModified)) {
    m_tree->AddObserver(this);
}

MenuTreeModel::~MenuTreeModel() {
    if (m_tree != nullptr) {
        m_tree->RemoveObserver(this);
    }
}

MenuItem* MenuTreeModel::itemAt(const QModelIndex& index) const {
    // While the tree changes wholesale, indexes handed out before may point at items that are
    // gone: the model then presents nothing and never follows them.
    if (!presenting() || !index.isValid() || index.model() != this) {
        return nullptr;
    }
    return static_cast<MenuItem*>(index.internalPointer());
}

QModelIndex MenuTreeModel::indexOf(const MenuItem* item) const {
    if (item == nullptr || !presenting()) {
        return {};
    }
    // The root's position is 0: it is the one top-level row.
    return createIndex(item->Position(), 0, const_cast<MenuItem*>(item));
}

QModelIndex MenuTreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (!presenting() || column != 0 || row < 0) {
        return {};
    }
    if (!parent.isValid()) {
        return row == 0 ? indexOf(&m_tree->Root()) : QModelIndex();
    }
    const MenuItem* parentItem = itemAt(parent);
    MenuItem* child = parentItem != nullptr ? parentItem->Child(row) : nullptr;
    return child != nullptr ? createIndex(row, 0, child) : QModelIndex();
}

QModelIndex MenuTreeModel::parent(const QModelIndex& child) const {
    const MenuItem* item = itemAt(child);
    return item != nullptr ? indexOf(item->Parent()) : QModelIndex();
}

int MenuTreeModel::rowCount(const QModelIndex& parent) const {
    if (!presenting()) {
        return 0;
    }
    if (!parent.isValid()) {
        return 1;
    }
    if (parent.column() != 0) {
        return 0;
    }
    const MenuItem* item = itemAt(parent);
    return item != nullptr ? item->ChildCount() : 0;
}

int MenuTreeModel::columnCount(const QModelIndex& /*parent*/) const {
    return 1;
}

bool MenuTreeModel::hasChildren(const QModelIndex& parent) const {
    return rowCount(parent) > 0;
}

QVariant MenuTreeModel::data(const QModelIndex& index, int role) const {
    const MenuItem* item = itemAt(index);
    if (item == nullptr) {
        return {};
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        return qStringFromCp1252(item->Caption());
    }
    if (role == Qt::AccessibleDescriptionRole) {
        // A screen reader hears how deep the item lies; Qt's tree tells only whether it is open.
        return item->IsRoot() ? tr("Dokument") : tr("Ebene %1").arg(menuLevel(*item));
    }
    return {};
}

int MenuTreeModel::menuLevel(const MenuItem& item) {
    int level = 0;
    for (const MenuItem* above = &item; !above->IsRoot(); above = above->Parent()) {
        ++level;
    }
    return level;
}

bool MenuTreeModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    MenuItem* item = itemAt(index);
    if (item == nullptr || item->IsRoot() || role != Qt::EditRole) {
        return false;
    }
    std::optional<std::string> caption = cp1252FromQString(value.toString());
    if (!caption) {
        return false;
    }
    if (m_rename) {
        m_rename(*item, std::move(*caption));
        return true;
    }
    m_tree->SetCaption(*item, std::move(*caption));
    if (m_markModified) {
        m_markModified();
    }
    return true;
}

Qt::ItemFlags MenuTreeModel::flags(const QModelIndex& index) const {
    const MenuItem* item = itemAt(index);
    if (item == nullptr) {
        return Qt::ItemIsDropEnabled; // empty space below the items
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDropEnabled;
    if (!item->IsRoot()) {
        flags |= Qt::ItemIsEditable | Qt::ItemIsDragEnabled;
    }
    return flags;
}

QMimeData* MenuTreeModel::mimeData(const QModelIndexList& indexes) const {
    // One item is dragged at a time: the first menu item of the selection.
    const MenuItem* dragged = nullptr;
    for (const QModelIndex& index : indexes) {
        const MenuItem* item = itemAt(index);
        if (item != nullptr && !item->IsRoot()) {
            dragged = item;
            break;
        }
    }
    if (dragged == nullptr) {
        return nullptr;
    }
    // The path lists the positions from the top menu down to the item.
    std::vector<int> positions;
    for (const MenuItem* item = dragged; !item->IsRoot(); item = item->Parent()) {
        positions.push_back(item->Position());
    }
    return dragData(std::vector<int>(positions.rbegin(), positions.rend()));
}

MenuItem* MenuTreeModel::decodeDragged(const QMimeData* data) const {
    const std::optional<std::vector<int>> path = presenting() ? draggedPath(data) : std::nullopt;
    if (!path) {
        return nullptr;
    }
    MenuItem* item = &m_tree->Root();
    for (const int position : *path) {
        item = item->Child(position);
        if (item == nullptr) {
            return nullptr;
        }
    }
    return item;
}

bool MenuTreeModel::planDrop(MenuItem* dragged, MenuItem* target, DropPlan& plan) const {
    plan = DropPlan{};
    if (!presenting() || dragged == nullptr || dragged->IsRoot()) {
        return false; // the root is never dragged
    }
    if (target == dragged) {
        return true; // accepted; nothing changes
    }
    MenuItem& parent = *dragged->Parent();
    if (m_dragMode == DragMode::Move) {
        if (target == nullptr) {
            plan.toParent = &m_tree->Root();
        } else if (dragged->IsAncestorOf(target)) {
            return false; // into its own subtree
        } else {
            plan.toParent = target;
        }
        plan.toPosition = plan.toParent->ChildCount();
        return true;
    }
    if (target == nullptr) {
        plan.toParent = &parent;
        plan.toPosition = parent.ChildCount();
        return true;
    }
    if (target->Parent() != &parent) {
        return false; // sorting stays on one level
    }
    plan.toParent = &parent;
    plan.toPosition = target->Position();
    return true;
}

bool MenuTreeModel::acceptsDrop(const QMimeData* data, const QModelIndex& target) const {
    DropPlan plan;
    return planDrop(decodeDragged(data), itemAt(target), plan);
}

bool MenuTreeModel::dropOnto(const QMimeData* data, const QModelIndex& target) {
    MenuItem* dragged = decodeDragged(data);
    DropPlan plan;
    if (!planDrop(dragged, itemAt(target), plan)) {
        return false;
    }
    // The engine refuses a move that would change nothing (an item dropped where it already is).
    if (plan.toParent == nullptr) {
        return true;
    }
    if (m_move) {
        if (m_move(*dragged, *plan.toParent, plan.toPosition)) {
            emit itemMoved(indexOf(dragged));
        }
        return true;
    }
    if (m_tree->Move(*dragged, *plan.toParent, plan.toPosition)) {
        if (m_markModified) {
            m_markModified();
        }
        emit itemMoved(indexOf(dragged));
    }
    return true;
}

void MenuTreeModel::BeforeInsert(MenuItem& parent, int position) {
    beginInsertStep(indexOf(&parent), position, position);
}

void MenuTreeModel::AfterInsert(MenuItem& /*parent*/, int /*position*/) {
    endInsertStep();
}

void MenuTreeModel::BeforeRemove(MenuItem& parent, int first, int last) {
    beginRemoveStep(indexOf(&parent), first, last);
}

void MenuTreeModel::AfterRemove(MenuItem& /*parent*/, int /*first*/, int /*last*/) {
    endRemoveStep();
}

void MenuTreeModel::BeforeMove(MenuItem& fromParent, int fromPosition, MenuItem& toParent, int toPosition) {
    beginMoveStep(indexOf(&fromParent), fromPosition, indexOf(&toParent), toPosition);
}

void MenuTreeModel::AfterMove(MenuItem& /*fromParent*/, int /*fromPosition*/, MenuItem& /*toParent*/,
                              int /*toPosition*/) {
    endMoveStep();
}

void MenuTreeModel::AfterCaptionChange(MenuItem& item) {
    if (!followingSteps()) {
        return;
    }
    const QModelIndex changed = indexOf(&item);
    emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
}

void MenuTreeModel::TreeDestroyed() {
    sourceDestroyed([this] { m_tree = nullptr; });
}
